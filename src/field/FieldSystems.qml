import QtQuick
import Delvewick.Engine
import Delvewick.Core
import Delvewick.Field

// The field's controller with its music and its two popups.
Item {
    id: systems

    readonly property alias game: controller

    // The key of the saved field: it must never change.
    objectName: "MergeField"

    GameController {
        id: controller

        order: 100
        randomIconProbability: 0.05
        unlockedButtons: ["OvenButton", "MineButton", "BrewingStandButton", "EnchantmentTableButton"]
        notificationPopup: notice
        blockingLayout: inputBlocker
        mainAudioSource: fieldMusic
        windowAudioSource: windowMusic
        onInVillageChanged: inVillage ? music.GoToVillage() : music.GoToMain()
        onReturned: Ads.ShowInterstitial("GameReturn")
    }

    AudioSource { id: fieldMusic; clip: "music_field"; music: true; loop: true; playOnEnable: true }
    AudioSource { id: villageMusic; clip: "music_village"; music: true; loop: true }
    AudioSource { id: windowMusic; clip: "music_window"; music: true; loop: true }
    SwitchMusic { id: music; mainAudioSource: fieldMusic; villageAudioSource: villageMusic }
    AdwellController { mainAudioSource: fieldMusic; villageAudioSource: villageMusic }

    NewBlockPreview { id: newBlock; popup: newBlockPopup }
    NewBlockPopup { id: newBlockPopup; preview: newBlock }
    NotificationPopup { id: notice; message: controller.notificationMessage }

    // It must cover the popups too, so it lives on the stage.
    MouseArea {
        id: inputBlocker

        objectName: "BlockingLayout"
        parent: notice.parent
        anchors.fill: parent
        z: 1e12
        visible: false
    }
}
