/*
 * Drives the game to check skins from winning to wearing: the chest on the field and the visitor
 * in the village that offer them, the bonus that a worn skin gives, and what the save keeps. Most
 * tests set the state through the singletons, then act by touch and read the screen, the stats or
 * the saved document. Time passes through `Wait`, or through the seconds given to `Restart`, which
 * may be negative for a clock set back. A chest and a visit both last two minutes, and many of the
 * waits are chosen just before or after that end.
 */
#include "collections/skinchest/SkinChestController.h"
#include "collections/skins/SkinsEffects.h"
#include "collections/skins/SkinsProgress.h"
#include "core/progress/UserProgress.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "items/enchanting/EnchantingMenu.h"
#include "quests/contracts/ContractsController.h"
#include "support/Analytics.h"
#include "support/PlayingTest.h"
#include "support/Videos.h"
#include "village/VillageProgress.h"

#include <QRegularExpression>

using testing::ElementsAre;

// The ids are those of the skin table and of the save. Id 0 is the skin worn when no other is.
class SkinsTest : public PlayingTest {
protected:
    static constexpr int kKnight = 1;
    static constexpr int kJeweller = 2;
    static constexpr int kGardener = 10;

    static SkinsProgress& Skins() { return *SkinsProgress::Instance(); }
    static SkinChestController& Chest() { return *SkinChestController::Instance(); }

    // Leaves no skin to win, so that neither the chest nor the visitor has anything to offer.
    static void OwnAll() {
        for (const SkinPreset& preset : Skins().SkinPresets())
            Skins().OpenSkin(preset.Id, true);
    }

    QString FigureSprite() { return player.Object("SkinImage")->property("sprite").toString(); }

    // Reaches a level and lands more blocks than any chest waits for, with no popup in the way.
    bool IsChestDueAfter(int level) {
        MergeController::UnlockedNewLevel.Raise(true, level);
        // The new level brings this popup, and a chest is not looked for until it is out of the
        // way.
        Popups::Visible("NewBlockPopup")->HideAtOnce();
        LandBlocks();
        return Chest().NeedToSpawn();
    }

    // Destroys each block as soon as it is placed: five landings are counted, and the field does
    // not fill up.
    void LandBlocks() {
        for (int block = 0; block < 5; ++block)
            Grid().DestroyBrick(Place(0));
    }

    void TapChest() {
        player.TapAt(player.Reach(Chest().currentChest->Object()));
        player.Wait(kSettlingSeconds);
    }

    // Shows the village without a touch on its button. The wait matters, as a visitor comes a
    // little after the opening.
    void EnterVillage() {
        Scene::Find("Village")->setVisible(true);
        player.Wait(kSettlingSeconds);
    }

    // Whether a visitor comes in more openings of the village than chance could explain.
    bool FindVisitor() {
        for (int visit = 0; visit < 20; ++visit) {
            EnterVillage();
            // Returns with the village still open, because the callers go on to look at the
            // visitor. A visit without one is closed, so that the next opening can try again.
            if (player.Sees("SkinVisitor"))
                return true;
            Press("VillageExitButton");
        }
        return false;
    }
};

