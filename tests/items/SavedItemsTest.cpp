#include "ItemsTest.h"
#include "core/progress/UserProgress.h"
#include "field/stats/PlayerStats.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/potions/TempBonusController.h"
#include "items/workbench/CraftingMenuGrid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A save written by another build of the data, or damaged: it names items, slots, recipes and bonuses that this game
// lacks, and holds stacks that no play would make.
class SavedItemsTest : public ItemsTest {
protected:
    static constexpr int kTop = 2147483647;

    using Members = std::map<QString, QString>;

    // Quits and writes these members, each as JSON text, into their documents.
    void Edit(const std::map<QString, Members>& documents) {
        player.Quit();
        for (const auto& [document, members] : documents) {
            QJsonObject object = QJsonDocument::fromJson(player.Get(document).value_or("{}").toUtf8()).object();
            for (const auto& [member, json] : members)
                object[member] = QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array()[0];
            player.Set(document, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
        }
    }

    // A member as the game wrote it when it quit, and the game again.
    QString Saved(const QString& document, const QString& member) {
        player.Quit();
        const QJsonValue value = QJsonDocument::fromJson(player.Get(document).value_or("{}").toUtf8())[member];
        Play();
        return Text(value);
    }
    // JSON text with the members of each object in one order, so that two can be compared.
    static QString Json(const QString& json) { return Text(QJsonDocument::fromJson(("[" + json + "]").toUtf8())[0]); }
    static QString Text(const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }

    static int Filled() { return Chest().Size() - Chest().FreeSpaceAmount(); }
};

// Fifty-odd slots cannot hold two thousand million planks, and none of them is lost: the stack stays whole, takes no
// more, and is drawn on like any other.
TEST_F(SavedItemsTest, AStackSavedAboveItsLimitStaysWholeWhileItIsDrawnOn) {
    Edit({{"UserProgress", {{"inventoryItems", R"([{"item":"plank","slot":0,"value":2147483647},
                                                    {"item":"plank","slot":1,"value":10}])"}}}});
    Play();
    EXPECT_EQ(InChest(0), "plank 2147483647");
    EXPECT_EQ(Chest().GetSlots()[0]->property("stackText").toString(), "2,1b") << "a slot has room for four figures";
    EXPECT_TRUE(Chest().HasRoomFor(Kind("plank"), Chest().FreeSpaceAmount() * 64 + 54));

    Open("WorkbenchPopup");
    player.Drag("ChestSlot0", "GridSlot4");
    player.Drag("ChestSlot0", "GridSlot7");
    player.Tap("CraftButton");
    player.Drag("ResultSlot", "ChestSlot5");
    player.Drag("ChestSlot0", "GridSlot0");
    player.Drag("ChestSlot1", "ChestSlot0");
    Close("WorkbenchPopup");
    EXPECT_EQ(InChest(0), "plank 2147483644");
    EXPECT_EQ(InChest(1), "plank 11");
    EXPECT_EQ(InChest(5), "stick 1");
    EXPECT_EQ(Filled(), 3);

    Open("InventoryPopup");
    player.Drag("ChestSlot0", "ChestSlot9");
    EXPECT_EQ(InChest(9), "plank 2147483644");
    Restart();
    EXPECT_EQ(InChest(9), "plank 2147483644");
    EXPECT_EQ(InChest(1), "plank 11");
    EXPECT_EQ(Filled(), 3);
}

TEST_F(SavedItemsTest, WhatTheGameLacksIsLeftOutOnceAndTheRestPlaysOn) {
    Edit({{"UserProgress",
           {{"inventoryItems", R"([{"item":"gone","slot":2,"value":3},
                                 {"item":"","slot":3,"value":1},
                                 {"item":"plank","slot":4,"value":0},
                                 {"item":"plank","slot":5,"value":-2147483648},
                                 {"item":"stick","slot":-1,"value":2},
                                 {"item":"stick","slot":2147483647,"value":3},
                                 {"item":"coal","slot":6,"value":5},
                                 {"item":"iron_ore","slot":6,"value":7},
                                 {"item":"iron_helmet","slot":8,"value":1,"potionId":"AddGold","potionValue":5},
                                 {"item":"iron_sword","slot":7,"value":1,"enchantId":"gone","potionId":"lost",
                                  "potionValue":3}])"},
            {"stationItems", R"([{"item":"plank","slot":4,"value":5},
                               {"item":"plank","slot":99,"value":1},
                               {"item":"oak_log","slot":10,"value":1}])"},
            {"equipItems", R"([{"name":"gone","type":"Weapon"},
                             {"name":"iron_sword","type":"Head"},
                             {"name":"stone_sword","type":"Weapon"},
                             {"name":"plank","type":"Weapon"}])"},
            {"meltedItem", R"({"name":"gone","count":3})"},
            {"brewedItem", R"({"name":"Iron Ingot","count":-1})"}}}});
    Play();

    for (const char* line :
         {"The saved item gone is not in the game, and is left out",
          R"(The saved item "" is not in the game, and is left out)",
          "The saved stack of 0 plank holds nothing, and is left out",
          "The saved stack of -2147483648 plank holds nothing, and is left out",
          "The saved chest slot -1 is outside a table of", "The saved chest slot 2147483647 is outside a table of",
          "The saved chest slot 6 cannot hold iron_ore",
          "The saved enchantment gone is not in the game, and is left out",
          "The saved potion upgrade lost is not in the game, and is left out",
          "The saved potion upgrade AddGold is not in the game, and is left out",
          "The saved station slot 99 is outside a table of", "The saved station slot 10 cannot hold oak_log",
          "The saved iron_sword is worn as Weapon, its own type, and not as Head",
          "The saved stone_sword cannot be worn as Weapon, and goes to the chest",
          "The saved plank cannot be worn as Weapon, and goes to the chest",
          "The saved output of -1 Iron Ingot holds nothing, and is left out"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(InChest(6), "coal 5");
    EXPECT_EQ(InChest(7), "iron_sword 1");
    EXPECT_FALSE(Chest().GetSlots()[8]->currentItem.potionBonus) << "no potion leaves that on a piece";
    EXPECT_EQ(Count("stick"), 5);
    EXPECT_EQ(Count("iron_ore"), 7);
    // The rest of what lay on the workbench's cell, what lay beyond the stations, and what could not be worn.
    EXPECT_EQ(Count("plank"), 4 + 1 + 1);
    EXPECT_EQ(Count("oak_log"), 1);
    EXPECT_EQ(Count("stone_sword"), 1);
    EXPECT_EQ(Describe(CraftingMenuGrid::Instance()->Inputs()[4]), "plank 1");
    EXPECT_EQ(Stats().RawDamage(), static_cast<int>(Kind("iron_sword")->bonuses.value(0).value));

    // What was left out is no longer in the save, which reads back as it was written.
    const QString equipment = Saved("UserProgress", "equipItems");
    EXPECT_EQ(equipment,
              Json(R"([{"name":"iron_sword","type":"Weapon","enchantId":"","potionId":"","potionValue":0}])"));
    EXPECT_EQ(Saved("UserProgress", "meltedItem"), Json(R"({"name":"","count":0})"));
    const QString chest = Saved("UserProgress", "inventoryItems");
    EXPECT_FALSE(chest.contains("gone"));
    EXPECT_FALSE(chest.contains(R"("potionValue":5)")) << "the value goes with the upgrade left out";
    EXPECT_FALSE(chest.contains(R"("potionValue":3)"));
    EXPECT_EQ(Saved("UserProgress", "inventoryItems"), chest);
    EXPECT_EQ(Saved("UserProgress", "equipItems"), equipment);
}

TEST_F(SavedItemsTest, JobsOutputsAndBonusesThatTheGameLacksAreLeftOutAndAHugeOutputMovesWhole) {
    Edit({{"MergeField",
           {{"meltingRecipeName", R"("gone")"},
            {"meltingDateTime", R"("12/31/2099 00:00:00")"},
            {"brewingRecipeName", R"("lost")"}}},
          {"UserProgress", {{"meltedItem", R"({"name":"Iron Ingot","count":2147483647})"}}},
          {"BonusState", {{"tempBonusList", R"([{"id":"gone","value":5,"duration":60,"endTime":"12/31/2099 00:00:00"},
                                  {"id":"AddGold","value":5,"duration":60,"endTime":"12/31/2099 00:00:00"},
                                  {"id":"TmpDamage","value":7,"duration":60,"endTime":"12/31/2099 00:00:00"},
                                  {"id":"TmpDamage","value":9,"duration":60,"endTime":"12/31/2099 00:00:00"}])"}}}});
    Play();
    player.Wait(0.5);
    for (const char* line : {"The saved recipe gone is not in the game, and is left out",
                             "The saved recipe lost is not in the game, and is left out",
                             "The saved timed bonus gone is not in the game, and is left out",
                             "The saved timed bonus AddGold is not in the game, and is left out",
                             "The saved timed bonus TmpDamage is there twice, and the first stands"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(MeltingMenuGrid::Instance()->IsWorking());
    EXPECT_EQ(TempBonusController::Instance()->Damage(), 7);

    const int filled = Filled();
    Open("OvenPopup");
    EXPECT_EQ(In("ResultSlot"), "Iron Ingot 2147483647");
    Close("OvenPopup");
    EXPECT_EQ(Count("Iron Ingot"), kTop);
    EXPECT_EQ(Filled(), filled + 1);
    EXPECT_EQ(Saved("MergeField", "meltingRecipeName"), Json(R"("")"));
    EXPECT_EQ(Saved("MergeField", "brewingRecipeName"), Json(R"("")"));
    EXPECT_EQ(Saved("BonusState", "tempBonusList"),
              Json(R"([{"id":"TmpDamage","value":7,"duration":60,"endTime":"12/31/2099 00:00:00"}])"));
}

// A damaged save may list a timed bonus more than once, running or run out: the first stands, whatever follows it, and
// is the one saved. Once, one that had run out after it took the running one from the save, and a third made the
// launch read a bonus that was no longer there.
TEST_F(SavedItemsTest, OfATimedBonusSavedMoreThanOnceTheFirstStands) {
    const QString running = R"({"id":"TmpDamage","value":7,"duration":60,"endTime":"12/31/2099 00:00:00"})";
    const QString over = R"({"id":"TmpDamage","value":8,"duration":60,"endTime":"01/01/2001 00:00:00"})";
    const QString another = R"({"id":"TmpDamage","value":9,"duration":60,"endTime":"12/31/2099 00:00:00"})";
    const struct {
        QStringList saved;
        int damage;
        QString kept;
    } cases[] = {
        {{running, over, another}, 7, "[" + running + "]"},
        {{running, over}, 7, "[" + running + "]"},
        {{over, another}, 0, "[]"},
    };
    for (const auto& [saved, damage, kept] : cases) {
        Edit({{"BonusState", {{"tempBonusList", "[" + saved.join(',') + "]"}}}});
        Play();
        EXPECT_EQ(TempBonusController::Instance()->Damage(), damage) << saved.join(',').toStdString();
        EXPECT_EQ(Saved("BonusState", "tempBonusList"), Json(kept)) << saved.join(',').toStdString();
        EXPECT_EQ(TempBonusController::Instance()->Damage(), damage) << "read back, " << saved.join(',').toStdString();
    }
}

// A chest saved with more than this one has room for: a stack without a slot tops up one of its kind, and only what
// finds no room at all is left out, saying so.
TEST_F(SavedItemsTest, InAFullChestAStackWithoutASlotJoinsItsKind) {
    QStringList records{R"({"item":"plank","slot":0,"value":10})"};
    for (int slot = 1; slot < Chest().Size(); ++slot)
        records.append(Format(R"({"item":"Arrow","slot":{0},"value":{1}})", slot, Kind("Arrow")->stackLimit));
    records << R"({"item":"plank","slot":3,"value":20})"
            << R"({"item":"stick","slot":900,"value":1})";
    Edit({{"UserProgress", {{"inventoryItems", "[" + records.join(',') + "]"}}}});
    Play();
    EXPECT_EQ(InChest(0), "plank 30");
    EXPECT_TRUE(Logged("The saved stack of 1 stick finds no room in the chest, and is left out"));
}

// Only a damaged save holds both a running melt and what lies on the furnace: the job goes on, and what lay there
// makes way for it into the chest.
TEST_F(SavedItemsTest, AMeltThatGoesOnSendsWhateverLayOnTheFurnaceToTheChest) {
    Edit(
        {{"MergeField", {{"meltingRecipeName", R"("MR_Iron_Ingot")"}, {"meltingDateTime", R"("12/31/2099 00:00:00")"}}},
         {"UserProgress",
          {{"inventoryItems", "[]"},
           {"stationItems", R"([{"item":"copper_ore","slot":11,"value":1},{"item":"peat","slot":12,"value":1}])"},
           {"meltedItem", R"({"name":"Gold Ingot","count":3})"}}}});
    Play();
    EXPECT_TRUE(MeltingMenuGrid::Instance()->IsWorking());
    EXPECT_EQ(Count("copper_ore"), 1);
    EXPECT_EQ(Count("peat"), 1);
    EXPECT_EQ(Count("Gold Ingot"), 3);
    Open("OvenPopup");
    EXPECT_EQ(In("ResourceSlot"), "iron_ore 1");
}
