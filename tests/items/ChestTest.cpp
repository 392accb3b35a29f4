/*
 * Exercises the chest through its slots: adding, removing, dragging, selling, withdrawing and
 * describing items, and loading them from a save. Most tests put stacks into slots, act through
 * the popup and compare each slot as text, made of item, amount and enchantment. A stack of planks
 * holds 64, which the sums rely on. Several tests kill the game straight after an action, to show
 * that it was saved at that moment.
 */
#include "ItemsTest.h"
#include "core/progress/UserProgress.h"
#include "field/GameController.h"
#include "items/description/ItemFacts.h"

using ChestTest = ItemsTest;

TEST_F(ChestTest, AddingTopsUpStacksBeforeEmptySlotsAndKeepsWhatFits) {
    Put(3, "plank", 60);
    const auto spread = Chest().AddItemToInventory(Item(Kind("plank")), 10);
    EXPECT_EQ(spread.left, 0);
    // The first 4 planks top up slot 3 and the other 6 go to slot 0. The slot returned is the
    // newly filled one, not the one topped up; it is -1 when nothing fits.
    EXPECT_EQ(spread.slot, 0);
    EXPECT_EQ(InChest(3), "plank 64");
    EXPECT_EQ(InChest(0), "plank 6");

    FillChest();
    QObject listener;
    int reported = -1;
    InventoryService::OnItemAdded.Add(&listener, [&](const Item&, int placed) { reported = placed; });
    // The chest is full, but slot 0 holds just 6 planks and takes 58 more, so 42 of the 100 are
    // left. Listeners hear the amount placed, not the amount asked for.
    EXPECT_EQ(Chest().AddItemToInventory(Item(Kind("plank")), 100).left, 42);
    EXPECT_EQ(reported, 58);
    EXPECT_EQ(Chest().AddItemToInventory(Item(Kind("stick")), 1).slot, -1);

    // Planks are taken from the lowest slot first: 64 from slot 0, which becomes empty, and 6 from
    // slot 3.
    Chest().RemoveItemFromInventory(Kind("plank"), 70);
    EXPECT_EQ(InChest(0), "");
    EXPECT_EQ(InChest(3), "plank 58");
}

TEST_F(ChestTest, DraggingMovesStacksAndExchanges) {
    struct Case {
        Item from;
        int fromAmount;
        Item to;
        int toAmount;
        QString fromAfter;
        QString toAfter;
    };
    const Item plank(Kind("plank"));
    const Item sword(Kind("iron_sword"));
    const Item enchanted = Enchanted("iron_sword", "bite");
    player.Tap("ChestButton");
    player.Wait(0.5);
    // A stack moves to an empty slot, tops up one of its kind (4 of the 10 fit beside 60) or
    // changes places with another kind. Two swords that differ only in enchantment do neither:
    // both stay, so the enchantment cannot be lost in a merge.
    for (const Case& drag : {
             Case{plank, 10, {}, 0, "", "plank 10"},
             Case{plank, 10, plank, 60, "plank 6", "plank 64"},
             Case{plank, 10, sword, 1, "iron_sword 1", "plank 10"},
             Case{sword, 1, enchanted, 1, "iron_sword 1", "iron_sword 1 bite"},
             Case{enchanted, 1, sword, 1, "iron_sword 1 bite", "iron_sword 1"},
         }) {
        Put(0, drag.from, drag.fromAmount);
        Put(7, drag.to, drag.toAmount);
        player.Drag("ChestSlot0", "ChestSlot7");
        EXPECT_EQ(InChest(0), drag.fromAfter);
        EXPECT_EQ(InChest(7), drag.toAfter);
    }
    // The figure is no chest slot, so the stack returns to where it was lifted.
    player.Drag("ChestSlot0", "Figure");
    EXPECT_EQ(InChest(0), "iron_sword 1 bite");
}

TEST_F(ChestTest, InArabicEachRowFillsFromTheRightAndDragsStillLand) {
    player.Quit();
    // Set before the game starts, so the popup is laid out from right to left from the outset.
    player.Launch().language = "ar";
    Play();
    Put(0, "plank", 10);
    Open("InventoryPopup");
    const auto left = [&](int slot) { return player.Object(Format("ChestSlot{0}", slot))->mapToScene({}).x(); };
    EXPECT_GT(left(0), left(1));
    EXPECT_GT(left(1), left(5));
    // Slots 0 and 6 share a column, so a row has six slots.
    EXPECT_DOUBLE_EQ(left(6), left(0)) << "the next row starts on the right again";
    player.Drag("ChestSlot0", "ChestSlot1");
    EXPECT_EQ(InChest(0), "");
    EXPECT_EQ(InChest(1), "plank 10");
}