TEST_F(SkinsTest, AWonSkinIsWornByTouchAndKeepsItsBonusOverARestart) {
    Skins().OpenSkin(kJeweller, true);
    Skins().OpenSkin(kKnight, true);
    // The same skin a second time must change nothing: two events are reported for three calls,
    // and the save below lists it once.
    Skins().OpenSkin(kKnight, true);
    EXPECT_EQ(EventsWith(player, "skinsGet").size(), 2);
    EXPECT_FALSE(player.Sees("NewSkinPopup"));
    EXPECT_TRUE(player.Object("ChestButton")->property("alert").toBool());

    Press("ChestButton");
    Press("SkinsButton");
    EXPECT_TRUE(player.Sees("Skin_1/NewDot"));
    EXPECT_EQ(player.Text("Skin_1/Description"), "Sword damage +25.");
    Press("Skin_2/WearButton");
    // Goes from one skin straight to another. The emeralds of the first must come off, which the
    // next check sees as 0.
    Press("Skin_1/WearButton");
    EXPECT_EQ(Game().Stats().AdditionalEmeralds, 0);
    EXPECT_EQ(FigureSprite(), "skins/knight/full");
    // A second with the rows in view counts as seeing them, and clears the dots of the rows and of
    // the button.
    player.Wait(1);
    EXPECT_FALSE(player.Sees("NewDot"));
    EXPECT_FALSE(player.Object("SkinsButton")->property("alert").toBool());
    // Hides the look of the skin but leaves it worn: after the restart the figure is the plain
    // one, while the 25 damage still counts.
    Press("ShowSkinToggle");

    Restart();
    // The owned skins stand in the order in which they were won, 2 before 1.
    EXPECT_EQ(player.Get("SkinsProgress"), R"({"activeSkin":1,"lastVillagePoint":-1,"isSkinVisible":false,)"
                                           R"("availableSkins":[2,1],"newSkins":[]})");
    EXPECT_EQ(Game().Stats().SkinDamage(), 25);
    Press("ChestButton");
    EXPECT_EQ(FigureSprite(), "skins/delver/full");
    Press("SkinsButton");
    // The worn skin is dealt first, so its row lies above that of skin 0.
    EXPECT_LT(player.Object("Skin_1")->y(), player.Object("Skin_0")->y());
}

// The touch that opens the picker has its sheet barely showing: the rows come from the frame after, a row a frame, and
// each opening sorts them afresh, the worn skin first.
TEST_F(SkinsTest, ThePickerDealsItsRowsFromTheFrameAfterItsTouch) {
    // Takes the rows by their exact names, which leaves out their children, and sorts them by
    // height, so the list follows the screen and not the order of creation.
    const auto rows = [] {
        QList<QQuickItem*> made = Scene::FindAll<QQuickItem>(Scene::Find("SkinPickerPopup"));
        made.removeIf(
            [](const QQuickItem* item) { return !item->objectName().contains(QRegularExpression("^Skin_\\d+$")); });
        std::ranges::sort(made, {}, &QQuickItem::y);
        QStringList names;
        for (const QQuickItem* row : made)
            names.append(row->objectName());
        return names;
    };
    Skins().OpenSkin(kGardener, true);
    Press("ChestButton");
    // A tap without a wait, so that the frames below can be counted from the touch.
    player.Tap("SkinsButton");
    EXPECT_THAT(rows(), testing::IsEmpty());
    // One more row after each frame. Rows dealt all at once, or a frame late, would break the
    // count.
    for (qsizetype made = 0; made < 4; ++made) {
        player.Frame();
        EXPECT_EQ(rows().size(), made + 1);
    }
    player.Wait(kSettlingSeconds);
    EXPECT_GT(rows().size(), 5);
    // Skin 0 is worn and comes first; the one other owned skin comes before those not yet won.
    EXPECT_THAT(rows().mid(0, 2), ElementsAre("Skin_0", QString("Skin_%1").arg(kGardener)));

    Press(QString("Skin_%1/WearButton").arg(kGardener));
    // Wearing a skin does not move the rows under the finger. The new order waits for the next
    // opening.
    EXPECT_EQ(rows().first(), "Skin_0");
    Press("CloseButton");
    player.Wait(1);
    // The closed picker keeps no rows, which is why the next opening can sort them anew.
    EXPECT_THAT(rows(), testing::IsEmpty());
    Press("SkinsButton");
    EXPECT_THAT(rows().mid(0, 2), ElementsAre(QString("Skin_%1").arg(kGardener), "Skin_0"));
}

