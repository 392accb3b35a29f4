pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// Every skin, under the figure that wears one of them.
PopupFrame {
    id: popup

    required property SkinPickerController picker

    objectName: "SkinPickerPopup"
    title: Loc.Text("SkinWindow.Title")
    tall: true
    stretch: list
    onShown: picker.OnOpen()
    onClosed: picker.OnClose()

    Panel {
        width: popup.contentWidth
        height: 360
        color: Style.backdrop
        sunken: true

        MirrorRow {
            anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
            stretch: toggle

            Picture {
                objectName: "CharacterImage"
                width: 300
                height: 330
                sprite: popup.picker.characterImage
                onSpriteChanged: if (visible) sparkle.play()

                Burst { id: sparkle; anchors.centerIn: parent; sprite: "field/spark"; count: 10; reach: 220 }
            }

            Toggle {
                id: toggle

                objectName: "ShowSkinToggle"
                icon: checked ? "icons/eye" : "icons/eye_off"
                text: Loc.Text("SkinWindow.Show")
                checked: visibility.checker
                onClicked: visibility.OnClick()

                SkinVisibilityChecker { id: visibility }
            }
        }
    }

    // Its rows come over the first frames of the spring, dealt by the picker.
    ScrollList {
        id: list

        width: popup.contentWidth
        model: popup.picker.rows
        cacheBuffer: 0

        delegate: SkinRow {
            required property var row

            width: list.rowWidth
            skinId: row.skin
        }
    }
}
