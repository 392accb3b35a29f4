pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Quests
import Delvewick.Collections

// What a cell of the album shows: a mystery, a gift, or the entry itself.
Item {
    id: face

    required property CollectionItem entry
    required property bool card
    readonly property bool gift: !entry.unavailable && !entry.collected
    readonly property bool outlineOnly: entry.unavailable && entry.useSilhouette

    Panel {
        anchors.fill: parent
        visible: !face.card || face.gift
        sunken: face.entry.unavailable
        color: face.gift ? Style.gold : sunken ? Style.well : Style.card
        outlineColor: face.gift ? Style.outline : Style.softOutline
        glossy: face.gift
    }

    Picture {
        anchors.fill: parent
        visible: face.card && face.entry.unavailable
        sprite: "cards/back"
        greyed: true
        opacity: 0.55
    }

    Picture {
        objectName: "ItemImage"
        anchors { fill: parent; margins: face.card ? 0 : Style.gap }
        visible: face.entry.collected || face.outlineOnly
        sprite: face.entry.itemImage
        silhouette: face.outlineOnly
        silhouetteColor: Style.silhouette
        scale: face.gift ? 0.3 : 1

        Behavior on scale { NumberAnimation { duration: Style.spring; easing.type: Easing.OutBack } }
    }

    Picture {
        objectName: "Question"
        anchors.centerIn: parent
        visible: face.entry.unavailable
        sprite: "icons/question"
        size: face.outlineOnly ? 64 : 100
        opacity: face.card ? 1 : 0.55
    }

    Repeater {
        model: face.gift ? 1 : 0

        Picture {
            objectName: "Gift"
            x: (face.width - width) / 2
            y: (face.height - height) / 2 - 4
            sprite: "icons/gift"
            size: 140
            opacity: face.entry.rewardAlpha

            Pulse { strength: 0.12 }
        }
    }

    Repeater {
        model: face.entry.hintText !== "" ? 1 : 0

        Plate {
            objectName: "Hint"
            width: face.width
            height: face.height
            color: Style.shade
            radius: Style.radius

            Label {
                anchors { fill: parent; margins: Style.gapSmall }
                text: face.entry.hintText
                size: Style.textSmall
                color: Style.white
                wrap: true
            }
        }
    }

    // Only a cell that begins with a gift can pay.
    Repeater {
        model: 0
        Component.onCompleted: model = face.gift ? 1 : 0

        RewardPop {
            id: rewardVFX

            x: face.width / 2
            y: face.height / 2

            Connections {
                target: face.entry

                function onRewarded(sprite: string, amount: string) {
                    face.parent.z = 1;
                    rewardVFX.sprite = sprite;
                    rewardVFX.play(amount);
                }
            }
        }
    }
}
