pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Collections

// The album: four tabs of everything there is to find.
PopupFrame {
    id: popup

    component AlbumTab: StripTab {
        required property CollectionViewer viewer

        width: (popup.contentWidth - 3 * strip.spacing) / 4
        alert: viewer.alert
    }

    objectName: "CollectionsPopup"
    title: Loc.Text("Window.Collection.Title")
    tall: true
    stretch: pages

    CollectionsTabsController { popup: popup; tabs: strip.group }

    TabStrip {
        id: strip

        objectsToSwap: [blocksPage, monstersPage, itemsPage, stickersPage]

        AlbumTab {
            objectName: "BlocksTab"
            viewer: blocks
            icon: "icons/block_level"
            text: Loc.Text("Window.Collection.Blocks")
        }
        AlbumTab {
            objectName: "MonstersTab"
            viewer: monsters
            icon: "icons/monster"
            text: Loc.Text("Window.Collection.Monsters")
        }
        AlbumTab { objectName: "ItemsTab"; viewer: items; icon: "icons/potion"; text: Loc.Text("Window.Collection.Items") }
        AlbumTab {
            objectName: "StickersTab"
            viewer: stickers
            icon: "icons/card"
            text: Loc.Text("Window.Collection.Stickers")
        }
    }

    Item {
        id: pages

        width: popup.contentWidth

        // The sheet's own colour, but opaque to the renderer: without a graphics card a switch of tabs then repaints
        // the page alone, not the main screen and the curtain beneath it as well. It shows only on a settled sheet,
        // since on one that fades it would be a second coat.
        Rectangle { anchors.fill: parent; visible: popup.panel.opacity === 1; color: Style.panel }

        AlbumPage {
            id: blocksPage

            objectName: "BlocksPage"
            viewer: blocks

            BlocksCollectionViewer { id: blocks; scrollRect: blocksPage.bar }
        }
        AlbumPage {
            id: monstersPage

            objectName: "MonstersPage"
            viewer: monsters

            MonstersCollectionViewer { id: monsters; scrollRect: monstersPage.bar }
        }
        AlbumPage {
            id: itemsPage

            objectName: "ItemsPage"
            viewer: items

            ItemsCollectionViewer { id: items; scrollRect: itemsPage.bar }
        }
        AlbumPage {
            id: stickersPage

            objectName: "StickersPage"
            viewer: stickers
            cards: true

            StickersCollectionViewer { id: stickers; scrollRect: stickersPage.bar }
        }
    }
}
