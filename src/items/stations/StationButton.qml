import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field
import Delvewick.Items

// The main screen's button for a station that has to be crafted first. `item` is the asset name of what unlocks it.
Item {
    id: station

    required property string item
    property string icon
    property string improvedIcon: icon
    property alias text: button.text
    property alias alert: button.alert
    property alias size: button.size
    // The notice of a locked station appears above this item, clear of any clipping around the button.
    property Item noticeBase: station
    readonly property alias button: button

    signal clicked

    implicitWidth: button.width
    implicitHeight: button.size

    IconButton {
        id: button

        objectName: station.item
        size: 164
        icon: activator.improved ? station.improvedIcon : station.icon
        locked: !activator.active
        onClicked: station.clicked()

        ButtonItemActivator { id: activator }
    }

    MouseArea { anchors.fill: parent; enabled: !activator.active; onClicked: activator.OnPointerClick() }

    LockNotice {
        objectName: "NeedUnlockPopup"
        parent: station.noticeBase
        visible: activator.needUnlockPopup
        icon: station.icon
        text: Loc.Text("Stations.Locked")
    }
}
