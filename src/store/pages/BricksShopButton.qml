import QtQuick
import Delvewick.Ui
import Delvewick.Village
import Delvewick.Store

// The balance of bricks, which leads to more of them.
SinkingButton {
    id: button

    objectName: "BricksShopButton"
    width: 280
    height: Style.touch

    InitStandardShopListener {}
    BricksCounter { anchors.centerIn: parent; width: button.width; plus: true }
}
