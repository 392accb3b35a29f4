/*
 * Plays the construction of village buildings through their buttons and checks what the screen
 * shows against the state behind it. The tests set costs, bonuses and saved counts on the objects
 * that the game itself reads, then hold or press BuildButton. Bricks leave
 * Village().BuildingBlocks() as they enter a building, so both sides of the account can be
 * followed. A Restart or Kill on the way tells what was stored from what was merely in memory.
 */
#include "VillageTest.h"
#include "core/progress/UserProgress.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "field/GameController.h"
#include "field/stats/PlayerStats.h"
#include "tutorials/WalkthroughFlags.h"
#include "village/VillageGameState.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusController.h"
#include "village/buildings/BuildingBehaviour.h"
#include "village/construction/BuildEndedEventController.h"

using testing::ElementsAre;

using ConstructionTest = VillageTest;

TEST_F(ConstructionTest, AGardenIsBuiltByHoldingAndKeepsItsBricksOverARestart) {
    Village().SetBuildingBlocks(35);
    Visit("1st Garden");
    Press("GardenButton");
    player.Hold("BuildButton", 0.8);
    player.Wait(2);
    EXPECT_EQ(player.Text("BricksBar"), "3/30");

    // Of the 35 bricks 3 went into the garden, so 32 are left. The second hold needs only the
    // missing 27 and leaves 5, while BricksSpendTotal reaches 30 because it counts the bricks of
    // both sessions.
    Restart();
    EXPECT_EQ(Village().BuildingBlocks(), 32);
    QString celebrated;
    BuildEndedEventController::OnBuildEnded.Add(&Village(), [&](int, const QString& name) { celebrated = name; });
    Visit("1st Garden");
    Press("GardenButton");
    player.Hold("BuildButton", 6);
    EXPECT_EQ(Village().BuildingBlocks(), 5);
    EXPECT_EQ(UserProgress::Current()->BricksSpendTotal(), 30);
    EXPECT_TRUE(Logged("Built: 1stGarden, 1"));
    EXPECT_EQ(EventsText().count("villageBuildingConstructed"), 1);

    Press("BuiltWindow/OkButton");
    EXPECT_EQ(celebrated, "1st Garden LVL 1");
    // The next level asks for 60 with 5 bricks in stock: the hold puts in all 5 before it fails,
    // instead of refusing at the start.
    Press("UpgradeButton");
    player.Hold("BuildButton", 3);
    EXPECT_EQ(player.Text("BricksBar"), "5/60");
    EXPECT_TRUE(Logged("Not enough bricks for building"));
}

TEST_F(ConstructionTest, ALongHoldRacesUpToItsTopSpeed) {
    // A cost and a stock far above what the hold can use keep the building from finishing, and the
    // bricks from running out, while the rate is measured.
    Level("Miner Lvl 1").buildingCost = 5000;
    Village().SetBuildingBlocks(5000);
    Visit("Miner");
    Press("Miner Button");
    player.Press(player.Reach(player.Object("BuildButton")));
    player.Wait(5);
    EXPECT_NEAR(Level("Miner Lvl 1").CurrentBricksAmount(), 36, 3);
    // Twelve more seconds bring the hold to its top speed, so that the next second measures a
    // steady rate and not a part of the climb. At two frames a brick, 30 bricks make 60 frames.
    player.Wait(12);
    const int before = Village().BuildingBlocks();
    player.Wait(1);
    // A fiftieth of a second takes two frames.
    EXPECT_NEAR(before - Village().BuildingBlocks(), 30, 1);
    player.Release();
}

