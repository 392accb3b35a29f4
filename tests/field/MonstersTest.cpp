/*
 * Covers when monsters arrive, what they pay and what survives a restart. An arrival comes from a
 * chance, from a count of placed blocks or from a saved queue. A defeat rolls a reward with a
 * usual and an upgraded side, and the popup pays one of them: the first at once, the second after
 * a video. A reward not yet taken is saved and offered again at the next launch. Tests that count
 * coins first fill the field with closed boxes, so that nothing but the reward can earn.
 */
#include "FieldLifeTest.h"
#include "core/pools/UITextObjectPool.h"
#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "field/blocks/BrickController.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonstersController.h"
#include "field/monsters/MonstersState.h"
#include "services/ads/LocalAdvertising.h"

#include <set>

namespace {

class MonstersTest : public FieldLifeTest {
protected:
    static MonstersController& Monsters() { return *MonstersController::Instance(); }
    static quint64 Bounty(const QString& id) { return Monsters().GetMonster(id)->RewardFixed; }

    void Slay() {
        // The largest int kills whatever the health, and the wait outlasts the dying, so the
        // reward is due when this returns.
        Game().Fight().OnMonsterCriticalTap({}, std::numeric_limits<int>::max());
        player.Wait(1.2);
    }

    void Slay(const QString& id) {
        Game().Fight().SpawnMonster(id);
        Slay();
    }

