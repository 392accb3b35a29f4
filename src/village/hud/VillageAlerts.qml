import Delvewick.Village

// What the village says when something stands in the player's way.
NotificationHelperExt {
    namedNotifications: [
        {name: "Alert (Need Bricks)", text: "Village.NeedBricks", sprite: "icons/brick"},
        {name: "Alert (Need Emeralds)", text: "Village.NeedEmeralds", sprite: "icons/emerald"},
        {name: "Alert (Need Goods)", text: "Village.NeedGoods", sprite: "icons/goods"},
        {name: "Alert (StorageLimit)", text: "Village.StorageLimit", sprite: "icons/goods"},
        {name: "Alert (ChestFull)", text: "Notifications.NotEnoughSpaceChest", sprite: "icons/chest"}
    ]
}