TEST_F(ConstructionTest, AnEmeraldBuildingCostsWhatItShowsWhateverTheSkin) {
    BuildingInfo& hall = Level("Townhall Level 1");
    hall.requiresEmeralds = true;
    hall.buildingCost = 100;
    // The bonus must leave a price in emeralds alone. If it applied, 75 would be enough and the 99
    // below would already pay.
    Village().SetBuildingCostBonus(0.25F);
    Village().SetEmeralds(99);
    Visit("Townhall");
    Press("Townhall Button");
    EXPECT_TRUE(player.Text("BuildButton").contains("100"));
    Press("BuildButton");
    EXPECT_THAT(TakeToasts(), ElementsAre(Localization::Translate("Village.NeedEmeralds")));

    Village().SetEmeralds(100);
    // A press during the tutorial builds nothing even with the full price at hand. That the next
    // press can still pay the 100 shows that this one took nothing.
    VillageTutorialInProgress.SetValue(true);
    Press("BuildButton");
    EXPECT_FALSE(hall.IsBuilt());
    VillageTutorialInProgress.SetValue(false);
    Press("BuildButton");
    EXPECT_TRUE(player.Sees("BuiltWindow"));

    // The kill comes while BuiltWindow is still open, so the building and its payment must be
    // stored by then and cannot wait for the window to close.
    player.Kill();
    Play();
    EXPECT_TRUE(Level("Townhall Level 1").IsBuilt());
    EXPECT_EQ(Village().Emeralds(), 0);
}

TEST_F(ConstructionTest, ADiscountRoundsByItsRoadAndFinishesWhatNowHasEnough) {
    BuildingInfo& garden = Level("1st Garden LVL 1");
    BuildingInfo& farm = Level("1st Farm LVL 1");
    farm.buildingCost = 50;
    // The garden costs 30, and a quarter off makes 22.5. It has to become 22, as 23 would leave
    // the garden one brick short. The farm's 37.5 becomes 38, so a half goes to the even
    // neighbour. Setting the bonus is enough to finish the garden, with no brick added.
    garden.buildingState.bricksLoaded = 22;
    Village().SetBuildingCostBonus(0.25F);
    EXPECT_TRUE(garden.IsBuilt());
    EXPECT_EQ(farm.RequiredBricksAmount(), 38);
    farm.ignoreCostModifiers = true;
    EXPECT_EQ(farm.RequiredBricksAmount(), 50);
    // Without a modifier the cost takes another road: the quarter still comes off although
    // ignoreCostModifiers is set, and 37.5 is cut to 37 instead of rounded.
    VillageGameState::SetBuildingCostModifier(nullptr);
    EXPECT_EQ(farm.RequiredBricksAmount(), 37);
}

TEST_F(ConstructionTest, AStageTakesBlocksAndBricksByTurns) {
    CollectibleBuildingInfo& tower = Stage("WatchTower Lvl 0");
    tower.resourcesCost = 3;
    tower.buildingBlocksCost = 3;
    QString order;
    tower.onResourcesProgressEvent.Add(&Village(), [&] { order += 'R'; });
    tower.onBricksProgressEvent.Add(&Village(), [&] { order += 'b'; });
    SetHighestRung(8);
    Village().SetBuildingBlocks(10);
    // The stage asks for 3 blocks and 3 bricks, but the chest holds only 2 birches. After two full
    // turns the third block is missing, and the last brick still goes in alone, which gives RbRbb.
    // The toast then names the missing block.
    PutInChest("birch", 2);
    Visit("WatchTower");
    Press("WatchTower");
    player.Hold("BuildButton", 4);
    EXPECT_EQ(order, "RbRbb");
    EXPECT_TRUE(TakeToasts().value(0).contains(R"(<sprite="BlocksAsset" name="8">)"));

    // One birch completes the stage, so 4 of the 5 stay in the chest.
    PutInChest("birch", 5);
    player.Hold("BuildButton", 1);
    EXPECT_EQ(Count("birch"), 4);
    EXPECT_EQ(VillageBonusController::Instance()->CollectibleBlockBonus, 1);
    // The next stage waits for a higher block.
    Press("CollectibleBuiltWindow/OkButton");
    EXPECT_FALSE(player.Sees("CollectibleBuildingPopup"));
    Press("InformationalPopup/OkButton");

    Restart();
    EXPECT_EQ(VillageBonusController::Instance()->CollectibleBlockBonus, 1);
    SetHighestRung(89);
    Visit("WatchTower");
    Press("WatchTower");
    EXPECT_EQ(player.Text("ResourcesBar"), "0/1");
}