    // A full field of closed boxes earns nothing, and sends reward blocks to the chest.
    void BoxUpField() {
        while (Grid().HasEmptySpace())
            Place(1, false);
    }
};

TEST_F(MonstersTest, ThirtyPlacedBlocksBringAMonsterForSure) {
    // No roll can succeed below zero, so only the count of placed blocks can bring a monster.
    Monsters().SetMonsterSpawnChance(-1);
    for (int round = 0; round < 2; ++round) {
        for (int block = 0; block < 30; ++block) {
            // Asked before each block is placed, that is, with 0 to 29 blocks counted. The
            // thirtieth makes the next call succeed, and the second round shows that the count
            // starts over.
            EXPECT_EQ(Monsters().SpawnMonster(), nullptr);
            // Destroyed at once, or the field would be full long before thirty blocks.
            Grid().DestroyBrick(Place(1, false));
        }
        EXPECT_NE(Monsters().SpawnMonster(), nullptr);
    }
}

TEST_F(MonstersTest, AnArrivalLeavesTheSaleMonsterAlone) {
    Monsters().SetMonsterSpawnChance(1);
    Game().Fight().SpawnMonster("sale_magma_cube");
    // The chance is certain, so only the sale monster in place can hold the arrival back.
    Monsters().RollArrival();
    EXPECT_TRUE(Game().Fight().IsSaleMonster());

    Slay();
    EXPECT_FALSE(player.Sees("MonsterRewardPopup"));
    MineBlock();
    EXPECT_TRUE(player.Sees("Monster"));
    // The arrival after the mined block is the one reported; the sale monster is not.
    EXPECT_EQ(Reported("monsterSpawn"), 1);
}

TEST_F(MonstersTest, TheQueueSkipsUnknownMonstersAndThoseTooStrongYet) {
    player.Quit();
    // Written between quitting and launching, because the state is read at the launch.
    player.Set("MonstersState", R"({"needToSpawn":["nobody","spider"],"spawned":["zombie"]})");
    Play();
    Monsters().SetMonsterSpawnChance(1);
    // "nobody" is unknown and the spider is too strong for this rung, so one of those met before
    // comes instead. The spider keeps its place in the queue and comes once rung 5 is reached.
    EXPECT_EQ(Monsters().SpawnMonster()->Id, "zombie");
    SetHighestRung(5);
    EXPECT_EQ(Monsters().SpawnMonster()->Id, "spider");
}

// Once, a reward left unpaid with a block beyond the ladder or a drop of an item that the game lacks crashed every
// launch before the main screen. Whatever the game lacks is left out of the reward, and its blocks stand on the ladder.
TEST_F(MonstersTest, AnUnpaidRewardOfWhatTheGameLacksIsPaidWithoutIt) {
    const int top = MergeController::Instance()->MaxPossibleBlock();
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const QString rag = R"({"item":"Items/mossy_rag","count":1,"probability":1,"isInactive":false})";
    // The argument is the whole item field with its comma, so an empty one gives a drop with no
    // item field at all.
    const auto drop = [](const QString& item) {
        return Format(R"({{0}"count":3,"probability":1,"isInactive":false})", item);
    };
    // Each row spoils one side of a reward and presses the button that pays that side. The block
    // paid is the nearest on the ladder: -1 becomes 0 and 90 becomes the top one. The extremes of
    // an int are there because arithmetic on them could overflow before the range is checked.
    const struct {
        QString usualItem;
        int usualBlock;
        int upgradedBlock;
        const char* button;
        int paidBlock;
        QString logged;
    } cases[] = {
        {"null", -1, 2, "TakeButton", 0, "block level of a monster's reward -1 is outside 0 to"},
        {"null", 90, 2, "TakeButton", top, "block level of a monster's reward 90 is outside"},
        {"null", 1000, 2, "TakeButton", top, "1000 is outside"},
        {"null", kMost, 2, "TakeButton", top, "2147483647 is outside"},
        {"null", kLeast, 2, "TakeButton", 0, "-2147483648 is outside"},
        {"null", 1, kLeast, "DoubleButton", 0, "-2147483648 is outside"},
        {drop(R"("item":"Items/copper_spade",)"), 1, 2, "TakeButton", 1,
         "item of a monster's reward Items/copper_spade is not in the game"},
        {drop(R"("item":"",)"), 1, 2, "TakeButton", 1, R"(item of a monster's reward "" is not in the game)"},
        {drop(""), 1, 2, "TakeButton", 1, R"(item of a monster's reward "" is not in the game)"},
        {drop(R"("item":"BlocksCollection",)"), 1, 2, "TakeButton", 1, "BlocksCollection is not in the game"},
    };
    for (const auto& row : cases) {
        // The reward's block must be the only one on the field for the checks below.
        for (BrickController* block : Grid().Blocks())
            Grid().DestroyBrick(block);
        player.Quit();
        player.Set("UnpaidMonsterRewards",
                   Format(R"({"rewards":[{"rewardCoins":5,"exp":1,"usualRewardBlock":{0},"upgradedRewardBlock":{1},)"
                          R"("usualItem":{2},"upgradedItem":{3}}]})",
                          row.usualBlock, row.upgradedBlock, row.usualItem, row.usualItem == "null" ? rag : "null"));
        Play();
        ASSERT_TRUE(player.Sees("MonsterRewardPopup")) << row.logged.toStdString();
        EXPECT_TRUE(Logged(row.logged)) << row.logged.toStdString();
        // The record must be corrected in the save at launch and not just in memory, or the bad
        // values would be read again next time. "000" finds the 1000, and "147483" finds both ends
        // of an int.
        EXPECT_THAT(player.Get("UnpaidMonsterRewards")->toStdString(),
                    testing::Not(testing::AnyOf(testing::HasSubstr("000"), testing::HasSubstr("147483"),
                                                testing::HasSubstr("spade"), testing::HasSubstr("Collection"),
                                                testing::HasSubstr(R"("item":"")"))));
        Press(Format("MonsterRewardPopup/{0}", row.button));
        if (QString(row.button) == "DoubleButton")
            WatchVideo(player);
        player.Wait(1);
        ASSERT_EQ(Grid().Blocks().size(), 1) << row.logged.toStdString();
        EXPECT_EQ(Grid().Blocks().first()->Level(), row.paidBlock) << row.logged.toStdString();
        // Once paid, the record has to go, or the next launch would pay it again.
        EXPECT_FALSE(player.Get("UnpaidMonsterRewards")) << row.logged.toStdString();
    }
}

TEST_F(MonstersTest, BlazeJumpsTheQueueAndItsFirstDropIsSure) {
    SetHighestRung(Monsters().GetMonster("blaze")->StartLvl);
    // The rung is set before the restart, so the launch already finds the blaze within reach.
    Restart();
    Monsters().ForceMonsterSpawn();
    ASSERT_EQ(Game().Fight().CurrentMonster()->Id, "blaze");
    Slay();
    EXPECT_TRUE(MonstersState::Instance()->Spawned().contains("blaze"));

    Press("MonsterRewardPopup/TakeButton");
    int dropped = 0;
    for (const MonsterDrop& drop : Monsters().GetMonster("blaze")->Drop)
        dropped += Count(drop.item->name);
    // Summed over all its drops: the first defeat gives exactly one item, whichever it is. The
    // field has free cells, so its being empty means that no block was paid.
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(Grid().Blocks().isEmpty());
}

TEST_F(MonstersTest, TheRewardFollowsIncomeAndTheBestBlock) {
    Progress().SetCoinsPerSecond(40);
    Stats().monsterGoldRewardBonus = 10;
    Stats().MonsterRewardBonus = 2;
    Stats().MonsterWinRewardPerc = 0.5F;
    MonsterPreset monster;
    monster.RewardSeconds = 30;
    monster.Exp = 9;
    const MonsterReward reward = MonsterReward::Roll(monster);
    // 40 coins a second for 30 seconds make 1200, and the gold bonus of 10 per cent brings 1320.
    // The other two bonuses raise only the experience, from 9 to 16.
    EXPECT_EQ(reward.rewardCoins, 1320U);
    EXPECT_EQ(reward.exp, 16);

    using Pairs = std::set<std::pair<int, int>>;
    // Each row holds the best block and the pairs it allows, usual level first. The upgraded block
    // is always the higher one, and from a best block of 5 on it stays below the best.
    const std::pair<int, Pairs> cases[] = {{2, {{1, 2}}},
                                           {4, {{1, 4}, {2, 4}}},
                                           {5, {{1, 3}, {1, 4}, {2, 3}, {2, 4}}},
                                           {7, {{2, 4}, {3, 4}, {3, 5}, {4, 5}}},
                                           {10, {{4, 7}, {5, 7}, {5, 8}, {6, 8}}}};
    for (const auto& [best, expected] : cases) {
        Pairs seen;
        for (int roll = 0; roll < 100; ++roll) {
            const auto [usual, upgraded] = MonsterReward::RollBlocks(best);
            seen.emplace(usual, upgraded);
        }
        // Equality works both ways: no pair outside the row may come, and each pair in it has to
        // turn up within the hundred rolls.
        EXPECT_EQ(seen, expected) << best;
    }
}

TEST_F(MonstersTest, AMissedVideoLeavesTheChoiceOpenAndTheDoubleIsPaidOnce) {
    SetHighestRung(2);
    BoxUpField();
    Slay("zombie");

    Press("DoubleButton");
    // Closing the video early is the player's own choice, so there is no notice and no payment,
    // and the buttons go on working.
    CloseVideoEarly(player);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("NotificationPopup"));

