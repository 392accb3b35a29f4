import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// Shows off a block that the player has made for the first time.
PopupFrame {
    id: popup

    required property NewBlockPreview preview

    objectName: "NewBlockPopup"
    title: Loc.Text("Field.NewBlock")
    accent: Style.emerald
    panelWidth: 840
    closable: false

    PlaySfx { id: sfx; clip: "new_block"; playOnEnable: false }

    Connections {
        target: popup.preview

        function onPresented() {
            sfx.Play();
            vfx.play();
            entrance.restart();
        }
    }

    Item {
        width: 560
        height: 500

        Rays { anchors.centerIn: parent; size: 620 }
        Picture { id: icon; anchors.centerIn: parent; sprite: popup.preview.icon; size: 360 }
        Burst { id: vfx; anchors.centerIn: parent; sprite: "field/star"; count: 14; reach: 480; duration: 1100 }

        NumberAnimation {
            id: entrance

            target: icon
            property: "scale"
            from: 0.1
            to: 1
            duration: 900
            easing { type: Easing.OutElastic; period: 0.5 }
        }
    }

    Label { objectName: "BlockName"; width: parent.width; size: Style.textTitle; text: popup.preview.title }
    Counter { width: 380; icon: "icons/coin"; text: Loc.Text("Field.PerSecond", [popup.preview.income]) }
    GameButton { objectName: "NewBlockButton"; text: Loc.Text("Field.Great"); onClicked: popup.preview.OnClick() }
}
