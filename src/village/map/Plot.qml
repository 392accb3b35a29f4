import QtQuick

// A building's square on the map. Its pictures are made the first time the camera comes near and the village's dealer
// reaches it, show whenever the camera is near, and rest while it is away.
Item {
    required property var modelData
    required property bool near
    // The dealer has reached it in this showing of the village.
    required property bool dealt
    readonly property string name: modelData.name
    property bool seen: false
    // A number from 0 to 1 that differs between neighbours, to keep them out of step.
    readonly property real quirk: (x * 0.618 + y * 0.414) / 100 % 1

    x: modelData.area.x
    y: modelData.area.y
    z: y
    width: modelData.area.width
    height: modelData.area.height
    onDealtChanged: if (dealt) seen = true
}