TEST_F(SkinsTest, EveryBonusChangesOneStatAndComesOffAgain) {
    const auto stats = [] {
        // The order of the values below is a rule: the stat at index n belongs to the skin with id
        // n + 1, and the comparison finds it by that. The gardener, id 10, is checked against the
        // tenth value, `additionalGoodsBonus`.
        const PlayerStats& own = Game().Stats();
        const VillageProgress& village = *VillageProgress::Instance();
        return
            [](auto... values) {
                // The stats are of several types; turned into floats they fit one vector and can
                // be compared at once.
                return std::vector{static_cast<float>(values)...};
            }(own.SkinDamage(), own.AdditionalEmeralds, own.DoubleTapChance, own.RandomBoxProbBonus,
              own.AdditionalBlockEvery5(), own.OneHitWinChance, own.IncreaseBlockDropLevel, own.RandomChestEmeraldsDrop,
              own.ChestEmeraldsDrop, village.additionalGoodsBonus, own.ReduceMeltingPercentage,
              village.BuildingCostBonus(), ContractsController::Instance()->ContractWaitingDelay(),
              15 - EnchantingMenu::Instance()->levelCost, MonstersController::Instance()->MonsterSpawnChance(),
              village.emeraldsOnGatherBonus, own.MonsterWinRewardPerc);
    };
    const std::vector<float> bare = stats();
    for (const SkinPreset& preset : Skins().SkinPresets()) {
        std::vector<float> expected = bare;
        // The value replaces the bare one and is not added to it, since a spawn chance, for one,
        // is set to the bonus. `at` throws for an id beyond the list, so a further skin with a
        // bonus needs a stat above.
        if (preset.bonus)
            expected.at(preset.Id - 1) = preset.bonus->value;
        // The previous skin is not taken off by hand. Had its bonus stayed, a second value would
        // differ from `bare`.
        Skins().EquipSkin(preset.Id);
        EXPECT_EQ(stats(), expected) << preset.Id;
    }
    Skins().EquipSkin(SkinsProgress::kDefaultSkin);
    EXPECT_EQ(stats(), bare);
}

TEST_F(SkinsTest, EachBonusLogsTheNewValueOfItsStatBothWays) {
    using Bonus = ItemBonus::BonusType;
    struct Case {
        Bonus type;
        QString on;
        QString off;
    };
    QObject listener;
    QStringList lines;
    // Collects what is logged. The list is emptied before each step, so a line left from an
    // earlier one cannot satisfy the check.
    Log::OnLine.Add(&listener, [&](LogLevel, const QString& line) { lines << line; });
    // Two stats do not rest at 0: the enchanting cost starts at 15 and drops by the bonus to 12,
    // and the spawn chance returns to 0.05. The two chest bonuses are switches and log True or
    // False, not the 3.
    for (const Case& bonus : {
             Case{Bonus::Damage, "SkinDamage updated to 3", "SkinDamage updated to 0"},
             Case{Bonus::RandomBoxProbability, "RandomBoxProbBonus updated to 3", "RandomBoxProbBonus updated to 0"},
             Case{Bonus::AddEmeralds, "AdditionalEmeralds updated to 3", "AdditionalEmeralds updated to 0"},
             Case{Bonus::ReduceMeltingTime, "ReduceMeltingPercentage updated to 3",
                  "ReduceMeltingPercentage updated to 0"},
             Case{Bonus::AdditionalGoodsBonus, "AdditionalGoodsBonus updated to 3",
                  "AdditionalGoodsBonus updated to 0"},
             Case{Bonus::DecreaseBuildingCost, "BuildingCostBonus updated to 3", "BuildingCostBonus updated to 0"},
             Case{Bonus::DoubleTapChance, "DoubleTapChance updated to 3", "DoubleTapChance updated to 0"},
             Case{Bonus::DecreaseContractDelay, "ContractWaitingDelay updated to 3",
                  "ContractWaitingDelay updated to 0"},
             Case{Bonus::DecreaseEnchantCost, "levelCost updated to 12", "levelCost updated to 15"},
             Case{Bonus::OneHitWinChance, "OneHitWinChance updated to 3", "OneHitWinChance updated to 0"},
             Case{Bonus::IncreaseMonsterProbability, "defaultSpawnChance updated to 3",
                  "defaultSpawnChance updated to 0.05"},
             Case{Bonus::AdditionalBlockEvery5, "AdditionalBlockEvery5 updated to 3",
                  "AdditionalBlockEvery5 updated to 0"},
             Case{Bonus::RandomChestEmeraldsDrop, "RandomChestEmeraldsDrop updated to True",
                  "RandomChestEmeraldsDrop updated to False"},
             Case{Bonus::EmeraldsOnGatherBonus, "EmeraldsOnGatherBonus updated to 3",
                  "EmeraldsOnGatherBonus updated to 0"},
             Case{Bonus::ChestEmeraldsDrop, "ChestEmeraldsDrop updated to True", "ChestEmeraldsDrop updated to False"},
             Case{Bonus::IncreaseBlockDropLevel, "IncreaseBlockDropLevel updated to 3",
                  "IncreaseBlockDropLevel updated to 0"},
             Case{Bonus::MonsterWinRewardPerc, "MonsterWinRewardPerc updated to 3",
                  "MonsterWinRewardPerc updated to 0"},
         }) {
        const ItemBonus worn{3, bonus.type};
        lines.clear();
        SkinsEffects::EquipSkin(worn);
        EXPECT_THAT(lines, testing::Contains(bonus.on));
        lines.clear();
        SkinsEffects::UnequipSkin(worn);
        EXPECT_THAT(lines, testing::Contains(bonus.off));
    }
}

