import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items
import Delvewick.Collections

// The album and the skins. It dresses the figure on the `character` page, and puts the way to the picker at its feet.
Item {
    id: systems

    required property CharacterSystem character
    readonly property alias albumAlert: album.buttonAlert
    readonly property alias skinsAlert: picker.alert

    CollectionsController { id: album }
    SkinPickerController { id: picker }
    SkinChestController {}
    NewSkinPreview { id: reveal; panel: newSkinPopup }
    RewardedSkinController { id: offer; skinPopup: offerPopup }

    Binding { target: systems.character; property: "skin"; value: picker.characterImage }

    GameButton {
        objectName: "SkinsButton"
        parent: systems.character.skinPickerPlace
        anchors.centerIn: parent
        height: Style.touch
        color: Style.violet
        icon: "icons/skin"
        text: Loc.Text("SkinWindow.Title")
        alert: picker.alert
        onClicked: pickerPopup.Show()
    }

    SkinPickerPopup { id: pickerPopup; picker: picker }
    RewardedSkinPopup { id: offerPopup; offer: offer }
    NewSkinPopup { id: newSkinPopup; reveal: reveal }
}
