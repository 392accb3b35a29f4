#include "engine/Localization.h"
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
    player.Wait(10);
    EXPECT_FALSE(player.Sees("MainScreen"));
    EXPECT_EQ(player.Text("PercentLoaded"), "90%");
    player.Tap("ConsentButton");
    player.Until("MainScreen");
    EXPECT_FALSE(player.Sees("LoaderScreen"));
    EXPECT_EQ(EventsWith(player, R"("Consent_Shown","parameters":{"Status":"Accepted"})").size(), 1);

    player.Kill();
    player.Start();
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
    player.Set("UserProgress", R"({"coins": 12)");
    player.Start();
    player.Wait(0.1);

    EXPECT_TRUE(player.Sees("LoaderScreen"));
    EXPECT_EQ(player.Text("SaveTroubleNotice/Message"), Localization::Translate("SaveTrouble.Restored"));
    player.Tap("SaveTroubleButton");
    EXPECT_FALSE(player.Sees("SaveTroubleNotice"));
}

TEST_F(LoaderTest, GameTimeStandsStillWhileTheSocialServiceCoversTheGame) {
    player.Start();
    player.Wait(0.1);
    LocalSocial::Instance()->CoverGame(true);
    player.Wait(10);
    EXPECT_FALSE(player.Sees("ConsentButton"));
    LocalSocial::Instance()->CoverGame(false);
    EXPECT_NO_THROW(player.Until("ConsentButton"));
}
