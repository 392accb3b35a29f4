/*
 * Opens the options popup over a small scene with sound, music and theme parts, taps its controls
 * and checks the effect on the audio, the colours and the stored settings. Launch builds the scene
 * and starts recording the clips that are played. Calling it again after a Quit stands for the
 * next launch, which must read the settings back.
 */
#include "core/settings/AudioSwitches.h"
#include "core/settings/SwitchMusic.h"
#include "engine/Popups.h"
#include "support/GameTest.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

class OptionsTest : public GameTest {
protected:
    void Launch() {
        // The scene binds dark to Style.dark so that a test can read the theme from it. Of the two
        // music sources only field plays on enable; village waits for SwitchMusic.
        scene = Make(R"(import Delvewick.Ui; import Delvewick.Core
            Item {
                property bool dark: Style.dark
                SaveManager {}
                SfxButton {}
                MusicButton {}
                ThemedStyle {}
                SwitchMusic { mainAudioSource: field; villageAudioSource: village }
                AudioSource { id: field; clip: "music_field"; music: true; loop: true; playOnEnable: true }
                AudioSource { id: village; clip: "music_village"; music: true; loop: true }
                Label { objectName: "Themed"; SetThemeColor { colorType: SetThemeColor.Label; index: 7 } }
            })");
        Audio::OnPlayed.Add(scene, [this](const QString& clip) { heard << clip; });
        Popups::Show("OptionsPopup");
        player.Wait(0.5);
    }

    QString ThemedColour() { return player.Object("Themed")->property("color").value<QColor>().name(); }

    QQuickItem* scene = nullptr;
    QStringList heard;
};

TEST_F(OptionsTest, SwitchingTheSoundOffIsSilentAndSwitchingItOnClicks) {
    Launch();
    player.Tap("SoundButton");
    EXPECT_EQ(player.Text("SoundButton"), "Sound off");
    // The list runs from Launch on, so it being empty also means that opening the popup reported
    // no clip.
    EXPECT_EQ(heard, QStringList());

    player.Events();
    player.Tap("SoundButton");
    // One click for two taps: the tap that silences the sound adds none.
    EXPECT_EQ(heard, QStringList{"menu_click"});
    EXPECT_THAT(player.Events().join(u' ').toStdString(),
                AllOf(HasSubstr("settingsSoundChange"), HasSubstr(R"("state":"on")")));
}

TEST_F(OptionsTest, TheChoicesOutliveARestart) {
    Launch();
    EXPECT_EQ(ThemedColour(), "#275c25");
    for (const char* control : {"SoundButton", "MusicButton", "ThemeButton"})
        player.Tap(control);
    EXPECT_EQ(ThemedColour(), "#6ce8b4");
    player.Quit();
    // Zero means off for the sound and the music, and dark for the theme, as the checks after the
    // relaunch show.
    for (const char* key : {"Sfx", "Music", "Theme"})
        EXPECT_EQ(player.Get(key), "0");

    Launch();
    EXPECT_TRUE(Audio::IsMuted(Audio::Channel::Effects));
    EXPECT_TRUE(Audio::IsMuted(Audio::Channel::Music));
    EXPECT_TRUE(scene->property("dark").toBool());
}

TEST_F(OptionsTest, TheLinksLeadToPagesOfOurOwn) {
    Launch();
    for (const auto& [link, page] : {std::pair{"SupportButton", "HelpPopup"}, {"PrivacyButton", "PrivacyPopup"}}) {
        player.Tap(link);
        player.Wait(0.5);
        ASSERT_TRUE(player.Sees(page));
        player.Tap(QString(page) + "/CloseButton");
        player.Wait(0.5);
    }
}

TEST_F(OptionsTest, TheMusicCrossFadesOnlyWhileItIsOn) {
    Launch();
    auto* music = Scene::Component<SwitchMusic>(scene);
    player.Tap("MusicButton");
    music->GoToVillage();
    // With the music off, the change of place must not start the new source.
    EXPECT_FALSE(music->villageAudioSource->IsPlaying());

    player.Tap("MusicButton");
    music->GoToVillage();
    player.Wait(0.6);
    EXPECT_FALSE(music->mainAudioSource->IsPlaying());
    // After 0.6 seconds the volume is about 0.6, which is the pace of a fade lasting one second.
    EXPECT_NEAR(music->villageAudioSource->Volume(), 0.6, 0.05);

    music->GoToMain();
    // Just over one second, so the fade has ended and the volume can be compared exactly.
    player.Wait(1.1);
    EXPECT_TRUE(music->mainAudioSource->IsPlaying());
    EXPECT_EQ(music->mainAudioSource->Volume(), 1);
    EXPECT_FALSE(music->villageAudioSource->IsPlaying());
}

} // namespace
