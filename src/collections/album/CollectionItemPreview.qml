import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Collections

// One collected entry of the album, shown large.
PopupFrame {
    id: popup

    objectName: "CollectionItemPreview"
    title: Loc.Text("MinePopup.YouGet")
    accent: Style.emerald
    panelWidth: 840
    closable: false

    CollectionItemPresenter { id: preview; panel: popup }

    Item {
        width: 560
        height: 520

        Rays { anchors.centerIn: parent; size: 620; ImageFader {} }
        Picture { anchors.centerIn: parent; sprite: preview.icon; size: preview.smallIcon ? 380 : 400 }
    }

    Label { objectName: "EntryName"; width: parent.width; size: Style.textTitle; text: preview.name }
    GameButton { objectName: "GreatButton"; text: Loc.Text("Field.Great"); onClicked: preview.OnClick() }
}