// Adding 0.1 and 0.2 as floats and taking them off again need not end at exactly zero. The boxes
// must go on coming all the same.
TEST_F(SkinsTest, SurpriseBoxesGoOnAfterTwoOfTheirBonusesComeOff) {
    const ItemBonus first{0.1F, ItemBonus::BonusType::RandomBoxProbability};
    const ItemBonus second{0.2F, ItemBonus::BonusType::RandomBoxProbability};
    SkinsEffects::EquipSkin(first);
    SkinsEffects::EquipSkin(second);
    SkinsEffects::UnequipSkin(first);
    SkinsEffects::UnequipSkin(second);
    SetHighestRung(10);
    EXPECT_TRUE(MergeController::Instance()->CheckForRandomPreset(1));
}

TEST_F(SkinsTest, UnknownSkinsInTheSaveAreHarmless) {
    player.Quit();
    // Each field holds something the game lacks beside something it knows: skins 99 and -1 are
    // left out while 2 stays, and place 7 lies beyond the four of the table.
    player.Set("SkinsProgress",
               R"({"activeSkin":99,"lastVillagePoint":7,"availableSkins":[99,2,-1],"newSkins":[99,2]})");
    Play();
    // With the worn skin unknown, the default one is worn.
    EXPECT_EQ(Skins().ActiveSkin(), 0);
    EXPECT_THAT(Skins().NewSkinsIds(), ElementsAre(kJeweller));
    EXPECT_EQ(Skins().LastVillagePoint(), SkinsProgress::kNone);
    EXPECT_EQ(Skins().GetSkinStatus(kJeweller), SkinStatus::Available);
    EXPECT_EQ(Skins().GetSkinStatus(-1), SkinStatus::Unavailable);
    for (const QString line : {"The saved worn skin 99 is not in the game, and is left out",
                               "The saved owned skin 99 is not in the game, and is left out",
                               "The saved owned skin -1 is not in the game, and is left out",
                               "The saved new skin 99 is not in the game, and is left out",
                               "The saved place of the skin visitor 7 is outside a table of 4, and is left out"})
        EXPECT_TRUE(Logged(line)) << line.toStdString();

    // Changes one value so that the document is written again. The unknown ids are then gone from
    // it, and the place is stored as -1.
    Skins().SetIsSkinVisible(false);
    Restart();
    EXPECT_EQ(player.Get("SkinsProgress"), R"({"activeSkin":0,"lastVillagePoint":-1,"isSkinVisible":false,)"
                                           R"("availableSkins":[2],"newSkins":[2]})");
}

