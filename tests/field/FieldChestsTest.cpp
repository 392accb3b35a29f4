/*
 * Plays the special chests of the field from their arrival to their end: sold, expired, declined,
 * or paid out after a video. A test makes a chest due or sets it down directly, opens it by
 * pressing its cell, and then works the popup's buttons as a player would. Time limits are passed
 * with Away, and a kill or a restart shows what outlives the process.
 */
#include "FieldLifeTest.h"
#include "engine/Popups.h"
#include "field/blocks/BrickController.h"
#include "field/chests/DamagedChestController.h"
#include "field/chests/EventsState.h"
#include "field/chests/MysteryChestController.h"
#include "field/chests/RewardedChestController.h"
#include "field/chests/RewardedChestRoulette.h"
#include "field/grid/BlockSpawner.h"
#include "village/VillageProgress.h"

namespace {

// In seconds, one more than ten minutes, so that a limit of exactly 600 is passed and not just
// met.
constexpr double kTenMinutes = 601;

class FieldChestsTest : public FieldLifeTest {
protected:
    static MysteryChestController& Mystery() { return *MysteryChestController::Instance(); }

    // Whether the next mined block is a chest of this kind. Any other block is cleared away.
    bool Mines(BrickType type) {
        // The request is for an ordinary block. A chest that is due comes in its place, so the
        // type that arrives is the answer.
        Game().Spawner().SpawnBrick(0, BrickType::Default, true, false);
        player.Wait(0.6);
        for (BrickController* block : Grid().Blocks()) {
            if (block->Type() != type)
                Grid().DestroyBrick(block);
        }
        // The whole field is searched, so a chest of this type left from before would also give
        // true. It has to be gone before the next call.
        return Grid().FirstOfType(type) != nullptr;
    }

