/*
 * Works the developer tools through the buttons a developer taps, then compares what they show or
 * change with the state of the running game. A test opens a tool with Open, and Read or Group
 * takes the text out of the shared popup and closes it again, so that the next button can be
 * reached. Values that a tool sets belong to the launch, and Restart shows which of them are kept.
 * The last two tests need no main screen: they build single items of the devtools module with
 * Make.
 */
#include "DevtoolsTest.h"
#include "core/remote/DeveloperSwitches.h"
#include "core/remote/FeaturesState.h"
#include "core/remote/SkyconfInitializer.h"
#include "devtools/glyphs/SymbolsDebug.h"
#include "devtools/scene/TestCharacterController.h"
#include "devtools/switches/CheatMenu.h"
#include "engine/Clock.h"
#include "field/GameController.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/enchanting/EnchantingMenu.h"
#include "services/Services.h"
#include "services/system/SystemService.h"

#include <QImage>

using testing::ElementsAre;

namespace {

class DeveloperTools : public DevtoolsTest {
protected:
    // Reads the text popup, and closes it.
    QString Read() {
        // Copied before the popup closes, so the result does not depend on what closing does to
        // the popup.
        const QString text = On<RemoteConfigDisplay>("RemoteConfigPopup").text;
        Choose("RemoteConfigPopup/CloseButton");
        return text;
    }
    // Leaves the popup closed, so groups can be read one after another. The panel's name in the
    // path keeps the search to the buttons of that panel.
    QString Group(const QString& button) {
        Choose("RemoteConfigPanel/" + button);
        return Read();
    }
};

// The fixture's constructor turns the developer flag on, so the first check shows that the button
// is normally there. Find returning null means that the button is absent from the scene, not just
// hidden.
TEST_F(DeveloperTools, AreOutOfAPlayersReach) {
    EXPECT_TRUE(player.Sees("DeveloperButton"));
    player.Launch().developer = false;
    Restart();
    EXPECT_EQ(Scene::Find("DeveloperButton"), nullptr);
}

TEST_F(DeveloperTools, TwoOfTheSwitchesOutliveARestart) {
    Open("SwitchesPanel");
    for (const char* toggle : {"BuildOneClick", "PremiumVillage", "SkipSale", "MysteryChest"})
        player.Tap(toggle + QString("Toggle"));
    EXPECT_TRUE(*DeveloperSwitches::skipSale);
    EXPECT_TRUE(Game().spawnOnlyMystreryChests);

    // BuildOneClick and PremiumVillage come back switched on, while SkipSale falls back to off.
    Restart();
    EXPECT_TRUE(*DeveloperSwitches::buildOneClick);
    EXPECT_TRUE(FeaturesState::Instance()->PremiumIslandsOn());
    EXPECT_FALSE(*DeveloperSwitches::skipSale);

    // Set by hand so that the check below can tell that switching the islands off clears it too.
    FeaturesState::Instance()->SetPremiumIslandsSeen(true);
    Open("SwitchesPanel");
    // The switch is still on from before the restart, so this one tap turns it off. The preference
    // holds the word "False", not a number.
    player.Tap("PremiumVillageToggle");
    EXPECT_EQ(player.Get("EnablePremiumIslands"), "False");
    EXPECT_FALSE(FeaturesState::Instance()->PremiumIslandsSeen());
    player.Tap("ShowFPSToggle");
    player.Tap("ShowFPSToggle");
    EXPECT_FALSE(player.Sees("FpsLabel"));
}

TEST_F(DeveloperTools, NumbersOutOfRangeChangeNothing) {
    Open("SwitchesPanel");
    // The field takes a percentage: 40 becomes a chance of 0.4. A cost of 0 is a valid entry, and
    // experience is only granted by the AddExperience button.
    Type("MonsterProbability", "40");
    Type("EnchantingCost", "0");
    Type("Experience", "7");
    player.Tap("AddExperience");

    auto& menu = On<CheatMenu>("SwitchesPanel");
    // Passed straight to the handlers, past the on-screen keys. "nan" matters because Qt parses it
    // as a number and every ordered comparison with it is false, so a test such as "below 0 or
    // above 1" would let it through.
    for (const char* text : {"1.5", "-0.1", "-1", "nan", ""}) {
        menu.MonsterProbabilityValueChanged(text);
        menu.EnchantingCostValueChanged(text);
        menu.AddExperienceValueChanged(text);
    }
    EXPECT_FLOAT_EQ(MonstersController::Instance()->MonsterSpawnChance(), 0.4F);
    EXPECT_EQ(EnchantingMenu::Instance()->levelCost, 0);
    EXPECT_EQ(Game().Experience().CurrentExpirience(), 7);
}

TEST_F(DeveloperTools, TheMonsterChanceTypedInLastsUntilARunOfDueArrivalsEnds) {
    Open("SwitchesPanel");
    Type("MonsterProbability", "40");
    MonstersController& monsters = *MonstersController::Instance();
    EXPECT_FLOAT_EQ(monsters.MonsterSpawnChance(), 0.4F);
    // Jumps to the last arrival of the run: this spawn must yield a monster and put the chance
    // back from 0.4 to kSpawnChance.
    monsters.spawnCounter = 1;
    EXPECT_NE(monsters.SpawnMonster(), nullptr);
    EXPECT_FLOAT_EQ(monsters.MonsterSpawnChance(), MonstersController::kSpawnChance);
}

TEST_F(DeveloperTools, ShowTheRemoteConfigurationInUse) {
    // Mixes a whole number, a fraction, a nested reward and a text that is cut-off JSON. The
    // restart makes a new launch take these values up.
    SetRemoteConfig(R"({"energy_max_value": 77, "offers_params": "[1", "offer_min_interval": 1.5,
        "chest_rv_reward": {"RouletteGroups": [{"reward": "TNT", "amount": 2, "probability": 9}]}})");
    Restart();
    Open("RemoteConfigPanel");
    // energy_enabled is not in the configuration above, yet it is listed: a group shows the values
    // in use, defaults included.
    EXPECT_TRUE(Group("Energy").startsWith("\nenergy_enabled: False\nenergy_max_value: 77\n"));
    EXPECT_TRUE(Group("EnigmaChest").endsWith(": \n\tTNT: 2 (weight=9)"));
    EXPECT_TRUE(Group("ArcheryChest").contains("\narchery_chest_probability: \n\tarrows10: "));
    // A value that cannot be parsed is shown raw with the reason, and the rest of its group still
    // appears.
    const QString offers = Group("Offers");
    EXPECT_TRUE(offers.startsWith("\noffer_min_interval: 1.5\n"));
    EXPECT_TRUE(offers.endsWith("\noffers_params: not a JSON object: [1"));
    // The values here are defaults, so only the number of lines is checked; an empty group would
    // give 0.
    for (const char* group :
         {"Prices", "AlchemyChest", "CraftChest", "DragonChest", "Stations", "Interstitials", "Other"})
        EXPECT_GE(Group(group).count(u'\n'), 3) << group;

    player.Tap("CopyToken");
    EXPECT_EQ(Services::System().Clipboard(), SkyconfInitializer::Instance()->Token());
    player.Tap("CopyId");
    EXPECT_EQ(Services::System().Clipboard(), SkyconfInitializer::Instance()->InstallationId());
}

TEST_F(DeveloperTools, ShowTheBonusesAsTheyStand) {
    // Bonuses are fractions and are shown as whole percentages. Neither 0.15 nor 0.3 is exact as a
    // float, so the label has to round.
    Game().Stats().DecreaseMonsterHPBonus = 0.15F;
    Game().Stats().RandomBoxProbBonus = 0.3F;
    Open("BonusPanel");
    EXPECT_EQ(player.Text("monsterProbText"), "5%");
    EXPECT_EQ(player.Text("decreaseMonsterHPText"), "15%");
    EXPECT_EQ(player.Text("randomBoxProbText"), "30%");
    EXPECT_EQ(player.Text("addEmeraldsOpenText"), "False");
}

TEST_F(DeveloperTools, ListTheGlyphsOfEachLanguage) {
    Open("GlyphSets");
    auto& symbols = On<SymbolsDebug>("DeveloperMenu");
    const QString text = Read();
    EXPECT_THAT(symbols.mCharSetTool_Languages, ElementsAre("Arabic", "English"));
    EXPECT_TRUE(text.startsWith("$₽€¥₩\nد. إ\n\nArabic"));
    // mCharSet is left holding the set of the last language, English. It has no Arabic letter, so
    // each language starts from an empty set.
    EXPECT_TRUE(text.endsWith("\n\nEnglish" + symbols.mCharSet));
    EXPECT_TRUE(text.contains(u'ع'));
    EXPECT_FALSE(symbols.mCharSet.contains(u'ع'));

    const auto glyphsOf = [&](const QString& words) {
        SymbolsDebug::CharSet set;
        symbols.AppendToCharSet(set, words, false);
        return QString::fromStdU32String({set.begin(), set.end()});
    };
    // Bracketed tags are dropped, the repeated 1 counts once, and é brings its capital along. The
    // result is in code point order, with the emoji as one element.
    EXPECT_EQ(glyphsOf("é1[param x]1😀[plural y]"), "1Éé😀");
    symbols.mCharSetTool_CaseSensitive = true;
    // A bracket that is never closed is ordinary text. With case kept, Z adds no z, and the second
    // a of "param" is a duplicate.
    EXPECT_EQ(glyphsOf("Z[param"), "Z[ampr");
}

TEST_F(DeveloperTools, SaveAScreenshotUnderTheLocalTime) {
    // 05:06 UTC plus 7200 seconds is 07:06 local time, the hour in the file name. The seconds stay
    // open in the pattern because opening the menu takes time.
    Clock::SetVirtual(*DateTime::Parse("2026-03-04T05:06:00Z"), 2 * 3600);
    player.Shot(profile.filePath("before.png"));
    Open("Screenshot");
    const QStringList files = QDir(profile.path()).entryList({"scrShot_game_20260304_07_06_0?_???.png"});
    ASSERT_EQ(files.size(), 1);
    const QImage shot(profile.filePath(files.first()));
    const QImage before(profile.filePath("before.png"));
    // The sizes must agree first, or the two centres would be different spots.
    ASSERT_EQ(shot.size(), before.size());
    EXPECT_EQ(shot.pixel(shot.rect().center()), before.pixel(before.rect().center())) << "The menu is in the picture";
}

TEST_F(GameTest, EditorOnlyObjectsShowOnlyInTheEditor) {
    const auto shows = [this](const QString& settings, bool visible) {
        const QQuickItem* object =
            Make(QString("import Delvewick.Devtools\nItem { visible: %1; EditorOnlyBehaviour { %2 } }")
                     .arg(visible ? "true" : "false", settings));
        player.Wait(0.1);
        return object->isVisible();
    };
    EXPECT_FALSE(shows("", true));
    EXPECT_TRUE(shows("disableInRuntime: false", true));
    // Marks the process as the editor's. The variable outlives the test unless it is unset, and
    // EXPECT, unlike ASSERT, does not return early and skip that.
    qputenv("QML_PUPPET_MODE", "true");
    EXPECT_TRUE(shows("", false));
    EXPECT_FALSE(shows("disableInEditor: true", true));
    qunsetenv("QML_PUPPET_MODE");
}

TEST_F(GameTest, TheTestWalkerKeepsLevelWhereverItLooks) {
    auto* walker = Scene::Component<TestCharacterController>(
        Make("import Delvewick.Devtools\nItem { TestCharacterController { yaw: 90; moveSpeed: 2 } }"));
    walker->lookAxes = {0, -1};
    walker->moveAxes = {0, 1};
    player.Wait(1);
    // Looking steeply up or down must not tilt the walk: at yaw 90 and speed 2, one second leads
    // to x = 2 with y still 0.
    EXPECT_EQ(walker->pitch, 65);
    EXPECT_LT(walker->position.distanceToPoint({2, 0, 0}), 0.1);
}

} // namespace
