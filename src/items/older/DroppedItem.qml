import QtQuick
import Delvewick.Ui
import Delvewick.Items

// What a broken block of the first-person world leaves behind.
Picture {
    objectName: "Item Pickupable"
    sprite: pickup.sprite
    size: Style.touch

    ItemPickupable { id: pickup }
}
