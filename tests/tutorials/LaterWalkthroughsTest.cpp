/*
 * Plays the walkthroughs that come after the first run: coal, album, village, shop, watchtower and
 * energy refill. A test chooses which are still to come with `PlayBefore`, sets one off by a
 * merge, a brick count or an empty energy bar, and follows the guide to its end. The stage numbers
 * reported on the way show which walkthroughs ran and in what order, and `ExpectFreePlay` then
 * checks that no lock stayed behind. Restarts, full chests, full fields and overlapping
 * walkthroughs cover the ways in which a run can be disturbed.
 */
#include "collections/album/CollectionReward.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/energy/EnergyController.h"
#include "field/ladder/MergeController.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "items/model/ItemsUtils.h"
#include "tutorials/WalkthroughFlags.h"
#include "tutorials/WalkthroughTest.h"
#include "village/VillageProgress.h"
#include "village/camera/SplineSnapping.h"

using testing::IsSupersetOf;

namespace {

// The village walkthrough's stages in the order in which they are reported.
const QList<int> kVillageStages{31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
// The village starts its tour within the press that is then reported as 31.
const QList<int> kWatchTowerStages{48, 49, 31, 50, 51, 53, 52, 54, 55};

// The inherited constructors let a derived fixture choose the screen size.
class LaterWalkthroughsTest : public WalkthroughTest {
protected:
    using WalkthroughTest::WalkthroughTest;

    // Takes the walkthroughs that are still to come, and marks the others as passed. With
    // "storeTutorialPassed" given, four flags are set and only the shop is left; with an empty
    // list, everything is passed. `PlayWith({})` is the opposite, a player who has passed nothing.
    void PlayBefore(const QStringList& flags) {
        QStringList passed{"tutorialPassed", "villageTutorialPassed", "cltblVillageTutorialPassed",
                           "storeTutorialPassed", "collectionsTutorialPassed"};
        passed.removeIf([&](const QString& flag) { return flags.contains(flag); });
        PlayWith(passed);
    }

    // Merges two blocks into a new highest level, on an otherwise empty field.
    void MergeUpTo(int level) {
        for (BrickController* block : Grid().Blocks())
            Grid().DestroyBrick(block);
        // The highest level is set silently to one below, so that the merge itself is what reaches
        // the new one. For level 7, two blocks of level 6 are merged, and the 7 ends up in cell 2,
        // 2.
        SetHighestRung(level - 1);
        Place({2, 1}, level - 1);
        Place({2, 2}, level - 1);
        DragBlock({2, 1}, {2, 2});
    }

    // Every walkthrough of the first hours, in the order in which a new player meets them, with the bubble and the lit
    // frames checked at each step.
    void MeetEachInTurn() {
        const auto inSight = [this] { ExpectTheCueInSight(); };
        PlayWith({});
        FollowToTheEnd(inSight);
        EXPECT_TRUE(Stages().endsWith(30));
        // Drops the stages of the first run, so that the list afterwards holds only the later
        // walkthroughs.
        stages_.clear();

        MergeUpTo(3);
        FollowToTheEnd(inSight);
        EXPECT_EQ(Count("wooden_sword"), 1);
        MergeUpTo(4);
        FollowToTheEnd(inSight);
        EXPECT_TRUE(Progress().CollectionsTutorialPassed());
        // One short of the thirty that start the village walkthrough, so it begins with the merge
        // below and not before.
        VillageProgress::Instance()->SetBuildingBlocks(29);
        MergeUpTo(5);
        FollowToTheEnd(inSight);
        // The request for a review.
        FollowToStage(44);
        // Level 7 brings the shop and level 8 the watchtower. They are reached one at a time, so
        // each walkthrough ends before the next begins.
        for (const int level : {7, 8}) {
            MergeUpTo(level);
            FollowToTheEnd(inSight);
        }
    }

    static void FillChest() {
        // Each pass adds 64 logs, until no slot is free.
        while (InventoryService::Instance()->HasFreeSpace())
            Game().Chest().AddItemToInventory(Item(Kind("oak_log")), 64);
    }

    void ExpectFreePlay() {
        // Gives the last popup or movement time to finish before the locks are read.
        player.Wait(0.5);
        EXPECT_FALSE(VillageTutorialInProgress.Value() || CltblVillageTutorialInProgress.Value() ||
                     StoreTutorialInProgress.Value() || CollectionTutorialInProgress.Value());
        EXPECT_FALSE(Game().blockDragging || Game().blockChestDragging);
        EXPECT_TRUE(std::ranges::none_of(Grid().Blocks(), &BrickController::BlockDragging));
        // Some walkthroughs end in the village, which has to be left before the field's controls
        // can be seen.
        if (player.Sees("Village"))
            player.Tap("VillageExitButton");
        EXPECT_THAT(player.Controls(), IsSupersetOf({"TapButton", "ChestButton", "StoreButton", "VillageButtonImage"}));
    }
};

TEST_F(LaterWalkthroughsTest, ANewPlayerMeetsEachInTurn) {
    MeetEachInTurn();
    // The coal and album walkthroughs report no stage numbers, so the list starts with the
    // village.
    EXPECT_EQ(Stages(), kVillageStages + QList<int>({44, 45, 46, 47}) + kWatchTowerStages);
    ExpectFreePlay();
}

// A screen as short as a phone's may be, and one as tall, in each reading direction.
class WalkthroughScreenTest : public LaterWalkthroughsTest,
                              public testing::WithParamInterface<std::tuple<QSize, std::string>> {
protected:
    WalkthroughScreenTest() : LaterWalkthroughsTest(std::get<QSize>(GetParam())) {
        player.Launch().language = QString::fromStdString(std::get<std::string>(GetParam()));
    }
};

// Checks only what is in sight, at every step; the order of the stages is left to the test above.
TEST_P(WalkthroughScreenTest, TheGuideLeavesInSightWhatSheShows) {
    MeetEachInTurn();
    ExpectFreePlay();
}

TEST_P(WalkthroughScreenTest, TheGuideLeavesTheRefillAndItsPricesInSight) {
    // Must come before the launch, which is when the configuration is read.
    SetRemoteConfig(R"({"energy_enabled":true,"energy_start_point":0,"first_energy_add_mode":0})");
    PlayBefore({});
    // With no energy left, the next tap on the rock opens the refill and the guide's words about
    // it.
    EnergyController::Instance()->SetEnergy(0);
    player.Tap("TapButton");
    player.Wait(kSettlingSeconds);
    ASSERT_TRUE(player.Sees("Message"));
    ExpectTheCueInSight();
    ExpectTheFingerOffTheWords();
    // The popup shows whole, title and all.
    const QQuickItem* popup = player.Object("EnergyRefillButtonsPopup");
    QQuickItem* sheet = popup->property("panel").value<QQuickItem*>();
    const QRectF said = player.Object("Message")->mapRectToScene(player.Object("Message")->boundingRect());
    // The children's bounds are joined to the sheet's own because parts such as the title may
    // reach beyond its edge. Both rectangles are compared in scene coordinates.
    EXPECT_FALSE(said.intersects(sheet->mapRectToScene(sheet->boundingRect() | sheet->childrenRect())));
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, WalkthroughScreenTest,
                         testing::Combine(testing::Values(QSize(540, 960), QSize(540, 1260)),
                                          testing::Values("en", "ar")));

TEST_F(LaterWalkthroughsTest, AnInterruptedAlbumTakesItsGiftBackAndOffersItAgain) {
    PlayBefore({"collectionsTutorialPassed"});
    MergeUpTo(4);
    FollowUntil([this] { return player.Controls().contains("MonstersTab") && player.Sees("Spotlight"); });
    // Only the record of a gift is written, not the coins themselves. Taking back a million from a
    // player who has far fewer must leave a small count, and not one that has wrapped round to a
    // huge number.
    Progress().SetCollectionTutorialReward({"Income", 1'000'000});
    Restart();
    EXPECT_TRUE(Logged("removed 1000000 coins"));
    EXPECT_LT(Progress().Coins(), 1000U);

    VillageProgress::Instance()->SetEmeralds(12);
    Progress().SetCollectionTutorialReward({"Emerald", 5});
    Restart();
    // 12 emeralds less the gift of 5.
    EXPECT_EQ(VillageProgress::Instance()->Emeralds(), 7);
    // The record is cleared once the gift is taken back, so a second restart must not take another
    // 5.
    Restart();
    EXPECT_EQ(VillageProgress::Instance()->Emeralds(), 7);

    // A gift of a kind that the walkthrough does not take back.
    Progress().SetCollectionTutorialReward({"Stars", 5});
    Restart();
    EXPECT_EQ(VillageProgress::Instance()->Emeralds(), 7);
    EXPECT_TRUE(Logged("The saved walkthrough gift Stars is not in the game, and is left out"));
    // The unknown gift is dropped from the saved progress too, and the emeralds stay as they were.
    EXPECT_EQ(Progress().CollectionTutorialReward().type, "");

    FollowToTheEnd([this] { Fumble(); });
    EXPECT_TRUE(Progress().CollectionsTutorialPassed());
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, TheAlbumGoesOnPastAGiftThatOpensAPopup) {
    PlayBefore({"collectionsTutorialPassed"});
    // A reference into the loaded list, so assigning to it changes the gifts that the album hands
    // out.
    QList<CollectionReward>& gifts = Assets::Load<CollectionRewardsList>("Collections/Rewards")->objects;
    gifts = {{RewardType::Item, 1, Assets::Load<ItemSO>("Items/TNT")}};
    MergeUpTo(4);
    FollowUntil([] { return Count("TNT") > 0; });
    // Swapped as soon as the TNT is in the chest, so that the rest of the album gives experience
    // instead.
    gifts = {{RewardType::Experience, 500}};
    FollowToTheEnd();
    EXPECT_TRUE(Progress().CollectionsTutorialPassed());
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, TheAlbumMayInterruptTheWatchtower) {
    PlayBefore({"collectionsTutorialPassed", "cltblVillageTutorialPassed"});
    MergeUpTo(8);
    FollowToTheEnd();
    EXPECT_TRUE(Progress().CollectionsTutorialPassed());
    // The album adds no stages of its own, so even when it cuts in the list must be the
    // watchtower's alone, unbroken and without repeats.
    EXPECT_EQ(Stages(), kWatchTowerStages);
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, TheThirtiethBrickLeadsToTheGarden) {
    PlayBefore({"villageTutorialPassed"});
    VillageProgress::Instance()->SetBuildingBlocks(29);
    // 29 bricks are not enough, and the thirtieth starts the guide.
    EXPECT_FALSE(IsBeingLed());
    VillageProgress::Instance()->SetBuildingBlocks(30);
    FollowToStage(35);

    // No brick has been spent, so it begins again.
    stages_.clear();
    Restart();
    FollowToTheEnd([this] { Fumble(); });
    // Only the beginning is compared, so stages that are reported after the village's last one do
    // not matter.
    EXPECT_EQ(Stages().mid(0, kVillageStages.size()), kVillageStages);
    EXPECT_TRUE(Progress().VillageTutorialPassed());
    ExpectFreePlay();
    player.Tap("VillageButtonImage");
    // On an ordinary visit after the walkthrough the camera must move freely again.
    EXPECT_FALSE(Scene::FindFirst<SplineSnapping>(player.Object("Village"))->blocked);
    EXPECT_TRUE(player.Controls().contains("VillageExitButton"));
}

TEST_F(LaterWalkthroughsTest, OnlyTheBirchOpensTheWayToTheWatchtower) {
    PlayBefore({"cltblVillageTutorialPassed"});
    MergeUpTo(8);
    FollowUntil([this] { return player.Sees("Spotlight"); });
    // Another kind of log arrives while the guide is waiting, and must not count as the birch.
    Game().Chest().AddItemToInventory(Item(Kind("oak_log")), 1);
    EXPECT_FALSE(Progress().CollectibleVillageTutorialPassed());

    FollowToTheEnd([this] { Fumble(); });
    EXPECT_EQ(Stages(), kWatchTowerStages);
    // The birch has been spent along the way and none is left over.
    EXPECT_EQ(Count("birch"), 0);
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, APlayerPastTheBirchIsGivenOne) {
    PlayBefore({"cltblVillageTutorialPassed"});
    // Already beyond level 8, whose merge starts this walkthrough in the other tests, so the
    // restart has to set it off instead.
    SetHighestRung(10);
    Restart();
    FollowToTheEnd();
    EXPECT_EQ(Stages(), kWatchTowerStages);
}

TEST_F(LaterWalkthroughsTest, AFullChestSkipsTheWatchtowerAndStillOpensTheTrail) {
    PlayBefore({"cltblVillageTutorialPassed"});
    player.Tap("VillageButtonImage");
    player.Tap("VillageExitButton");
    // Filled before the merge, so there is no room for the birch when the walkthrough would need
    // it.
    FillChest();
    MergeUpTo(8);
    FollowToTheEnd();
    EXPECT_TRUE(Progress().CollectibleVillageTutorialPassed());
    ExpectFreePlay();
    player.Tap("VillageButtonImage");
    // Skipping the walkthrough must not cost the player its result: the camera may still travel to
    // the far left end.
    EXPECT_EQ(Scene::FindFirst<SplineSnapping>(player.Object("Village"))->leftSplineEnd, SplineSnapping::FarLeftEnd());
}

TEST_F(LaterWalkthroughsTest, TheBirchMergedAwayEndsItsWalkthrough) {
    PlayBefore({"cltblVillageTutorialPassed"});
    MergeUpTo(8);
    // A second block of level 8, beside the one that `MergeUpTo` left in cell 2, 2.
    Place({2, 3}, 8);
    FollowUntil([this] { return player.Sees("Spotlight"); });
    // Merges the two, so the block that the guide is pointing at is gone before it has been used.
    DragBlock({2, 2}, {2, 3});
    FollowToTheEnd();
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, TheShopLendsTheCoinsForItsFirstBlock) {
    PlayBefore({"storeTutorialPassed"});
    MergeUpTo(7);
    FollowToTheEnd([this] { Fumble(); });
    EXPECT_EQ(Stages(), QList<int>({45, 46, 47}));
    // The field held only the merged block of level 7, so a single block of level 5 is the one
    // bought in the shop.
    EXPECT_EQ(std::ranges::count(Grid().Blocks(), 5, &BrickController::Level), 1);
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, ARefusedPurchaseReleasesTheGameWithoutThePass) {
    PlayBefore({"storeTutorialPassed"});
    MergeUpTo(7);
    // Takes every free cell, so that the block bought has nowhere to land.
    FillField(1);
    FollowToTheEnd();
    // The walkthrough stops at its first stage, and the flag below stays unset because nothing was
    // bought.
    EXPECT_EQ(Stages(), QList<int>({45}));
    EXPECT_FALSE(Progress().StoreTutorialPassed());
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, TheVillageMayInterruptTheShop) {
    PlayBefore({"storeTutorialPassed", "villageTutorialPassed"});
    VillageProgress::Instance()->SetBuildingBlocks(29);
    MergeUpTo(7);
    FollowToTheEnd();
    // The two walkthroughs may interleave, so only the presence of their stages is checked and not
    // the order.
    EXPECT_THAT(Stages(), IsSupersetOf({31, 43, 45, 46, 47}));
    ExpectFreePlay();
}

TEST_F(LaterWalkthroughsTest, TheFirstRefillIsAGift) {
    SetRemoteConfig(R"({"energy_enabled":true,"energy_start_point":0,"first_energy_add_mode":0})");
    PlayBefore({});
    EnergyController::Instance()->SetEnergy(0);
    player.Tap("TapButton");
    player.Wait(0.5);
    // The gift is the only thing that can be tapped, so the player cannot leave the popup without
    // taking it.
    EXPECT_EQ(player.Controls(), QStringList{"BuyEnergy"});
    EXPECT_EQ(player.Text("BuyEnergy"), "Get gift");
    FollowToTheEnd();
    EXPECT_EQ(EnergyController::Instance()->Energy(), EnergyController::MaxEnergy());

    // The second time the energy runs out, the guide stays away.
    EnergyController::Instance()->SetEnergy(0);
    player.Tap("TapButton");
    EXPECT_FALSE(IsBeingLed());
}

// One starting state and its expected end. A null `worn` means an empty hand, and a null `stored`
// means that the chest must hold neither sword.
struct CoalCase {
    const char* worn;
    bool fullChest;
    const char* wornAfter;
    const char* stored;
};

// Found by GoogleTest through the type's namespace, so a failing case is described in words and
// not as raw bytes.
void PrintTo(const CoalCase& test, std::ostream* out) {
    *out << "then wears " << test.wornAfter << " and stores " << (test.stored ? test.stored : "nothing");
}

class CoalGiftTest : public LaterWalkthroughsTest, public testing::WithParamInterface<CoalCase> {};

TEST_P(CoalGiftTest, TheBetterWeaponIsWornAndNoWornOneIsLost) {
    const CoalCase& test = GetParam();
    PlayBefore({});
    EquipSlot* hand = CharacterManager::GetItemSlot(ItemSO::Type::Weapon);
    hand->SetItemInSlot(test.worn ? Item(Kind(test.worn)) : Item(), 1);
    hand->Equip(false);
    // Filled only after the hand is set, and before the merge that starts the gift.
    if (test.fullChest)
        FillChest();
    MergeUpTo(3);
    FollowUntil([this] { return player.Sees("CoalTutorialPopup"); });
    FollowToTheEnd();

    const Item& worn = hand->currentItem;
    EXPECT_EQ(worn.itemSO, Kind(test.wornAfter));
    EXPECT_FALSE(worn.enchantment || worn.potionBonus || worn.potionBonusValue != 0) << "a plain one";
    // Both kinds are added up, so a sword that was stored twice, or stored when none should be, is
    // caught as well.
    EXPECT_EQ(Count("wooden_sword") + Count("stone_sword"), test.stored ? 1 : 0);
    if (test.stored) {
        EXPECT_EQ(Count(test.stored), 1);
    }
}

// A replaced sword needs a slot. With the chest full, the wooden sword therefore stays in the
// hand, while a bare hand can take the stone one without any room.
INSTANTIATE_TEST_SUITE_P(Weapons, CoalGiftTest,
                         testing::Values(CoalCase{nullptr, true, "stone_sword", nullptr},
                                         CoalCase{"wooden_sword", false, "stone_sword", "wooden_sword"},
                                         CoalCase{"wooden_sword", true, "wooden_sword", nullptr},
                                         CoalCase{"stone_sword", false, "stone_sword", "stone_sword"}),
                         [](const auto& info) {
                             // Names each case by its start, such as "wooden_sword_full_chest".
                             // GoogleTest needs these names to be unique, so a new case must
                             // differ in weapon or chest.
                             return std::string(info.param.worn ? info.param.worn : "bare_hands") +
                                    (info.param.fullChest ? "_full_chest" : "_roomy_chest");
                         });

} // namespace
