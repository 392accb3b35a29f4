import QtQuick
import Delvewick.Ui
import Delvewick.Store

MirrorRow {
    id: pair

    readonly property real cellWidth: parent ? (parent.width - spacing) / 2 : 0

    StoreCell { width: pair.cellWidth; cell: PremiumStoreItem {} }
    StoreCell { width: pair.cellWidth; cell: PremiumStoreItem {} }
}
