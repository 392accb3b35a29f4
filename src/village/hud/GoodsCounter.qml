import QtQuick
import Delvewick.Ui
import Delvewick.Village

Counter {
    objectName: "GoodsCounter"
    implicitWidth: 340
    icon: "icons/goods"
    text: goods.text
    textColor: goods.full ? Style.amber : Style.white

    SetGoodsText { id: goods }
}
