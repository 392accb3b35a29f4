/*
 * Runs furnace and brewing jobs from loading to taking the output, and moves the clock by waiting,
 * going away or restarting. LoadFurnace and LoadStand leave the popup open with the inputs laid
 * but the job not started, so each test picks its own start. The results are then looked for in
 * the result slot, the chest or the saved progress, depending on where the job should have left
 * them.
 */
#include "ItemsTest.h"
#include "core/progress/UserProgress.h"
#include "field/GameController.h"
#include "field/stats/PlayerStats.h"
#include "items/brewing/BrewingMenu.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "quests/tasks/QuestController.h"
#include "store/offers/OffersState.h"
#include "support/Videos.h"

class JobsTest : public ItemsTest {
protected:
    // Two minutes for two ingots.
    void LoadFurnace() {
        // A drag lays one of the three, so two of each stay in chest slots 0 and 1 for a second
        // load. One ore gives both ingots.
        Put(0, "iron_ore", 3);
        Put(1, "coal", 3);
        Open("OvenPopup");
        player.Drag("ChestSlot0", "ResourceSlot");
        player.Drag("ChestSlot1", "FuelSlot");
    }

    // Three minutes for one potion.
    void LoadStand(int amount) {
        Open("BrewingStandPopup");
        int slot = 0;
        for (const auto& [item, input] : {std::pair{"ember_dust", "FuelSlot"},
                                          {"mossy_rag", "LeftSlot"},
                                          {"bottle", "CenterSlot"},
                                          {"old_bone", "RightSlot"}}) {
            // Each ingredient is put in its own chest slot just before its drag, and overwrites
            // whatever that slot held. With an amount of 1 the drag leaves the slot empty.
            Put(slot, item, amount);
            player.Drag(Format("ChestSlot{0}", slot++), input);
        }
    }
};

TEST_F(JobsTest, AMeltGoesOnAcrossARestartAndItsIngotsFinishTheirTask) {
    // A quarter off the 120 seconds leaves 90, which the timer shows as 1:29 once it has started.
    Game().Stats().ReduceMeltingPercentage = 0.25F;
    LoadFurnace();
    player.Tap("MeltButton");
    EXPECT_EQ(player.Text("JobTimer"), "00:01:29");
    // The fuel of a running melt cannot be taken out.
    player.Drag("FuelSlot", "ChestSlot5");
    EXPECT_EQ(In("FuelSlot"), "coal 1");

    player.Kill();
    Play();
    EXPECT_TRUE(player.Sees("OvenFlame"));
    // The 90 seconds pass while the game is closed, so the melt has to be found finished on
    // loading.
    Restart(90);
    EXPECT_FALSE(player.Sees("OvenFlame"));
    // The second restart checks that a finished output is saved too, before anyone takes it.
    player.Kill();
    Play();
    Open("OvenPopup");
    player.Drag("ResultSlot", "ChestSlot5");
    EXPECT_EQ(InChest(5), "Iron Ingot 2");
    // Taking the output is an ordinary drag, which tells the log nothing.
    EXPECT_FALSE(Logged("!!!"));
    EXPECT_EQ(Count("iron_ore"), 2);
    // Once taken, the output must be gone from the progress, or the next start would bring it
    // back.
    EXPECT_EQ(UserProgress::Current()->MeltedItem().count, 0);
    EXPECT_TRUE(QuestController::Instance()->questsById["Iron Ingot"]->IsFinished());
}

TEST_F(JobsTest, SwappingAnInputKeepsTheOldOne) {
    Put(0, "iron_ore");
    Open("OvenPopup");
    // Ore is not fuel, so it stays in the chest.
    player.Drag("ChestSlot0", "FuelSlot");
    EXPECT_EQ(In("FuelSlot"), "");
    player.Drag("ChestSlot0", "ResourceSlot");
    Put(0, "copper_ore", 2);
    // One copper ore goes in and the other keeps chest slot 0, so the iron goes to the next free
    // slot, 1.
    player.Drag("ChestSlot0", "ResourceSlot");
    EXPECT_EQ(In("ResourceSlot"), "copper_ore 1");
    EXPECT_EQ(InChest(0), "copper_ore 1");
    EXPECT_EQ(InChest(1), "iron_ore 1");
}

