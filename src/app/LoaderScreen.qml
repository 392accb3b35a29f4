import QtQuick

Item {
    objectName: "LoaderScreen"
    anchors.fill: parent
}
