import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// A closer look at one of the chest's skins.
PopupFrame {
    id: popup

    objectName: "SkinInfoPopup"
    title: info.title
    panelWidth: 840
    closable: false

    SkinInfo { id: info; popup: popup }

    SkinPortrait { width: popup.contentWidth; skin: info }
    GameButton { objectName: "OkButton"; text: Loc.Text("Field.Great"); sound: "menu_click"; onClicked: info.Close() }
}
