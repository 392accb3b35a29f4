import QtQuick
import Delvewick.Ui
import Delvewick.Village
import Delvewick.Store

// The balance of emeralds, which leads to more of them.
SinkingButton {
    id: button

    objectName: "EmeraldsShopButton"
    width: 290
    height: Style.touch

    InitEmeraldsShopListener {}
    EmeraldsPurse { anchors.centerIn: parent; width: button.width; plus: true }
}