    // A video that cannot be shown does bring a notice. The switch is turned back below so that
    // the last press can succeed.
    LocalAdvertising::Instance()->SetDisplaysFail(true);
    Press("DoubleButton");
    EXPECT_TRUE(player.Sees("NotificationPopup"));
    Game().HideNotificationPopup();
    LocalAdvertising::Instance()->SetDisplaysFail(false);
    player.Wait(1);
    EXPECT_EQ(Progress().Coins(), 0U);

    Press("DoubleButton");
    WatchVideo(player);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("MonsterRewardPopup"));
    EXPECT_EQ(Progress().Coins(), 2 * Bounty("zombie"));
    EXPECT_EQ(Count("mossy_rag"), 1);
    // With rung 2 as the best, the upgraded block is of level 2. The field is full, so it arrives
    // in the chest as an item.
    EXPECT_EQ(Count(MergeController::Instance()->GetPresset(2)->Item->name), 1);
}

TEST_F(MonstersTest, HuntedMonstersComeInTurnAndNoRewardIsOverwritten) {
    BoxUpField();
    Game().Fight().SetMonsterHunterCount(2);
    // No monster was spawned by hand: the hunt brings the first, and the second follows before the
    // first reward is taken.
    Slay();
    ASSERT_TRUE(Game().Fight().IsFighting());
    Slay();
    EXPECT_FALSE(Game().Fight().HasMonster());
    Press("MonsterRewardPopup/TakeButton");
    // One press pays both bounties, so the second reward was added to the one waiting.
    EXPECT_EQ(Progress().Coins(), 2 * Bounty("zombie"));
}

// Equipment saved with an upgrade at the top of an int: a critical hit multiplies the most damage there is, and stays
// it.
TEST_F(MonstersTest, ACriticalHitOnTheMostDamageStaysTheMost) {
    constexpr int kMost = std::numeric_limits<int>::max();
    PlayerStats& stats = Game().Stats();
    const struct {
        const char* weapon;
        std::function<void()> strike;
    } cases[] = {
        {"sword",
         [&] {
             stats.SetRawDamage(kMost);
             stats.CritChance = 100;
             stats.critMultiplier = 2;
             Game().Fight().OnMonsterTap({});
         }},
        {"bow",
         [&] {
             stats.RawBowDamage = kMost;
             stats.BowCritChance = 100;
             stats.BowCritMultiplier = 2;
             Game().Fight().Shot({}, 0);
         }},
    };
    for (const auto& [weapon, strike] : cases) {
        Game().Fight().SpawnMonster("zombie");
        player.Wait(1);
        strike();
        player.Wait(0.5);
        QStringList shown;
        for (const UITextEffect* number : Scene::FindAll<UITextEffect>(player.Object("MainScreen"))) {
            // The number effects come from a pool, and a hidden one may still hold an earlier
            // text.
            if (number->Object()->isVisible())
                shown.append(number->property("text").toString());
        }
        EXPECT_THAT(shown, testing::Contains(TextUtils::GetSignedValue("-", ToText(kMost)))) << weapon;
        // Lets the number fade and the monster go. The same text is expected from the bow, and the
        // sword's must not pass for it.
        player.Wait(2);
    }
    // The label beside the rock has room for the short form only.
    EXPECT_EQ(player.Text("DamageStat"), "2,1b");
}

TEST_F(MonstersTest, AProgressResetEndsTheFight) {
    Game().Fight().SetMonsterHunterCount(3);
    Progress().ClearState();
    // Two more monsters would be due after this one, so the reset has to drop the hunt as well as
    // the fight.
    Game().Reload();
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Monster"));
}

} // namespace
