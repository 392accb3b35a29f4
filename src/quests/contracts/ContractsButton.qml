import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village

// The way to the contracts, locked until the village has built its hall.
Item {
    id: place

    property bool alert: false
    readonly property bool showsNotice: activator.needUnlockPopup

    signal clicked

    implicitWidth: button.width
    implicitHeight: button.height

    MouseArea { anchors.fill: parent; enabled: !activator.isActive; onClicked: activator.OnPointerClick() }

    IconButton {
        id: button

        objectName: "ContractsButton"
        size: 140
        icon: activator.buttonImage
        text: Loc.Text("Contract.Title")
        locked: !activator.isActive
        alert: place.alert && activator.isActive
        onClicked: place.clicked()

        ButtonBuildingActivator {
            id: activator

            unlocks: ["ContractsButton", "ComplexContracts"]
            activeSprite: "icons/contract"
            inactiveSprite: "icons/contract"
        }
    }

    Panel {
        objectName: "NeedUnlockPopup"
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Style.gapSmall }
        width: 460
        height: notice.height + 2 * Style.gap + lip
        visible: activator.needUnlockPopup
        outlineColor: Style.outline

        Label {
            id: notice

            x: Style.gap
            y: Style.gap
            width: parent.width - 2 * x
            wrap: true
            size: Style.textSmall
            text: activator.needUnlockPopup ? activator.needUnlockText : ""
        }
    }
}
