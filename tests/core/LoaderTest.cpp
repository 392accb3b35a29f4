/*
 * Follows the game from launch to its main screen and checks what may hold it up: consent, a
 * failed remote fetch, a damaged save, a profile that cannot be used, and a service that covers
 * the game. Most tests drive whole launches through player and look at the screens by name. The
 * profile test builds a GameWindow itself, because each of its cases needs its own launch options.
 */
#include "app/GameWindow.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "services/system/LocalSocial.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using LoaderTest = GameTest;

TEST_F(LoaderTest, ConsentIsAskedForOnceAndHoldsTheGameBack) {
    player.Start();
    EXPECT_THAT(player.Events(), ElementsAre(R"({"sink":"tracker","name":"screenLoad","parameters":{"stage":"0"}})",
                                             R"({"sink":"tracker","name":"engineStart","parameters":{}})"));
    player.Until("ConsentButton");
    // Ten seconds are far more than loading needs here, so a bar that still stands at 90% is
    // waiting for the answer and not for work.
    player.Wait(10);
    EXPECT_FALSE(player.Sees("MainScreen"));
    EXPECT_EQ(player.Text("PercentLoaded"), "90%");
    player.Tap("ConsentButton");
    player.Until("MainScreen");
    EXPECT_FALSE(player.Sees("LoaderScreen"));
    EXPECT_EQ(EventsWith(player, R"("Consent_Shown","parameters":{"Status":"Accepted"})").size(), 1);

    player.Kill();
    player.Start();
    // Nobody taps the consent button in this launch, so reaching the main screen shows that the
    // answer outlived the kill.
    player.Until("MainScreen");
    EXPECT_EQ(EventsWith(player, R"("Consent_Shown","parameters":{"Status":"Shown"})").size(), 1);
}

TEST_F(LoaderTest, ConsentCanBeSwitchedOffRemotely) {
    SetRemoteConfig(R"({"consent_enabled": false})");
    player.Start();
    player.Until("MainScreen");
    EXPECT_THAT(EventsWith(player, "Consent_Shown"), IsEmpty());
}

TEST_F(LoaderTest, AFailedFetchStillLeadsOn) {
    SetRemoteConfig("not JSON");
    player.Start();
    EXPECT_NO_THROW(player.Until("ConsentButton"));
}

TEST_F(LoaderTest, ADamagedSaveIsToldOverTheLoader) {
    player.Start();
    player.Quit();
    // The closing brace is missing, so the document cannot be parsed.
    player.Set("UserProgress", R"({"coins": 12)");
    player.Start();
    player.Wait(0.1);

    EXPECT_TRUE(player.Sees("LoaderScreen"));
    EXPECT_EQ(player.Text("SaveTroubleNotice/Message"), Localization::Translate("SaveTrouble.Restored"));
    player.Tap("SaveTroubleButton");
    EXPECT_FALSE(player.Sees("SaveTroubleNotice"));
}

// Most launches that are cut off end within a second, before anything is shown. The notice waits for one that shows
// it, and is not shown again once the player has read it.
TEST_F(LoaderTest, TheNoticeOfARestoreWaitsUntilThePlayerHasReadIt) {
    player.Start();
    player.Quit();
    player.Set("UserProgress", R"({"coins": 12)");
    // Two launches are cut off before the test lets any time pass. Neither may use up the notice.
    player.StartBare();
    player.Kill();
    player.Start();
    player.Kill();

    player.Start();
    player.Wait(0.1);
    EXPECT_EQ(player.Text("SaveTroubleNotice/Message"), Localization::Translate("SaveTrouble.Restored"));
    player.Tap("SaveTroubleButton");
    player.Wait(0.1);
    player.Kill();

    player.Start();
    player.Wait(0.1);
    EXPECT_FALSE(player.Sees("SaveTroubleNotice"));
}

// Whoever started the game by a click sees no console. The window says why the game cannot start, and closes.
TEST_F(LoaderTest, AGameThatCannotUseItsProfileSaysWhyInItsWindow) {
    struct Refusal {
        const char* name;
        QString profile;
        const char* key;
    };
    const QDir here(profile.path());
    // A plain file stands where a folder would be needed, so no profile can be made below it.
    QFile file(here.filePath("a file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A folder takes the name of the database file, which therefore cannot be opened as one.
    ASSERT_TRUE(here.mkpath("folder/preferences.sqlite"));
    // This must live until the loop is over, since holding the profile open is what makes a second
    // launch on it busy.
    const Preferences holder(here.filePath("held"));

    for (const auto& [name, path, key] :
         {Refusal{"another launch holds it", here.filePath("held"), "ProfileError.Busy"},
          Refusal{"its database is a folder", here.filePath("folder"), "ProfileError.Unreadable"},
          Refusal{"it cannot be made", here.filePath("a file/profile"), "ProfileError.CannotMake"}}) {
        SCOPED_TRACE(name);
        // A copy, so the changed profile path stays within this case and does not reach the
        // options that player keeps.
        LaunchOptions options = player.Launch();
        options.profile = path;
        const GameWindow window(options);
        ASSERT_TRUE(window.Refusal());
        EXPECT_EQ(window.Refusal()->key, key);
        EXPECT_THAT(window.Refusal()->what(), testing::HasSubstr(path.toStdString()));
        // The player was not started here, so the frame that brings up the refusal screen is run
        // by hand.
        Run::Current().Frame(0.1);
        const QQuickItem* screen = Scene::Find("RefusalScreen");
        ASSERT_TRUE(screen);
        const QString message = Scene::Find(screen, "Message")->property("text").toString();
        EXPECT_THAT(message.toStdString(), testing::HasSubstr(path.toStdString()));
        // The path replaces {0} in the translated text, so only the part before that mark can be
        // compared word for word.
        EXPECT_TRUE(message.startsWith(Localization::Translate(key).section("{0}", 0, 0))) << message.toStdString();
        Scene::Component<Button>(Scene::Find(screen, "CloseButton"))->Click();
        EXPECT_TRUE(Run::Current().IsQuitRequested());
    }
}

TEST_F(LoaderTest, GameTimeStandsStillWhileTheSocialServiceCoversTheGame) {
    player.Start();
    player.Wait(0.1);
    LocalSocial::Instance()->CoverGame(true);
    player.Wait(10);
    // The wait passes no game time while the game is covered, so the loader does not get as far as
    // asking for consent.
    EXPECT_FALSE(player.Sees("ConsentButton"));
    LocalSocial::Instance()->CoverGame(false);
    EXPECT_NO_THROW(player.Until("ConsentButton"));
}