TEST_F(SkinsTest, OnlyTriggerLevelsArmTheChestAndOnlyOneComes) {
    // Otherwise the mystery chest would come first.
    Progress().OnMysteryChestBuy();
    // Levels 8 and 12 arm nothing at this point, though enough blocks land after them; 11 does.
    EXPECT_FALSE(IsChestDueAfter(8));
    EXPECT_FALSE(IsChestDueAfter(12));
    EXPECT_TRUE(IsChestDueAfter(11));

    MergeController::UnlockedNewLevel.Raise(true, 13);
    Popups::Visible("NewBlockPopup")->HideAtOnce();
    // The chest that is due comes with the next block to be mined.
    MineBlock();
    ASSERT_TRUE(Chest().currentChest);
    // While a chest stands on the field, no other is due.
    EXPECT_FALSE(IsChestDueAfter(15));

    // The whole life of a chest, after which it leaves by itself.
    player.Wait(120);
    EXPECT_FALSE(Chest().currentChest);
    // Level 13 came while the chest of 11 was still to come, and brings its own now.
    MineBlock();
    ASSERT_TRUE(Chest().currentChest);
    player.Wait(122);
    EXPECT_FALSE(Chest().currentChest);
    Progress().OnItemPurchased("mystery_chest_b", false);
    // Level 8 armed nothing at the start of the test. After this purchase the same level leaves a
    // chest due.
    EXPECT_TRUE(IsChestDueAfter(8));
}

TEST_F(SkinsTest, AChestArmedWhileAnotherIsDueComesAfterItWithAWholeLife) {
    Progress().OnMysteryChestBuy();
    EXPECT_TRUE(IsChestDueAfter(11));
    MergeController::UnlockedNewLevel.Raise(true, 13);
    Popups::Visible("NewBlockPopup")->HideAtOnce();
    MineBlock();
    ASSERT_TRUE(Chest().currentChest);
    // Gives the second chest every chance to come too early: enough blocks land and another is
    // mined while the first still stands.
    LandBlocks();
    MineBlock();
    const auto chests = std::ranges::count(Grid().Blocks(), BrickType::Skin, &BrickController::Type);
    EXPECT_EQ(chests, 1) << "one chest at a time";

    // Half of the first chest's 120 seconds. With a life of its own the next one stands after 119
    // seconds and is gone after 122; on the timer of the first it would leave after 60.
    player.Wait(60);
    Chest().GrabChest();
    MineBlock();
    ASSERT_TRUE(Chest().currentChest);
    player.Wait(119);
    EXPECT_TRUE(Chest().currentChest) << "bought half way through its life, the first chest took none of the next's";
    player.Wait(3);
    EXPECT_FALSE(Chest().currentChest);
}

// The chest came under a clock a day fast, which has since been put right.
TEST_F(SkinsTest, AClockSetBackLeavesTheChestNoLongerThanItsLife) {
    // Puts the chest on the field directly, with no level or landing needed.
    Place(0, false, BrickType::Skin);
    Restart(-24 * 3600);
    ASSERT_TRUE(Chest().currentChest);
    // The saved end lies a day ahead of the corrected clock, so it has to be cut to two minutes
    // from now.
    EXPECT_LE(MergeController::Instance()->SkinChestTimer() - Clock::UtcNow(), 2 * 60);
    player.Wait(2 * 60 + 1);
    EXPECT_FALSE(Chest().currentChest);
}

