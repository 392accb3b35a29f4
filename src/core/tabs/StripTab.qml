import QtQuick
import Delvewick.Ui
import Delvewick.Core

// One working tab of a TabStrip. Hand `tab` to C++ as a TabButton.
Tab {
    readonly property alias tab: tab
    property alias scrollbar: tab.scrollbar

    selected: tab.selected
    alert: tab.alert
    interactable: tab.enabled
    onClicked: tab.OnPointerClick()

    TabButton { id: tab }
}