TEST_F(ConstructionTest, ALockedLandmarkNamesItsBlockEvenIfItTakesNone) {
    CollectibleBuildingInfo& tower = Stage("WatchTower Lvl 0");
    // The block moves from neededResource to availAtResource and leaves null behind, so the popup
    // can take the name only from availAtResource.
    tower.availAtResource = std::exchange(tower.neededResource, nullptr);
    tower.resourcesCost = 0;
    Visit("WatchTower");
    Press("WatchTower");
    EXPECT_TRUE(player.Text("NeedToAchievePopup").contains("Birch"));
}

TEST_F(ConstructionTest, AnIslandIsBoughtThenBridgedThenBuiltOn) {
    Visit("Mansion");
    EXPECT_FALSE(player.Sees("Mansion"));
    SetRemoteConfig(R"({"premium_strctr": true})");
    Restart();
    Visit("Mansion");
    Press("Mansion Button");
    Press("IslandOfferPopup/CloseButton");

    UserProgress::Current()->OnItemPurchased("gc_island", false);
    // The same button leads to a different popup at each step: the island offer before the
    // purchase, the bridge after it, and the Mansion once the bridge stands.
    Press("Mansion Button");
    EXPECT_EQ(player.Object("BuildingPopup")->property("building"), "GC Bridge");
    Press("BuildingPopup/CloseButton");

    Level("GC Bridge Level 1").SetIsBuilt(true);
    Press("Mansion Button");
    EXPECT_EQ(player.Object("BuildingPopup")->property("building"), "Mansion");
    // The Mansion is merely opened here, so the one building counted is the bridge.
    EXPECT_EQ(Village().PremiumBuildingsCount(), 1);
}

TEST_F(ConstructionTest, AResetTakesBackWhatPlainBuildingsGaveAndTheyCanGiveItAgain) {
    // Read before anything is built, as the text that the reset must bring back.
    const QString bareHands = Game().Stats().property("damageText").toString();
    for (const char* name : {"Swordsmans House Level 1", "Swordsmans House Level 2", "Warehouse Level 1",
                             "Townhall Level 1", "Wizards House Level 1"})
        Level(name).SetIsBuilt(true);
    Stage("Mill Lvl 0").SetIsBuilt(true);
    Stage("Ruins Lvl 2").SetIsBuilt(true);
    Restart();
    const VillageBonusController& bonuses = *VillageBonusController::Instance();
    EXPECT_EQ(Game().Stats().Damage(), 15);
    EXPECT_EQ(VillageGameState::Instance()->MaxGoodsAmount(), 90);
    // This button and the bonuses reference are used again after the Reload, so the test relies on
    // a Reload keeping both objects, where a Restart would need them fetched anew.
    auto* contracts = qobject_cast<Button*>(player.Object("ContractsButton"));
    EXPECT_TRUE(contracts->CanPress());

    UserProgress::Current()->ClearState();
    Game().Reload();
    EXPECT_EQ(Game().Stats().property("damageText"), bareHands);
    EXPECT_EQ(bonuses.PassiveTapDelay, -1);
    // The stages of collectible buildings keep their bonus through the reset; only what the plain
    // buildings gave is taken back.
    EXPECT_EQ(bonuses.CollectibleBlockBonus, 4);
    EXPECT_EQ(VillageGameState::Instance()->MaxGoodsAmount(), 50);
    EXPECT_FALSE(contracts->CanPress());

    // Takes out the events reported so far, so that the count below covers the Townhall alone.
    player.Events();
    Level("Townhall Level 1").SetIsBuilt(true);
    EXPECT_TRUE(contracts->CanPress());
    EXPECT_EQ(EventsText().count("villageBuildingConstructed"), 1);
}

