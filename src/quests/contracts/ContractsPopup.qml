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
    spacing: 60

    ContractCard { objectName: "SimpleContract"; width: popup.contentWidth; complex: false }
    ContractCard { objectName: "ComplexContract"; width: popup.contentWidth; complex: true }
}