TEST_F(ChestTest, WhatArrivesInMidDragDoesNotTakeTheLiftedSlot) {
    Put(0, "plank", 10);
    Open("InventoryPopup");
    // Pressed and not released, so the stack is in the hand while the sticks arrive. Slot 0 must
    // still count as taken, both for them and for the save made in mid-drag.
    player.Press(player.Reach(player.Object("ChestSlot0")));
    ASSERT_TRUE(player.Sees("Hand"));
    Chest().AddItemToInventory(Item(Kind("stick")), 2);
    Chest().SaveAtOnce();
    player.Frame();
    player.Kill();
    Play();
    EXPECT_EQ(InChest(0), "plank 10");
    EXPECT_EQ(InChest(1), "stick 2");
}

TEST_F(ChestTest, ATapDescribesAndALongPressDoesNot) {
    Put(0, "iron_sword");
    Open("InventoryPopup");
    player.Hold("ChestSlot0", 0.6);
    EXPECT_FALSE(player.Sees("ItemDescriptionPopup"));
    player.Tap("ChestSlot0");
    player.Wait(0.5);
    EXPECT_EQ(player.Text("critDamageStat"), "CRITICAL DAMAGE: 30");
    EXPECT_TRUE(player.Sees("EquipButton"));
    EXPECT_FALSE(player.Sees("WithdrawButton"));
}

// A tap only asks what the stack is, and its frame is spared the writing of the whole progress; a drag saves at once.
TEST_F(ChestTest, ATapThatDescribesSavesNothingAndADragSavesAtOnce) {
    Put(0, "iron_sword");
    Open("InventoryPopup");
    QObject listener;
    int urgentSaves = 0;
    UserProgress::Current()->ProgressUpdate.Add(&listener, [&](ProgressUpdatePriority priority) {
        // Only critical updates are counted, as these are the ones written at once.
        urgentSaves += priority == ProgressUpdatePriority::CRITICAL ? 1 : 0;
    });
    player.Tap("ChestSlot0");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("ItemDescriptionPopup"));
    EXPECT_EQ(urgentSaves, 0);

    Press("ItemDescriptionPopup/CloseButton");
    player.Drag("ChestSlot0", "ChestSlot7");
    EXPECT_EQ(InChest(7), "iron_sword 1");
    EXPECT_EQ(urgentSaves, 1);
    // A kill straight after the drag shows that the one save already held the new slot.
    player.Kill();
    Play();
    EXPECT_EQ(InChest(7), "iron_sword 1");
}

TEST_F(ChestTest, SellingPaysForOneAtATimeAndSurvivesACrash) {
    Put(0, "plank", 2);
    const quint64 price = Kind("plank")->sellPrice;
    Open("InventoryPopup");
    Use("ChestSlot0", "SellButton");
    player.Tap("ConfirmSellButton");
    EXPECT_EQ(InChest(0), "plank 1");
    EXPECT_TRUE(Sent("chestItemSold"));
    // The popup stays open after the first sale because a plank is left, and closes by itself
    // after the last.
    player.Tap("ConfirmSellButton");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("ItemDescriptionPopup"));
    player.Kill();
    Play();
    EXPECT_EQ(UserProgress::Current()->Coins(), 2 * price);
    EXPECT_EQ(Count("plank"), 0);
}

TEST_F(ChestTest, APriceIsWrittenInFullUnlikeTheCounters) {
    Put(0, "amber_resin");
    const QString price = ToText(Kind("amber_resin")->sellPrice);
    // Seven digits are long enough for a counter to shorten, so the comparisons below would notice
    // a short form.
    ASSERT_EQ(price.size(), 7);
    Open("InventoryPopup");
    Use("ChestSlot0", "SellButton");
    EXPECT_EQ(player.Text("sellStat"), "PRICE: " + price);
    EXPECT_EQ(player.Text("SellPrice"), price);
}

