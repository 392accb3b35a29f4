pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Collections

// The visitor, waving under its countdown. Its parts share the skins' canvas of 256 by 320, and turn on its joints.
SinkingButton {
    id: visitor

    readonly property alias item: item
    readonly property real zoom: width / 256
    property real time
    readonly property real sway: Math.sin(2 * Math.PI * time)

    component Limb: Picture {
        id: limb

        required property int part
        property point joint
        property real angle: 0

        width: visitor.width
        height: visitor.height
        sprite: item.parts[part] ?? ""
        transform: Rotation {
            origin { x: limb.joint.x * visitor.zoom; y: limb.joint.y * visitor.zoom }
            angle: limb.angle
        }
    }

    objectName: "SkinVisitor"
    x: item.feet.x - width / 2
    y: item.feet.y - 308 * zoom
    // In front of every building.
    z: 4000
    width: 192
    height: 240
    visible: false
    onClicked: item.OnClick()

    NumberAnimation on time { running: visitor.visible; loops: Animation.Infinite; from: 0; to: 1; duration: 1100 }

    SkinEventItem { id: item }

    Picture { anchors.centerIn: parent; sprite: "field/glow"; size: 360 }
    Limb { part: 0 }
    Limb { part: 2; joint: Qt.point(94, 186); angle: 6 * visitor.sway }
    Limb { part: 3; joint: Qt.point(162, 186); angle: -75 + 20 * visitor.sway }
    Limb { part: 1; joint: Qt.point(128, 170); angle: 3 * visitor.sway }

    Counter {
        objectName: "VisitorTimer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        width: 230
        icon: "icons/clock"
        text: item.timer
    }
}
