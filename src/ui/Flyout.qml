import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A sheet over the whole scene that belongs to one control; a tap beside it dismisses it.
Button {
    id: flyout

    required property Item owner
    default property alias content: body.guests
    readonly property alias contentWidth: body.width

    signal dismissed

    // The stage: the outermost item that is still measured in scene units.
    function sceneOf(item: Item): Item {
        let scene = item;
        while (scene.parent.parent)
            scene = scene.parent;
        return scene;
    }

    objectName: "Flyout"
    anchors.fill: parent
    z: 1000
    onClicked: dismissed()
    Component.onCompleted: parent = sceneOf(owner)

    data: [
        Rectangle { anchors.fill: parent; color: Style.dimmer },
        Panel {
            anchors.centerIn: parent
            width: 820
            height: body.height + 2 * Style.margin + lip
            color: Style.panel
            outlineColor: Style.outline
            outline: 8
            radius: Style.radiusLarge
            lip: 18

            MouseArea { anchors.fill: parent }
            Stack { id: body; x: Style.margin; y: Style.margin; width: parent.width - 2 * x }
        }
    ]
}