TEST_F(SkinsTest, TheChestWaitsForItsPopupAndSellsTheNextSkin) {
    Place(0, false, BrickType::Skin);
    // Uses up 100 of the 120 seconds, so the chest has 20 left when it is touched.
    Restart(100);
    TapChest();
    EXPECT_EQ(player.Text("BuyButton"), "$2.99");
    // The chest sells the skins in order, so the next one has the whole chance and the others can
    // only be looked at.
    EXPECT_EQ(player.Text("ChestSkin_1/Chance"), "100%");
    Press("ChestSkin_2");
    EXPECT_EQ(player.Text("SkinInfoPopup/Title"), "Jeweller");
    Press("OkButton");
    // Goes past the end of the chest's life with its popup open. The chest must stay until the
    // player has decided.
    player.Wait(30);
    ASSERT_TRUE(Chest().currentChest);

    player.Events();
    Press("BuyButton");
    const QStringList events = EventsWith(player, "skinChest");
    ASSERT_EQ(events.size(), 2);
    // The purchase reports the end of the chest first and the sale after it.
    EXPECT_TRUE(events[0].contains("skinChestExpire") && events[1].contains("skinChestBuy"));
    EXPECT_TRUE(Grid().Blocks().isEmpty());
    // The button to close comes only after the skin has been revealed, within the four seconds
    // below.
    EXPECT_FALSE(player.Sees("NewSkinPopup/CloseButton"));
    player.Wait(4);
    EXPECT_EQ(player.Text("SkinName"), "Lantern Knight");
    Press("NewSkinPopup/CloseButton");
    EXPECT_FALSE(Popups::AnyVisible());

    // The bought chest has left the field, so the popup is opened directly. Skin 1 is owned now,
    // and the whole chance has moved on to skin 2.
    Chest().ShowPopup();
    player.Wait(kSettlingSeconds);
    EXPECT_FALSE(player.Sees("ChestSkin_1/Chance"));
    EXPECT_EQ(player.Text("ChestSkin_2/Chance"), "100%");
    OwnAll();
    // With nothing left to sell, the button answers with a notice.
    Press("BuyButton");
    EXPECT_TRUE(player.Sees("NotificationPopup"));
}

TEST_F(SkinsTest, TheVisitorOutlastsARestartAndGivesItsSkinForAVideo) {
    ASSERT_TRUE(FindVisitor());
    const QPointF place = player.Object("SkinVisitor")->position();
    // One minute into a visit of two. The visitor must be found again at the same place, not drawn
    // anew.
    Restart(60);
    EnterVillage();
    EXPECT_EQ(player.Object("SkinVisitor")->position(), place);

    // Clicks the component itself, which works even if the visitor stands outside the view.
    Scene::Component<Button>(player.Object("SkinVisitor"))->Click();
    // With the minute before the click this makes 130 seconds, more than a visit. The open offer
    // keeps the visitor from leaving.
    player.Wait(70);
    EXPECT_TRUE(player.Sees("SkinVisitor"));
    player.Tap("WatchButton");
    WatchVideo(player);
    player.Until("NewSkinPopup/CloseButton");
    Press("NewSkinPopup/CloseButton");
    EXPECT_THAT(Skins().NewSkinsIds(), ElementsAre(kGardener));
    EXPECT_FALSE(player.Sees("SkinVisitor"));

    // The next visitor waits five minutes: after four none may come, and one minute later one can.
    Restart(4 * 60);
    EXPECT_FALSE(FindVisitor());
    Restart(60);
    ASSERT_TRUE(FindVisitor());
    // A new visit does not use the place of the last one again.
    EXPECT_NE(player.Object("SkinVisitor")->position(), place);
}

