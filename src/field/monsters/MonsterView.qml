import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The monster that stands in for the rock, with its health and what each hit does to it. It takes no touches: the tap
// button lies beneath.
Item {
    id: view

    required property MonsterFight fight
    required property MonstersController monsters
    readonly property alias hitPool: hitPool

    Connections {
        target: view.fight

        function onArrived() {
            death.stop();
            arrival.restart();
        }
    }

    Connections {
        target: view.monsters

        function onHit(screenPoint: point, critical: bool) {
            if (!view.visible)
                return;
            const spot = view.mapFromItem(null, screenPoint);
            impact.x = spot.x;
            impact.y = spot.y;
            impact.critical = critical;
            flinch.restart();
            if (critical)
                stars.play();
        }

        function onDied() {
            arrival.complete();
            death.restart();
            puff.play();
        }
    }

    Item {
        objectName: "Monster"
        anchors.fill: parent
        visible: view.fight.present

        Item {
            id: body

            anchors { fill: parent; topMargin: Style.margin }
            transformOrigin: Item.Bottom
            transform: Scale {
                id: squash

                origin.x: body.width / 2
                origin.y: body.height
                xScale: 2 - yScale
            }

            Picture {
                anchors.fill: parent
                transformOrigin: Item.Bottom
                sprite: flinch.running || death.running ? view.fight.hitIcon : view.fight.icon

                Pulse { strength: 0.04; period: 1400 }
            }
        }

        ProgressBar {
            id: hp

            objectName: "MonsterHp"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -4 }
            width: 440
            height: 58
            icon: "icons/heart"
            iconSize: 84
            color: Style.coral
            maximum: view.fight.initialHp
            value: view.fight.hp
            text: Math.max(0, view.fight.hp)

            // On the bar's end, across from the heart.
            Picture {
                objectName: "ContractMarker"
                x: (hp.mirrored ? 0 : hp.width) - width / 2
                anchors.verticalCenter: parent.verticalCenter
                visible: view.fight.wanted
                size: 84
                sprite: "icons/contract"
            }
        }
    }

    Item {
        id: impact

        property bool critical: false

        Picture {
            id: slash

            anchors.centerIn: parent
            visible: flinch.running
            size: impact.critical ? 340 : 230
            sprite: "field/slash"
        }
        Burst { id: stars; sprite: "field/star"; count: 8; reach: 260 }
    }

    Burst {
        id: puff

        anchors.centerIn: parent
        colors: [Style.white, Style.stone, Style.violet]
        count: 18
        chipSize: 76
        reach: 300
    }

    Item {
        anchors.fill: parent

        UITextObjectPool { id: hitPool; amountToPool: 10; objectToPool: FloatingText { rise: 130; duration: 1000 } }
    }

    ParallelAnimation {
        id: arrival

        PropertyAction { target: body; property: "rotation"; value: 0 }
        NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
    }

    ParallelAnimation {
        id: flinch

        NumberAnimation { target: squash; property: "yScale"; from: impact.critical ? 0.72 : 0.87; to: 1; duration: 180 }
        NumberAnimation { target: slash; property: "opacity"; from: 1; to: 0; duration: 180; easing.type: Easing.InQuad }
    }

    ParallelAnimation {
        id: death

        NumberAnimation { target: body; property: "scale"; to: 0; duration: 500; easing.type: Easing.InBack }
        NumberAnimation { target: body; property: "rotation"; to: 30; duration: 500 }
    }
}
