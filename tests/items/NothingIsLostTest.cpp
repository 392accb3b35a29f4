/*
 * Plays a seeded random run of drags through five popups and checks after each drag that the
 * player still owns what was owned at the start. Stock, and FillChest for the full case, lay out
 * the items before Possessions takes the count to compare with. AnySlot chooses both ends of a
 * drag, and Interrupt breaks in while an item is in hand.
 */
#include "ItemsTest.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/stats/PlayerStats.h"
#include "items/brewing/BrewingMenu.h"
#include "items/enchanting/EnchantingMenu.h"
#include "items/equipment/CharacterManager.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/workbench/CraftingMenuGrid.h"

#include <random>

// A careless player drags things about between all kinds of slot, and is interrupted at any moment. The parameter says
// whether the chest is full.
class NothingIsLostTest : public ItemsTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr int kChestSlotsInView = 18;

    // Counts by what an item is and not by where it lies, so moving or merging stacks changes
    // nothing, while a lost enchantment changes the key. A result counts only under HasResult,
    // since a preview is not owned.
    static std::map<std::string, int> Possessions() {
        QList<InventorySlot*> slots = Chest().GetSlots();
        for (EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots))
            slots.append(slot);
        slots.append(EnchantingMenu::Instance()->itemSlot);
        for (const Station* station : Stations()) {
            slots += station->Inputs();
            if (station->resultSlot->HasResult())
                slots.append(station->resultSlot);
        }
        std::map<std::string, int> counts;
        for (const InventorySlot* slot : std::as_const(slots)) {
            if (const Item& item = slot->currentItem) {
                const QString key = Format("{0} {1} {2}", item.itemSO->name, item.EnchantId(), item.potionBonusValue);
                counts[key.toStdString()] += slot->currentItemAmount;
            }
        }
        return counts;
    }

    static std::array<Station*, 3> Stations() {
        return {CraftingMenuGrid::Instance(), MeltingMenuGrid::Instance(), BrewingMenu::Instance()};
    }

    // Worked out from the slot alone, to hold against the stats: a potion value of 15 adds 15 to
    // the sword's own bonus, and an empty slot gives 0.
    static int DamageOfTheWornSword() {
        const Item& sword = CharacterManager::GetItemSlot(ItemSO::Type::Weapon)->currentItem;
        if (!sword)
            return 0;
        return static_cast<int>(sword.itemSO->bonuses[0].value) + (sword.enchantment ? 30 : 0) + sword.potionBonusValue;
    }

    static void Stock() {
        int slot = 0;
        Put(slot++, Enchanted("iron_sword", "bite"));
        Put(slot++, ItemsUtils::Instance()->Rebuild("iron_sword", {}, "AddSwordDamage", 15));
        for (const char* name : {"iron_sword", "stone_sword", "iron_helmet", "copper_ore", "peat", "old_bone"})
            Put(slot++, name);
        // With 63 planks a stack is one short of its limit of 64, and the two stacks of coal can
        // meet.
        for (const char* name : {"iron_ore", "coal", "coal", "bottle", "mossy_rag", "ember_dust", "oak_log", "plank"})
            Put(slot++, name, 63);
        CraftingMenuGrid::Instance()->resultSlot->ShowResult(Item(Kind("plank")), 4);
    }

    int Roll(qsizetype sides) { return static_cast<int>(dice_() % sides); }

    // As often one of the popup's own slots as one of the chest's.
    QPointF AnySlot(const QString& popup) {
        // The roll leaves off the last Chest().Size() entries, so the list must hold the popup's
        // own slots first, at least one, and then the whole chest.
        const QList<InventorySlot*> own = Scene::FindAll<InventorySlot>(Popups::Visible(popup));
        const InventorySlot* slot =
            Roll(2) == 0 ? own[Roll(own.size() - Chest().Size())] : Chest().GetSlots()[Roll(kChestSlotsInView)];
        return slot->Object()->mapToScene(slot->Object()->boundingRect().center());
    }

    void Interrupt(const QString& popup) {
        // Of eight equal chances, one restarts, one kills, three (2 to 4) go away and three (5 to
        // 7) hide the popup.
        const int how = Roll(8);
        if (how == 0) {
            Restart();
        } else if (how == 1) {
            player.Kill();
            Play();
        } else if (how < 5) {
            player.Away(5);
        } else {
            Popups::Get(popup)->Hide();
        }
    }

private:
    // A fixed seed repeats the same rolls, so a failure can be played again.
    std::mt19937 dice_{7};
};

TEST_P(NothingIsLostTest, WhateverIsDraggedWhere) {
    Stock();
    if (GetParam())
        FillChest();
    Chest().SaveAtOnce();
    const std::map<std::string, int> owned = Possessions();
    const QStringList popups{"WorkbenchPopup", "InventoryPopup", "OvenPopup", "BrewingStandPopup",
                             "EnchantmentTablePopup"};

    for (int visit = 0; visit < 20; ++visit) {
        const QString& popup = popups[visit % popups.size()];
        Open(popup);
        for (int drag = 0; drag < 60; ++drag) {
            player.Press(AnySlot(popup));
            if (Chest().CurrentItem()) {
                player.MoveTo(Roll(12) == 0 ? QPointF(5, 5) : AnySlot(popup));
                // Only drags 51 to 59 can be interrupted, and the first of them that holds an item
                // is the visit's last. The checks below still run for it, and report it as drag
                // 60.
                if (drag > 50) {
                    Interrupt(popup);
                    drag = 60;
                }
            }
            player.Release();
            Popups::Get("ItemDescriptionPopup")->HideAtOnce();
            ASSERT_EQ(Possessions(), owned) << "visit " << visit << ", drag " << drag;
            ASSERT_EQ(Game().Stats().RawDamage(), DamageOfTheWornSword());
        }
        for (Popup* open : Popups::AllVisible())
            open->HideAtOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(Chest, NothingIsLostTest, testing::Bool(),
                         [](const auto& full) { return full.param ? "Full" : "Roomy"; });
