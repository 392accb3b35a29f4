/*
 * Checks the workbench from the first log to the unlocking of another station, and the recipe
 * hints that go with it. Some tests drag items as a player would; others fill the grid directly
 * with Lay and call Craft and ClearGrid themselves. Crafting turns a preview into a result that
 * can be taken, and closing the popup or clearing the grid sends what is left to the chest.
 */
#include "ItemsTest.h"
#include "core/progress/UserProgress.h"
#include "field/stats/PlayerStats.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/hints/RecipePanel.h"
#include "items/workbench/CraftingMenuGrid.h"
#include "items/workbench/RecipeGrid.h"
#include "quests/story/StoryQuest.h"
#include "quests/tasks/Quest.h"

#include <QQuickWindow>

class WorkbenchTest : public ItemsTest {
protected:
    // Set in the constructor because that runs before SetUp. The test of the locked oven needs a
    // game in which it is not yet built.
    WorkbenchTest() { stationsBuilt = false; }

    static CraftingMenuGrid& Bench() { return *CraftingMenuGrid::Instance(); }

    // Writes every cell, empty ones too, so nothing of an earlier pattern remains. The recipe must
    // list as many items as the grid has cells, and CheckRecipes then matches the finished
    // pattern.
    static void Lay(const Recipe* recipe) {
        for (int cell = 0; cell < Bench().Inputs().size(); ++cell)
            Bench().Inputs()[cell]->SetItemInSlot(Item(recipe->GetItems()[cell]), 1);
        Bench().CheckRecipes();
    }
    static void Lay(const QString& name) { Lay(Assets::Load<RecipeGrid>("Recipes/" + name)); }
};

TEST_F(WorkbenchTest, ALogInTheMiddleBecomesPlanks) {
    // The preview of a new item, awaited below, comes only for an item not seen before.
    UserProgress::Current()->seenItems.removeAll("plank");
    Put(0, "oak_log", 2);
    player.Tap("WorkbenchButton");
    player.Wait(0.5);
    player.Drag("ChestSlot0", "GridSlot0");
    EXPECT_EQ(In("ResultSlot"), "");
    player.Drag("GridSlot0", "GridSlot4");
    EXPECT_EQ(In("ResultSlot"), "plank 4");
    EXPECT_FALSE(player.Object("ResultSlot/Sparks")->property("playing").toBool()) << "a preview is nothing to cheer";
    player.Drag("ResultSlot", "ChestSlot3");
    EXPECT_EQ(Count("plank"), 0) << "a preview cannot be taken";

    player.Tap("CraftButton");
    player.Until("NewItemPreview");
    player.Tap("DismissButton");
    player.Wait(0.5);
    player.Drag("ResultSlot", "ChestSlot3");
    EXPECT_EQ(InChest(3), "plank 4");
    // The first log went into the planks. The second makes only a preview, so closing the popup
    // returns the log and adds no planks to the four.
    player.Drag("ChestSlot0", "GridSlot4");
    Close("WorkbenchPopup");
    EXPECT_EQ(Count("oak_log"), 1);
    EXPECT_EQ(Count("plank"), 4);
}

TEST_F(WorkbenchTest, AStackCanBeDealtOutAsFastAsTheFingerMoves) {
    Put(0, "plank", 5);
    Open("WorkbenchPopup");
    const QPointF stack = player.Reach(player.Object("ChestSlot0"));
    // No wait stands between one release and the next press, so each drag has to be finished by
    // the time the next begins. Each one deals a single plank from the stack.
    for (const char* cell : {"GridSlot6", "GridSlot7", "GridSlot8"}) {
        player.Press(stack);
        player.MoveTo(player.Reach(player.Object(cell)));
        player.Release();
        EXPECT_EQ(In(cell), "plank 1");
    }
}

TEST_F(WorkbenchTest, AClickWithShiftSendsACellToTheChest) {
    Open("WorkbenchPopup");
    Lay("GR_Plank");
    QQuickItem* cell = player.Object("GridSlot4");
    const QPointF spot = player.Reach(cell);
    // The events are built by hand to carry the Shift modifier. A release names the left button as
    // its cause but no longer lists it among those held down.
    QMouseEvent press(QEvent::MouseButtonPress, spot, spot, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, spot, spot, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(cell->window(), &press);
    QCoreApplication::sendEvent(cell->window(), &release);
    player.Wait(0.5);
    EXPECT_EQ(InChest(0), "oak_log 1");
    EXPECT_EQ(In("GridSlot4"), "");
    EXPECT_EQ(In("ResultSlot"), "");
}

TEST_F(WorkbenchTest, NoRecipeHidesAnother) {
    for (const Recipe* recipe : std::as_const(Bench().recipes)) {
        Lay(recipe);
        // Were two patterns to match the same grid, the one found first would stand here in place
        // of the recipe laid.
        EXPECT_EQ(Bench().currentRecipe, recipe) << recipe->name.toStdString();
    }
}

TEST_F(WorkbenchTest, AnUpgradeKeepsTheEnchantmentOfItsCore) {
    Lay("GR_Cobalt_Sword");
    // Replaces the plain sword that Lay put in the middle. The match made by Lay still holds, so
    // Craft can follow at once.
    Bench().Inputs()[4]->SetItemInSlot(Enchanted("gold_sword", "bite"), 1);
    Bench().Craft();
    Bench().ClearGrid();
    EXPECT_EQ(InChest(0), "cobalt_sword 1 bite");
    EXPECT_EQ(InChest(1), "");
}

TEST_F(WorkbenchTest, AWeaponJustMadeIsWornOnceDraggedOntoItsSlot) {
    for (const char* recipe : {"GR_Wooden_Sword", "GR_Cobalt_Sword"}) {
        Open("WorkbenchPopup");
        Lay(recipe);
        player.Tap("CraftButton");
        player.Drag("ResultSlot", "ChestSlot0");
        Close("WorkbenchPopup");
        // InChest gives a name and an amount, such as "cobalt_sword 1", and the first word is the
        // name.
        const ItemSO* made = Kind(InChest(0).section(' ', 0, 0));
        Open("InventoryPopup");
        player.Drag("ChestSlot0", "WeaponSlot");
        EXPECT_EQ(Stats().RawDamage(), static_cast<int>(made->bonuses.value(0).value)) << recipe;
        ASSERT_EQ(Progress().GetAllEquipInventory().size(), 1) << recipe;
        EXPECT_EQ(Progress().GetAllEquipInventory()[0].name, made->name) << recipe;
        player.Drag("WeaponSlot", "ChestSlot0");
        Close("InventoryPopup");
        Chest().RemoveAll();
    }
}

TEST_F(WorkbenchTest, AResultWaitsForRoomEvenAcrossARestart) {
    Put(0, "oak_log", 3);
    FillChest();
    Open("WorkbenchPopup");
    // The first round turns a log into planks that find no room in the chest. They block the
    // second craft, so its log stays in the cell and one remains in the chest; after the restart
    // both logs are counted there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.Drag("ChestSlot0", "GridSlot4");
        player.Tap("CraftButton");
    }
    EXPECT_EQ(In("GridSlot4"), "oak_log 1");
    Restart();
    EXPECT_EQ(Count("oak_log"), 2);
    Chest().RemoveItemFromInventory(Kind("Arrow"), 64);
    Open("WorkbenchPopup");
    EXPECT_EQ(Count("plank"), 4);
}

