pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Devtools

// Lists the tools, and makes way for the one that is chosen.
PopupFrame {
    id: menu

    property bool screenshotWanted: false

    title: "Developer tools"
    onClosed: if (screenshotWanted) ScrScreenshotMaker.GetScreenShot("game")

    SymbolsDebug { id: symbols }

    Repeater {
        model: [
            { popup: "CheatPanel", text: "Cheats", icon: "icons/gift" },
            { popup: "SwitchesPanel", text: "Switches", icon: "icons/settings" },
            { popup: "RemoteConfigPanel", text: "Remote configuration", icon: "icons/link" },
            { popup: "BonusPanel", text: "Bonuses", icon: "icons/star" }
        ]

        GameButton {
            id: entry

            required property var modelData

            objectName: modelData.popup + "Button"
            width: menu.contentWidth
            color: Style.sky
            text: modelData.text
            icon: modelData.icon
            onClicked: {
                opener.Open();
                menu.Hide();
            }

            OpenPopup { id: opener; popupName: entry.modelData.popup; onlyDevMode: true }
        }
    }
    GameButton {
        objectName: "GlyphSetsButton"
        width: menu.contentWidth
        color: Style.sky
        text: "Glyph sets"
        icon: "icons/story"
        onClicked: symbols.ShowSymbols()
    }
    GameButton {
        objectName: "ScreenshotButton"
        width: menu.contentWidth
        text: "Screenshot"
        icon: "icons/eye"
        onClicked: {
            menu.screenshotWanted = true;
            menu.Hide();
        }
    }
}