// The visitor came under a clock a day fast, which has since been put right.
TEST_F(SkinsTest, AClockSetBackKeepsAVisitorNoLongerThanAVisit) {
    ASSERT_TRUE(FindVisitor());
    Restart(-24 * 3600);
    EnterVillage();
    EXPECT_TRUE(player.Sees("SkinVisitor"));
    EXPECT_LE(MergeController::Instance()->RewardedSkinTimer() - Clock::UtcNow(), 2 * 60);
    // The visit is cut to two minutes from now, and a little of that has passed by the time the
    // label is read.
    EXPECT_EQ(player.Text("VisitorTimer").left(3), "01:");
    Press("VillageExitButton");
    // The rest of the visit and the five minutes between visits. A time still a day ahead would
    // keep the next visitor away.
    Restart(2 * 60 + 5 * 60);
    EXPECT_TRUE(FindVisitor());
}

// A visit begins just after the village opens, so that neither the frame of the touch nor those that deal the
// buildings' pictures write the skins and the progress.
TEST_F(SkinsTest, AVisitorComesJustAfterTheVillageOpensAndNotInTheFrameOfTheTouch) {
    // The share of the buildings' pictures already dealt; 1 means all of them.
    const auto dealt = [] { return Scene::Find(Scene::Find("Village"), "VillageDealer")->property("share").toReal(); };
    for (int visit = 0; visit < 20; ++visit) {
        // The saved text tells when the visit is written: the first frame in which it differs is
        // the one that wrote it.
        const std::optional<QString> before = player.Get("SkinsProgress");
        player.Tap("VillageButtonImage");
        const bool cameAtOnce = player.Sees("SkinVisitor");
        const bool writtenAtOnce = player.Get("SkinsProgress") != before;
        std::optional<qreal> dealtWhenWritten;
        // Stops at the first frame that writes, and keeps the share dealt by then. If nothing is
        // written in thirty frames the value stays empty, and the comparison with 1 fails.
        for (int frame = 0; frame < 30 && !dealtWhenWritten; ++frame) {
            player.Frame();
            if (player.Get("SkinsProgress") != before)
                dealtWhenWritten = dealt();
        }
        player.Wait(kSettlingSeconds);
        // Whether a visitor comes is a matter of chance, so an opening without one proves nothing
        // and the next is tried.
        if (player.Sees("SkinVisitor")) {
            EXPECT_FALSE(cameAtOnce);
            EXPECT_FALSE(writtenAtOnce);
            EXPECT_EQ(dealtWhenWritten, 1.0) << "written while the buildings were dealt";
            return;
        }
        Press("VillageExitButton");
    }
    // Without this the test would pass when no visitor had come and nothing had been checked.
    FAIL() << "No visitor came in twenty visits";
}

TEST_F(SkinsTest, AnArrowPointsToAVisitorOutOfSightUntilItLeaves) {
    // The end of the visit and its place are set before the village opens, so the visit is
    // restored and not left to chance. Place 0 lies to the right of the opening view, hence the
    // one arrow.
    MergeController::Instance()->UpdateRewardedSkinTimer(Clock::UtcNow().AddSeconds(10));
    Skins().SetLastVillagePoint(0);
    EnterVillage();
    EXPECT_TRUE(player.Sees("RightArrow"));
    EXPECT_FALSE(player.Sees("LeftArrow"));
    // The visit ends while the village is open, and the arrow has to go with the visitor.
    player.Wait(10);
    EXPECT_FALSE(player.Sees("SkinVisitor"));
    EXPECT_FALSE(player.Sees("RightArrow"));
}

TEST_F(SkinsTest, NoVisitIsRestoredWithoutAPlaceOrASkin) {
    // There is time left in both halves, so the visit fails for one reason alone: first a place
    // outside the table of four, then a valid place with no skin left to give.
    MergeController::Instance()->UpdateRewardedSkinTimer(Clock::UtcNow().AddSeconds(100));
    Skins().SetLastVillagePoint(99);
    EnterVillage();
    EXPECT_FALSE(player.Sees("SkinVisitor"));
    Press("VillageExitButton");

    Skins().SetLastVillagePoint(0);
    OwnAll();
    EnterVillage();
    EXPECT_FALSE(player.Sees("SkinVisitor"));
}