TEST_F(ChestTest, ABlockIsWithdrawnOnlyOntoAFreeCell) {
    Put(0, "oak_log", 3);
    Open("InventoryPopup");
    Use("ChestSlot0", "WithdrawButton");
    EXPECT_EQ(Count("oak_log"), 2);
    // The block must be in the field's save too, or a crash here would lose it from both the chest
    // and the field.
    EXPECT_THAT(player.Get(Game().GameId())->toStdString(), testing::HasSubstr(R"("level":1)"));
    // With no free cell the log has to stay in the chest, and the player is told.
    FillField(3);
    Use("ChestSlot0", "WithdrawButton");
    EXPECT_EQ(Count("oak_log"), 2);
    EXPECT_TRUE(player.Sees("NotificationPopup"));
}

TEST_F(ChestTest, OddRecordsOfASaveCostNothingElse) {
    // The plank holds slot 2 first, so the stick that claims it too moves to the first free slot,
    // 0. The sword's slot 900 does not exist, so it goes to slot 1 and sheds the unknown
    // enchantment. The unknown item is dropped without leaving a gap.
    UserProgress::Current()->ReplaceInventory({{"plank", 2, 5, {}, {}, 0},
                                               {"stick", 2, 4, {}, {}, 0},
                                               {"gone", 3, 1, {}, {}, 0},
                                               {"iron_sword", 900, 1, "gone", "gone", 0}});
    Chest().LoadInventory();
    EXPECT_EQ(InChest(0), "stick 4");
    EXPECT_EQ(InChest(1), "iron_sword 1");
    EXPECT_EQ(InChest(2), "plank 5");
    EXPECT_EQ(InChest(3), "");
}

TEST_F(ChestTest, EveryItemCanBeDescribed) {
    Open("InventoryPopup");
    for (const ItemSO* entry : ItemsUtils::Instance()->items) {
        Put(0, Item(entry));
        // The popup is shown for the selected slot, so the selection comes first.
        Chest().SetSelectedItem(Chest().GetSlots()[0]);
        Chest().ShowInformationPopup(Item(entry), false);
        player.Frame();
        EXPECT_EQ(player.Text("ItemName"), entry->Title().toUpper());
    }
}

TEST_F(ChestTest, TheDescriptionGrowsWithItsBlocks) {
    ItemSO entry;
    // Holds the entry by reference, so each call sees the lists as filled so far.
    const auto height = [&](const Item& item) {
        return ItemFacts::ContentHeight(ItemFacts::InfoBlocks(item), ItemFacts::CraftBlocks(entry));
    };
    // 700 is the least, even with nothing to list. Melting and brewing bring it to 1250, and
    // crafting adds 400.
    EXPECT_EQ(height(Item(&entry)), 700);
    entry.meltingItems.fill(Kind("plank"), 2);
    entry.brewingItems.fill(Kind("plank"), 3);
    EXPECT_EQ(height(Item(&entry)), 1250);
    entry.craftingItems.fill(Kind("plank"), 6);
    EXPECT_EQ(height(Item(&entry)), 1650);
    // An enchanted item comes to 900 although the three lists are still filled.
    EXPECT_EQ(height(Item(&entry, Enchanted("iron_sword", "bite").enchantment)), 900);
}

TEST_F(ChestTest, TheDescriptionIsNoTallerThanWhatItHoldsNorThanItsBlocksAllow) {
    Put(0, "wooden_pickaxe");
    Put(1, "stick");
    Open("InventoryPopup");
    const auto shown = [this](const QString& slot) {
        player.Tap(slot);
        player.Wait(0.5);
        const QQuickItem* facts = player.Object("Facts");
        // Copied while the popup is open. It is closed before returning, so that the next tap
        // reaches a slot.
        const std::pair sizes{facts->height(), facts->property("contentHeight").toDouble()};
        player.Tap("ItemDescriptionPopup/CloseButton");
        player.Wait(0.5);
        return sizes;
    };
    // One stat and a price leave no empty band above the buttons.
    const auto [pickaxe, pickaxeHolds] = shown("ChestSlot0");
    EXPECT_LT(pickaxe, 700);
    EXPECT_EQ(pickaxe, pickaxeHolds);
    // The uses of a stick run on further than the height of their block, and scroll.
    const auto [stick, stickHolds] = shown("ChestSlot1");
    // 1100 is as tall as its blocks allow, and the content beyond it is reached by scrolling.
    EXPECT_EQ(stick, 1100);
    EXPECT_GT(stickHolds, stick);
}
