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

    // Its rows are dealt over the first frames of the spring, as a task page's are.
    ScrollList {
        id: list

        width: popup.contentWidth
        model: popup.visible ? popup.picker.skinPickers : []
        cacheBuffer: 0
        displayMarginEnd: (dealer.share - 1) * height

        delegate: SkinRow {
            required property int modelData

            width: list.rowWidth
            skinId: modelData
        }

        Dealer { id: dealer }
    }
}
