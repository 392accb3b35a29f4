import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

PopupFrame {
    id: popup

    readonly property real halfWidth: (contentWidth - Style.gap) / 2

    objectName: "OptionsPopup"
    title: Loc.Text("Options.Title")

    OptionsController {
        id: options

        sfxButton: sfx
        musicButton: music
        menuClickSfx: click
        trackPopup: tracker
    }
    SfxButton { id: sfx }
    MusicButton { id: music }
    PlaySfx { id: click; clip: "menu_click"; playOnEnable: false }
    TrackPopup { id: tracker; name: "settings" }
    ThemeButton { id: theme }
    SetVersion { id: version }

    Panel {
        width: popup.contentWidth
        height: switches.height + 2 * Style.gap + lip

        Stack {
            id: switches

            x: Style.margin
            y: Style.gap
            width: parent.width - 2 * x
            spacing: Style.gapSmall

            Toggle {
                objectName: "SoundButton"
                width: switches.width
                icon: options.soundImage
                text: options.soundText
                checked: options.soundOn
                sound: ""
                onClicked: options.OnSoundClick()
            }
            Toggle {
                objectName: "MusicButton"
                width: switches.width
                icon: options.musicImage
                text: options.musicText
                checked: options.musicOn
                sound: ""
                onClicked: options.OnMusicClick()
            }
            Toggle {
                objectName: "ThemeButton"
                width: switches.width
                icon: "icons/moon"
                text: Loc.Text("Options.Night")
                checked: theme.dark
                onClicked: theme.ChangeState()
            }
        }
    }

    MirrorGrid {
        columns: 2
        spacing: Style.gap

        GameButton {
            objectName: "SupportButton"
            width: popup.halfWidth
            color: Style.sky
            icon: "icons/question"
            text: Loc.Text("Options.Support")

            OpenUrlButton { url: "delvewick:HelpPopup" }
        }
        GameButton {
            objectName: "PrivacyButton"
            width: popup.halfWidth
            color: Style.sky
            icon: "icons/shield"
            text: Loc.Text("Options.Privacy")

            OpenUrlButton { url: "delvewick:PrivacyPopup" }
        }
        GameButton {
            objectName: "RestartButton"
            width: popup.halfWidth
            color: Style.coral
            icon: "icons/restart"
            text: Loc.Text("Options.Restart")
            // Made only when asked for: most players never open it, and it would double the making of this one.
            onClicked: (Popups.Show("RestartPopup") as RestartPopup).restarted.connect(popup.Hide)
        }
        GameButton {
            objectName: "QuitButton"
            width: popup.halfWidth
            icon: "icons/quit"
            text: Loc.Text("Options.Quit")

            QuitButton {}
        }
    }

    Label { objectName: "Version"; text: version.text; size: Style.textSmall; color: Style.softInk }
}