TEST_F(WorkbenchTest, GhostsStayUntilTheGridContradictsThem) {
    Put(0, "plank", 5);
    Open("WorkbenchPopup");
    player.Tap("RecipesButton");
    player.Wait(1);
    player.Tap("GR_Wooden_Sword");
    player.Wait(0.5);
    // A plank belongs in cell 1, so the stick's ghost in cell 7 stays. A plank in cell 7
    // contradicts that stick, and then the ghost in cell 4 goes as well.
    player.Drag("ChestSlot0", "GridSlot1");
    EXPECT_EQ(Bench().Inputs()[7]->HelperImage(), Kind("stick")->itemSprite);
    player.Drag("ChestSlot0", "GridSlot7");
    EXPECT_EQ(Bench().Inputs()[4]->HelperImage(), "");
}

TEST_F(WorkbenchTest, AStationIsLockedUntilCraftedAndIsCraftedOnce) {
    player.Tap("OvenButton");
    EXPECT_TRUE(player.Sees("NeedUnlockPopup"));
    player.Wait(3.1);
    EXPECT_FALSE(player.Sees("NeedUnlockPopup"));
    EXPECT_FALSE(player.Sees("OvenPopup"));

    // The second craft must do nothing: the event is sent once, and the three stones laid the
    // second time come back when the grid is cleared.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Lay("GR_OvenButton");
        Bench().Craft();
    }
    EXPECT_EQ(player.Events().filter("Furnace_Create").size(), 1);
    Bench().ClearGrid();
    EXPECT_EQ(Count("stone"), 3);
    EXPECT_EQ(Count("OvenButton"), 0);
    Restart();
    player.Tap("OvenButton");
    EXPECT_TRUE(player.Sees("OvenPopup"));
}

TEST_F(WorkbenchTest, AFurnaceHintShowsItsTwoFuelsInTurn) {
    Quest quest;
    quest.Id = "ingot";
    quest.Type = QuestType::Bake;
    quest.Recipe.Resources.resize(9);
    quest.Recipe.Resources[1] = {1, "blocks/iron_ore"};
    quest.Recipe.Resources[7] = {1, "blocks/coal"};
    quest.Recipe.Resources[8] = {3, "blocks/peat"};
    RecipePanel::Instance()->ShowPanel(&quest);
    EXPECT_TRUE(Sent("questsHintRequested"));
    player.Wait(1);
    // The looks fall at 1, 3 and 5 seconds, between the changes of fuel: coal, peat, then coal
    // again. A single piece shows no count, so coal reads as empty and peat as "x3".
    for (const char* count : {"", "x3", ""}) {
        EXPECT_EQ(player.Text("Fuel Slot"), count);
        player.Wait(2);
    }
    Close("RecipeHintPopup");
    EXPECT_FALSE(player.Sees("RecipeHintPopup"));
}

TEST_F(WorkbenchTest, AStoryHintShowsTheStationOfItsRecipe) {
    // Each quest sets just one of its two recipes, and that decides which station's content the
    // panel shows.
    StoryQuest planks;
    planks.CraftRecipe = Assets::Load<RecipeGrid>("Recipes/GR_Plank");
    RecipePanel::Instance()->ShowPanel(&planks);
    player.Wait(0.5);
    EXPECT_EQ(player.Text("CraftingContent/Result Slot"), "4");
    EXPECT_FALSE(player.Sees("MeltingContent"));
    Close("RecipeHintPopup");

    StoryQuest ingots;
    ingots.MeltRecipe = Assets::Load<MeltRecipeGrid>("Recipes/Melting/MR_Iron_Ingot");
    RecipePanel::Instance()->ShowPanel(&ingots);
    player.Wait(0.5);
    EXPECT_EQ(player.Object("Fuel Slot")->property("sprite"), "blocks/coal");
    EXPECT_EQ(player.Text("MeltingContent/Result Slot"), "2");
    EXPECT_FALSE(player.Sees("CraftingContent"));
    Close("RecipeHintPopup");
}
