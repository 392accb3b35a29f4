import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village
import Delvewick.Store

PopupFrame {
    id: popup

    readonly property list<color> schemes: [Style.emerald, Style.violet, Style.gold]

    component PageTab: Tab {
        required property NewPremiumStoreController pages
        required property int number

        width: 312
        selected: pages.page === number
        interactable: !pages.scrolling
        onClicked: pages.SwitchTab(number)
    }

    component Page: ScrollView {
        id: page

        readonly property alias cells: lines

        anchors.fill: parent

        Stack { id: lines; width: page.rowWidth }
    }

    objectName: "PremiumStorePopupNew"
    title: Loc.Text("PremiumStore.Title")
    accent: schemes[store.colorScheme]
    tall: true
    stretch: shelves
    spacing: Style.gapSmall
    closeButton.interactable: !store.scrolling

    NewPremiumStoreController {
        id: store

        tabsContent: [equipment.cells, materials.cells, packs.cells]
        scrollbars: [equipment.bar, materials.bar, packs.bar]
    }
    SaleItemController { id: sale }

    EmeraldsPurse {
        parent: popup.panel
        x: Loc.rightToLeft ? popup.panelWidth - width - Style.gapSmall : Style.gapSmall
        y: -Style.margin + Style.gapSmall
        width: 270
    }

    SaleCell { width: popup.contentWidth; cell: sale; enabled: !store.scrolling }
    MirrorRow {
        spacing: Style.gapSmall

        PageTab { objectName: "EquipmentTab"; pages: store; number: 0; icon: "icons/sword"; text: Loc.Text("PremiumStore.Equipment") }
        PageTab { objectName: "MaterialsTab"; pages: store; number: 1; icon: "icons/brick"; text: Loc.Text("PremiumStore.Materials") }
        PageTab { objectName: "EmeraldsTab"; pages: store; number: 2; icon: "icons/emerald"; text: Loc.Text("PremiumStore.Emeralds") }
    }
    Item {
        id: shelves

        width: popup.contentWidth

        // The sheet's own colour, but opaque to the renderer: without a graphics card a switch of tabs then repaints
        // the page alone, not the main screen and the curtain beneath it as well. It shows only on a settled sheet,
        // since on one that fades it would be a second coat.
        Rectangle { anchors.fill: parent; visible: popup.panel.opacity === 1; color: Style.panel }

        Page { id: equipment; visible: store.page === 0 }
        Page { id: materials; visible: store.page === 1 }
        Page { id: packs; visible: store.page === 2 }
    }
}
