import QtQuick
import Delvewick.Store

StoreCell {
    width: parent ? parent.width : 0
    wide: true
    cell: PremiumStoreItem {}
}
