import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field
import Delvewick.Collections

// The button bar's way into the album.
IconButton {
    id: button

    required property ButtonBar bar

    objectName: "CollectionButton"
    size: bar.buttonSize
    icon: "icons/collection"
    text: Loc.Text("Window.Collection.Title")
    locked: !entry.active
    onClicked: entry.OnButtonClicked()

    CollectionButton { id: entry }

    LockNotice {
        objectName: "CollectionLockNotice"
        parent: button.bar
        visible: entry.notification
        icon: button.icon
        text: Loc.Text("Window.Collection.Locked", [entry.unlockRung])
    }
}
