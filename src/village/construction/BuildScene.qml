import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A building on a patch of hillside. It gains its colours from the ground up as `progress` grows.
Panel {
    id: scene

    property string sprite
    // What shows where it has no colours yet; by default its own shape.
    property string draft
    property real progress: 1
    property bool working: false
    // Most buildings leave the top of their picture empty, so the colour rises slowly at first.
    readonly property real risen: progress > 0 ? 0.1 + 0.9 * progress * progress : 0

    component Cloud: Plate {
        id: cloud

        width: 180
        height: 56
        radius: height / 2
        color: Style.cloud

        Plate { x: 36; y: -36; width: 84; height: 84; radius: height / 2; color: cloud.color }
    }

    // A piece of this sprite has landed.
    function land(material: string) {
        Sound.Play("land", 1, 0.9 + 0.5 * progress);
        chips.sprite = material;
        if (chips.progress > 0.3)
            chips.play();
        thump.restart();
    }

    implicitHeight: 520
    sunken: true
    color: Qt.tint(Style.sky, Qt.alpha(Style.panel, 0.45))

    Cloud { x: 50; y: 170 }
    Cloud { x: scene.width - 220; y: 80; scale: 0.8 }

    Plate {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: scene.outline }
        height: 130
        color: Qt.tint(Style.emerald, Qt.alpha(Style.gold, 0.4))
        radius: scene.radius - scene.outline
    }

    Item {
        id: building

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gap }
        width: 480
        height: 480
        transformOrigin: Item.Bottom

        NumberAnimation on scale { id: thump; running: false; from: 0.96; to: 1; duration: Style.quick }

        Picture {
            anchors.fill: parent
            visible: scene.progress < 1
            sprite: scene.draft || scene.sprite
            greyed: true
            opacity: 0.45
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * scene.risen
            clip: true

            Behavior on height { enabled: scene.working; NumberAnimation { duration: Style.quick } }

            Picture { anchors.bottom: parent.bottom; size: building.width; sprite: scene.sprite }
        }
    }

    Picture {
        x: building.x + building.width - 40
        y: building.y + (building.height - height) * (1 - scene.risen)
        size: 140
        visible: scene.working
        sprite: "icons/hammer"
        mirrored: true
        transformOrigin: Item.BottomRight

        NumberAnimation on rotation {
            running: scene.working
            loops: Animation.Infinite
            from: 35
            to: -25
            duration: Style.spring
            easing.type: Easing.InCubic
        }
    }

    Burst {
        id: chips

        x: scene.width / 2
        y: building.y + building.height * (1 - 0.8 * scene.risen) - 60
        count: 5
        reach: 230
        duration: 450
    }
}