// The furnace sends the one it held back to the chest, to the stack of its kind; the stand gives it in exchange for a
// last one, and sends it to the chest only from a stack.
TEST_F(JobsTest, AnInputThatGivesWayGoesWhereItsStationSends) {
    struct Case {
        const char* popup;
        const char* input;
        const char* held;
        const char* dragged;
        int amount;
        bool fullChest;
        QString inputAfter;
        QString sourceAfter;
        QString stackAfter;
    };
    // A stack of 5 waits in chest slot 3 and grows to 6 when the held one is sent back. With a
    // full chest that stack is at its limit of 64, so the furnace refuses the drag. The stand can
    // still exchange a single one, because it goes to the slot the dragged one left.
    for (const Case& drag : {
             Case{"OvenPopup", "ResourceSlot", "iron_ore", "copper_ore", 1, false, "copper_ore 1", "", "iron_ore 6"},
             Case{"OvenPopup", "ResourceSlot", "iron_ore", "copper_ore", 2, false, "copper_ore 1", "copper_ore 1",
                  "iron_ore 6"},
             Case{"OvenPopup", "FuelSlot", "coal", "peat", 1, true, "coal 1", "peat 1", "coal 64"},
             Case{"BrewingStandPopup", "LeftSlot", "mossy_rag", "old_bone", 1, false, "old_bone 1", "mossy_rag 1",
                  "mossy_rag 5"},
             Case{"BrewingStandPopup", "LeftSlot", "mossy_rag", "old_bone", 2, false, "old_bone 1", "old_bone 1",
                  "mossy_rag 6"},
             Case{"BrewingStandPopup", "LeftSlot", "mossy_rag", "old_bone", 1, true, "old_bone 1", "mossy_rag 1",
                  "mossy_rag 64"},
         }) {
        const std::string what =
            Format("{0} of {1} onto {2} in {3}", drag.amount, drag.dragged, drag.held, drag.popup).toStdString();
        Put(3, drag.held, drag.fullChest ? Kind(drag.held)->stackLimit : 5);
        Put(1, drag.held);
        Open(drag.popup);
        player.Drag("ChestSlot1", drag.input);
        Put(0, drag.dragged, drag.amount);
        // Filled last, so that the slot emptied by the first drag is taken as well and no room is
        // left.
        if (drag.fullChest)
            FillChest();

        player.Drag("ChestSlot0", drag.input);
        EXPECT_EQ(In(drag.input), drag.inputAfter) << what;
        EXPECT_EQ(InChest(0), drag.sourceAfter) << what;
        EXPECT_EQ(InChest(3), drag.stackAfter) << what;
        // Emptied by hand so that the input does not carry over into the next case.
        Scene::Component<InventorySlot>(player.Object(drag.input))->Clear();
        Close(drag.popup);
        Chest().RemoveAll();
    }
}

TEST_F(JobsTest, OutputWaitsForRoomAndHoldsUpTheNextMelt) {
    LoadFurnace();
    FillChest();
    player.Tap("MeltButton");
    // One second more than the melt needs.
    player.Away(121);
    // The chest is full, so the ingots stay in the result slot, and the second melt cannot start
    // while they lie there.
    player.Tap("ResultSlot");
    player.Drag("ChestSlot0", "ResourceSlot");
    player.Drag("ChestSlot1", "FuelSlot");
    player.Tap("MeltButton");
    EXPECT_FALSE(MeltingMenuGrid::Instance()->MeltingInProgress());
    Restart();
    // Takes away enough arrows to make room for the ingots.
    Chest().RemoveItemFromInventory(Kind("Arrow"), 64);
    Open("OvenPopup");
    player.Tap("ResultSlot");
    // Two and not four: the melt that was held up never ran.
    EXPECT_EQ(Count("Iron Ingot"), 2);
}

TEST_F(JobsTest, AVideoEndsAJobAndAddsOneOnlyToAMelt) {
    LoadFurnace();
    player.Tap("MeltButton");
    player.Tap("SpeedUpButton");
    WatchVideo(player);
    player.Wait(1);
    Close("OvenPopup");
    // Two ingots from the melt and one for the video. Closing the popup moved them to the chest.
    EXPECT_EQ(Count("Iron Ingot"), 3);

    LoadStand(1);
    player.Tap("BrewButton");
    EXPECT_EQ(player.Text("JobTimer"), "02:59");
    // While a brew runs, the same button offers the video.
    player.Tap("BrewButton");
    WatchVideo(player);
    player.Wait(1);
    player.Tap("ResultSlot");
    EXPECT_EQ(Count("wisdom_potion"), 1);
    EXPECT_EQ(Count("bottle"), 0);
}

TEST_F(JobsTest, TheImprovedFurnaceEndsTheRunningJobAndThenTakesSeconds) {
    LoadFurnace();
    player.Tap("MeltButton");
    OffersState::Instance()->SetFurnaceObtained(true);
    // One frame lets the open popup take in the change.
    player.Frame();
    EXPECT_FALSE(player.Sees("SpeedUpButton"));
    player.Drag("ChestSlot0", "ResourceSlot");
    player.Drag("ChestSlot1", "FuelSlot");
    player.Tap("MeltButton");
    player.Wait(5.1);
    Close("OvenPopup");
    // Two from the melt that was cut short and two from the quick one.
    EXPECT_EQ(Count("Iron Ingot"), 4);
}

TEST_F(JobsTest, TheImprovedStandEndsTheRunningBrewAndThenTakesSeconds) {
    LoadStand(1);
    player.Tap("BrewButton");
    OffersState::Instance()->SetBrewingObtained(true);
    player.Frame();
    Close("BrewingStandPopup");
    EXPECT_EQ(Count("wisdom_potion"), 1);

    Chest().RemoveAll();
    // The improvement must outlast a restart, so the second brew is started in a new session.
    Restart();
    LoadStand(1);
    player.Tap("BrewButton");
    EXPECT_EQ(player.Text("JobTimer"), "00:04");
    // A brew this short offers no button to speed it up.
    EXPECT_THAT(player.Controls(), testing::Not(testing::Contains("BrewButton")));
    player.Wait(5);
    EXPECT_EQ(In("ResultSlot"), "wisdom_potion 1");
}

TEST_F(JobsTest, IngredientsLeftOnTheStandDoNotBrewByThemselves) {
    LoadStand(1);
    // With no room in the chest, closing the popup leaves the ingredients on the stand.
    FillChest();
    Close("BrewingStandPopup");
    Open("BrewingStandPopup");
    EXPECT_FALSE(BrewingMenu::Instance()->resultSlot->HasResult());

    player.Tap("BrewButton");
    // 119 of the 180 seconds pass, so the brew is still running after the first restart. The next
    // 62 bring it to 181, just past its end.
    Restart(179 - 60);
    EXPECT_TRUE(BrewingMenu::Instance()->BrewingInProgress());
    Restart(62);
    EXPECT_EQ(UserProgress::Current()->BrewedItem().name, "wisdom_potion");
}
