import QtQuick
import Delvewick.Ui

// The player's figure, with what it wears laid over its skin. Places are given on the skins' canvas of 256 by 320.
Item {
    id: figure

    property string skin: "skins/delver/full"
    // The picture of each worn piece, by the name of its type.
    required property var worn

    component Piece: Picture {
        required property point place
        property real span: 96

        x: place.x * parent.width / 256 - width / 2
        y: place.y * parent.width / 256 - height / 2
        size: span * parent.width / 256
        scale: sprite !== "" ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Style.spring; easing.type: Easing.OutBack } }
    }

    objectName: "Figure"
    implicitWidth: 400
    height: width * 320 / 256

    Picture { objectName: "SkinImage"; anchors.fill: parent; sprite: figure.skin }
    Piece { objectName: "leggingsImage"; sprite: figure.worn.Legs ?? ""; place: Qt.point(128, 262); span: 92 }
    Piece { objectName: "bootsImage"; sprite: figure.worn.Boots ?? ""; place: Qt.point(128, 288); span: 92 }
    Piece { objectName: "chestplateImage"; sprite: figure.worn.Torso ?? ""; place: Qt.point(128, 210); span: 116 }
    Piece { objectName: "helmetImage"; sprite: figure.worn.Head ?? ""; place: Qt.point(128, 70); span: 150 }
    Piece { objectName: "swordImage"; sprite: figure.worn.Weapon ?? ""; place: Qt.point(222, 204); span: 110 }
    Piece {
        objectName: "pickaxeImage"
        sprite: figure.worn.Hand ?? ""
        place: Qt.point(34, 204)
        span: 110
        mirrored: true
    }
}
