import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A switch, with an optional icon and text before it. It shows `checked`; whoever handles `clicked` changes that.
Button {
    id: toggle

    property bool checked: false
    property string text
    property string icon
    property string sound: "click"

    implicitWidth: text === "" && icon === "" ? track.width : 600
    implicitHeight: Style.touch
    opacity: interactable ? 1 : 0.5
    onClicked: if (sound !== "") Sound.Play(sound)

    MirrorRow {
        anchors.fill: parent
        stretch: caption

        Picture { visible: sprite !== ""; sprite: toggle.icon; size: 88 }
        Label { id: caption; visible: text !== ""; text: toggle.text; align: Label.Start }
        Panel {
            id: track

            width: 156
            height: 80
            sunken: true
            color: toggle.checked ? Style.emerald : Style.stone
            outlineColor: Style.outline
            outline: 5
            radius: height / 2

            Knob {
                x: toggle.checked !== Loc.rightToLeft ? track.width - width : 0
                anchors.verticalCenter: parent.verticalCenter
                scale: toggle.down ? 0.9 : 1

                Behavior on x { NumberAnimation { duration: toggle.visible ? Style.quick : 0 } }
            }
        }
    }
}
