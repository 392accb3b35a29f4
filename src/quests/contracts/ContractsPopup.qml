import QtQuick
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui

// The notice board, with its simple and its complex contract.
PopupFrame {
    id: popup

    objectName: "ContractsPopup"
    title: Loc.Text("Contract.Title")
    panelWidth: 1020
    spacing: 0

    Item { width: 1; height: Style.gap }
    ContractCard { objectName: "SimpleContract"; width: popup.contentWidth; complex: false }
    Item { width: 1; height: Style.margin + Style.gap }
    ContractCard { objectName: "ComplexContract"; width: popup.contentWidth; complex: true }
}