// Entering the village shows every building again: one that did not change while the player was away tells its
// bindings nothing, and one that did shows its new bricks.
TEST_F(ConstructionTest, EnteringAgainRefreshesOnlyTheBuildingsThatChangedMeanwhile) {
    Village().SetBuildingBlocks(35);
    Visit("1st Garden");
    Press("GardenButton");
    player.Hold("BuildButton", 0.8);
    player.Wait(2);
    Press("CloseButton");
    const QList<BuildingBehaviour*> sites = Scene::FindAll<BuildingBehaviour>(player.Find("Village"));
    // An empty or short list would let the loops below pass without checking much.
    ASSERT_GT(sites.size(), 10);
    Press("VillageExitButton");

    QList<int> told(sites.size());
    // Declared after told and so destroyed before it: the connections end while the counters they
    // write to still exist.
    const QObject listening;
    for (qsizetype index = 0; index < sites.size(); ++index)
        QObject::connect(sites[index], &Behaviour::changed, &listening, [&told, index] { ++told[index]; });
    // Added straight to the building while the village is closed, as the fourth brick after the 3
    // from the hold.
    Level("1st Garden LVL 1").AddBrick();
    Visit("1st Garden");

    for (qsizetype index = 0; index < sites.size(); ++index) {
        const QString name = sites[index]->property("building").toString();
        EXPECT_EQ(told[index], name == "1st Garden" ? 1 : 0) << name.toStdString();
    }
    Press("GardenButton");
    EXPECT_EQ(player.Text("BricksBar"), "4/30");
}

// Counts that the game never writes, as a damaged save or another build of the data may hold them: a building takes no
// more than its stage asks, and a refund gives back no more than it could have held.
TEST_F(ConstructionTest, ABuildingSavedBeyondItsStageTakesAndGivesBackOnlyWhatTheStageAsks) {
    RestartWith(R"({"premium_strctr": true})");
    // Each record is broken in its own way: counts below zero, the least int, the greatest int,
    // and a name the game does not know. The Mansion counts as built despite its false flag,
    // because its bricks reach the cost.
    Progress().SetCollectibleBuildingState("WatchTower Lvl 0", false, -1, -1);
    Progress().SetBuildingState("1st Garden LVL 1", false, std::numeric_limits<int>::min());
    Progress().SetBuildingState("Mansion Level 1", false, std::numeric_limits<int>::max());
    Progress().SetBuildingState("Demolished Mill Lvl 3", true, 7);
    Restart();
    EXPECT_TRUE(Logged("The saved blocks of WatchTower Lvl 0 -1 is outside 0 to 1, and 0 stands for it"));
    EXPECT_TRUE(Logged("The saved building Demolished Mill Lvl 3 is not in the game, and is left out"));
    EXPECT_TRUE(Level("Mansion Level 1").IsBuilt());

    SetHighestRung(8);
    PutInChest("birch", 3);
    Village().SetBuildingBlocks(100);
    Visit("WatchTower");
    Press("WatchTower");
    EXPECT_EQ(player.Text("ResourcesBar"), "0/1");
    EXPECT_EQ(player.Text("BricksBar"), "0/30");
    player.Hold("BuildButton", 12);
    EXPECT_TRUE(Stage("WatchTower Lvl 0").IsBuilt());
    EXPECT_EQ(Count("birch"), 2);
    EXPECT_EQ(Village().BuildingBlocks(), 70);
    Press("CollectibleBuiltWindow/OkButton");
    Press("InformationalPopup/OkButton");

    Visit("1st Garden");
    Press("GardenButton");
    EXPECT_EQ(player.Text("BricksBar"), "0/30");
    player.Hold("BuildButton", 7);
    EXPECT_TRUE(Level("1st Garden LVL 1").IsBuilt());
    EXPECT_EQ(Village().BuildingBlocks(), 40);

    RestartWith(R"({"premium_strctr_force_off": true})");
    // The Mansion is withdrawn and pays back 240 bricks, not the saved maximum, which would
    // overflow when added to the 40 in stock.
    EXPECT_EQ(Village().BuildingBlocks(), 40 + 240);
    EXPECT_TRUE(player.Get("UserProgress")->contains(R"({"name":"Demolished Mill Lvl 3","isBuilt":true,"bricks":7})"));
}
