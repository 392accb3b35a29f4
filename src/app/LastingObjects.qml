import QtQuick

// What lives from launch to quit, above every scene and popup.
Item {
    anchors.fill: parent
}