    // Needs a block of this type on the field, because its cell is dereferenced for the name to
    // press.
    void Open(BrickType type) { Press(NameOf(*Grid().CellOf(Grid().FirstOfType(type)))); }
};

TEST_F(FieldChestsTest, TheMysteryChestComesTwiceAtMost) {
    Mystery().SetTrigger(true, 6);
    EXPECT_FALSE(Mines(BrickType::Mystery));
    for (const int level : {5, 8}) {
        Mystery().SetTrigger(true, level);
        ASSERT_TRUE(Mines(BrickType::Mystery));
        player.Wait(5);
        EXPECT_NE(Mystery().MysteryChest(), nullptr);
        player.Away(kTenMinutes);
        player.Wait(2);
        EXPECT_EQ(Mystery().MysteryChest(), nullptr);
    }
    // Reported covers the events since its last call, and this is the first one here, so both
    // expiries are counted.
    EXPECT_EQ(Reported("mysteryChestExpire"), 2);
    Mystery().SetTrigger(true, 11);
    EXPECT_FALSE(Mines(BrickType::Mystery));
}

TEST_F(FieldChestsTest, TheMysteryChestIsSoldOnlyWhenItsItemFits) {
    Mystery().SetTrigger(true, 5);
    ASSERT_TRUE(Mines(BrickType::Mystery));
    FillChest();
    Open(BrickType::Mystery);
    Press("MysteryChestPopup/GetButton");
    EXPECT_TRUE(player.Sees("NotificationPopup"));
    EXPECT_EQ(Progress().GetCurrentMysteryChest().boughtCount, 0);

    Game().HideNotificationPopup();
    InventoryService::Instance()->RemoveAll();
    player.Wait(0.5);
    Press("MysteryChestPopup/GetButton");
    EXPECT_EQ(Count(Mystery().CurrentItem->name), 1);
    player.Wait(2);
    Press("MysteryChestPopup/GetButton");
    EXPECT_FALSE(player.Sees("MysteryChestPopup"));
    EXPECT_TRUE(Grid().Blocks().isEmpty());

    // Level 8 brings a chest in the test above, after one that expired. Here the one before was
    // bought, and that keeps the next away.
    Mystery().SetTrigger(true, 8);
    EXPECT_FALSE(Mines(BrickType::Mystery));
}

TEST_F(FieldChestsTest, TheRewardedChestKeepsItsDistanceAndItsDailyCap) {
    RestartWith(R"({"chest_rv":3,"chest_rv_fq":2,"chest_rv_cap":2})");
    SetHighestRung(3);
    EXPECT_FALSE(Mines(BrickType::RewardedAds));
    EXPECT_FALSE(Mines(BrickType::RewardedAds));
    for (int chest = 0; chest < 2; ++chest) {
        ASSERT_TRUE(Mines(BrickType::RewardedAds));
        Open(BrickType::RewardedAds);
        Press("RewardedChestPopup/CloseButton");
        // Two ordinary blocks were enough before the first chest. Now even three bring none, until
        // the ten minutes away have passed as well.
        for (int block = 0; block < 3; ++block)
            EXPECT_FALSE(Mines(BrickType::RewardedAds));
        player.Away(kTenMinutes);
    }
    EXPECT_EQ(Reported("Declined"), 2);
    EXPECT_FALSE(Mines(BrickType::RewardedAds));

    player.Away(24 * 3600);
    EXPECT_TRUE(RewardedChestController::Instance()->NeedToSpawn());
    Place(0, false, BrickType::Mystery);
    EXPECT_FALSE(RewardedChestController::Instance()->NeedToSpawn());
}

TEST_F(FieldChestsTest, AVideoSpinsTheReelAndItsPrizeIsPaidWhenItStops) {
    // Moon has 99 chances in 100, yet the emeralds are expected on every run, which holds only if
    // Moon is left off the reel.
    RestartWith(R"({"chest_rv_reward":{"RouletteGroups":[{"reward":"Moon","amount":1,"probability":99},)"
                R"({"reward":"Emerald","amount":7,"probability":1}]}})");
    const int emeralds = Progress().Emeralds();
    Place(0, false, BrickType::RewardedAds);
    Open(BrickType::RewardedAds);
    Press("RewardedChestPopup/GetButton");
    WatchVideo(player);
    player.Wait(1);
    EXPECT_TRUE(Grid().Blocks().isEmpty());
    // One second after the video the reel is still turning, so this press must neither pay nor
    // close the popup.
    Press("RewardedChestRoulettePopup/GetButton");
    EXPECT_EQ(Progress().Emeralds(), emeralds);

    player.Wait(2);
    Press("RewardedChestRoulettePopup/GetButton");
    EXPECT_FALSE(player.Sees("RewardedChestRoulettePopup"));
    EXPECT_EQ(Progress().Emeralds(), emeralds + 7);
}

// The video took the chest off the field; its prize must not go with it.
TEST_F(FieldChestsTest, AReelThatAKillCutShortSpinsAgainAtTheNextLaunchAndPaysOnce) {
    RestartWith(R"({"chest_rv_reward":{"RouletteGroups":[{"reward":"Emerald","amount":7,"probability":100}]}})");
    const int emeralds = Progress().Emeralds();
    Place(0, false, BrickType::RewardedAds);
    Open(BrickType::RewardedAds);
    Press("RewardedChestPopup/GetButton");
    WatchVideo(player);
    player.Wait(1);
    player.Kill();

    Play();
    EXPECT_TRUE(Grid().Blocks().isEmpty());
    ASSERT_TRUE(player.Sees("RewardedChestRoulettePopup"));
    player.Wait(3);
    Press("RewardedChestRoulettePopup/GetButton");
    EXPECT_EQ(Progress().Emeralds(), emeralds + 7);
    // A kill straight after the payment shows that both the emeralds and the end of the spin are
    // saved by then.
    player.Kill();
    Play();
    EXPECT_FALSE(player.Sees("RewardedChestRoulettePopup"));
    EXPECT_EQ(Progress().Emeralds(), emeralds + 7);
}

TEST_F(FieldChestsTest, AnUnreadablePrizeListGivesTheBuiltInOneWithTheIngotOfTheDepth) {
    RestartWith(R"({"chest_rv_reward":"nonsense"})");
    // Levels 20 and 21 lie on either side of the step from iron to gold.
    for (const auto& [level, ingot] :
         {std::pair{20, "Iron Ingot"}, {21, "Gold Ingot"}, {44, "Diamond"}, {66, "Netherite Ingot"}}) {
        SetHighestRung(level);
        EXPECT_EQ(std::ranges::count(RewardedChestRoulette::ActualPrizes(), Kind(ingot), &RoulettePrizePreset::ItemSo),
                  2);
    }
}

TEST_F(FieldChestsTest, LentToolsAreWornAtOnceAndGoneAtTheNextLaunch) {
    Wear("wooden_sword");
    const int ownDamage = Stats().RawDamage();
    DamagedChestController::Instance()->SpawnChest();
    Place(0, false, BrickType::DamagedWeapon);
    Open(BrickType::DamagedWeapon);
    Press("DamagedChestPopup/GetButton");
    EXPECT_GT(Stats().RawDamage(), ownDamage);

    Restart();
    // Zero and not the old damage: the player's own sword is back in the chest, and no slot is
    // filled at launch.
    EXPECT_EQ(Stats().RawDamage(), 0);
    EXPECT_EQ(Count("wooden_sword"), 1);
    EXPECT_TRUE(Progress().GetAllEquipInventory().isEmpty());
    EXPECT_FALSE(EventsState::Instance()->DamagedNetheriteSeen());
}

} // namespace
