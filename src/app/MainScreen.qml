import QtQuick

// Who exists on the main screen, and in what order they wake.
Item {
    objectName: "MainScreen"
    anchors.fill: parent
}
