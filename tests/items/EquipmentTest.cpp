/*
 * Wears, drinks and enchants items in a running game, then compares the stats, the chest slots and
 * the saved progress with exact values. A test sets its scene through Wear, Drink and Put, which
 * skip the screen, and keeps real drags and taps for the step it is about. The equipment slots and
 * the chest are reached through statics, so a test that loops over cases empties them itself
 * before the next one. Where a test restarts the game, the later checks read what came back from
 * the save.
 */
#include "ItemsTest.h"
#include "core/progress/UserProgress.h"
#include "engine/EnumName.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/mining/MiningTaps.h"
#include "field/monsters/MonsterFight.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/enchanting/EnchantingMenu.h"
#include "items/equipment/CharacterManager.h"
#include "items/potions/TempBonusController.h"

class EquipmentTest : public ItemsTest {
protected:
    // Fills the slot that fits the item's type and then equips it, so the chest is neither needed
    // nor changed. The returned slot lets a test look at the piece again later.
    static EquipSlot* Wear(const Item& item) {
        EquipSlot* slot = CharacterManager::GetItemSlot(item.itemSO->type);
        slot->SetItemInSlot(item, 1);
        slot->Equip(false);
        return slot;
    }

    // Drinks the kind itself, so none has to be in the chest and none is used up. The name must be
    // a potion's, because the result of the cast is used unchecked. False means that the potion
    // was refused.
    static bool Drink(const QString& potion) { return dynamic_cast<PotionSO*>(Kind(potion))->Drink().success; }
};

TEST_F(EquipmentTest, WornGearChangesTheStatsAndTheFigureUntilItComesOff) {
    Put(0, "stone_sword");
    Put(1, Enchanted("iron_sword", "bite"));
    Put(2, "iron_pickaxe");
    Open("InventoryPopup");
    // The hand slot refuses a sword, which therefore has to be back in its chest slot for the next
    // drag.
    player.Drag("ChestSlot0", "HandSlot");
    EXPECT_EQ(InChest(0), "stone_sword 1");
    player.Drag("ChestSlot0", "WeaponSlot");
    EXPECT_EQ(Stats().RawDamage(), 8);
    // A drop on a filled slot is an exchange: the stone sword lands in chest slot 1, where the
    // iron one came from.
    player.Drag("ChestSlot1", "WeaponSlot");
    EXPECT_EQ(InChest(1), "stone_sword 1");
    Use("ChestSlot2", "EquipButton");
    EXPECT_EQ(player.Text("EquipButton"), "EQUIPPED");

    player.Kill();
    Play();
    // The 50 belongs to the enchanted iron sword alone: the stone sword's 8 went when it was taken
    // off, and the pickaxe adds nothing to damage.
    EXPECT_EQ(Stats().RawDamage(), 50);
    // The worn pickaxe lowers the counter from 10 to 7, and it must do so again after the reload.
    EXPECT_EQ(Game().Mining().DefaultTapCounter(), 7);
    // A worn piece is no longer counted among the player's items.
    EXPECT_EQ(Count("iron_pickaxe"), 0);
    Open("InventoryPopup");
    EXPECT_EQ(player.Object("swordImage")->property("sprite").toString(), "items/iron_sword");

    // Chest slot 1 still holds the stone sword, so this drag swaps the two and damage falls to 8.
    // Slot 5 is empty, so the next drag leaves no weapon and damage falls to 0.
    player.Drag("WeaponSlot", "ChestSlot1");
    EXPECT_EQ(Stats().RawDamage(), 8);
    player.Drag("WeaponSlot", "ChestSlot5");
    EXPECT_EQ(Stats().RawDamage(), 0);
    // Selling straight from the slot has to take the piece off as well: the tap counter returns to
    // 10 and no worn gear remains in the progress.
    Use("HandSlot", "SellButton");
    player.Tap("ConfirmSellButton");
    EXPECT_EQ(Game().Mining().DefaultTapCounter(), 10);
    EXPECT_TRUE(UserProgress::Current()->GetAllEquipInventory().isEmpty());
}

TEST_F(EquipmentTest, ASwordChangedForOneAlikeIsStillTakenOffAndPutOn) {
    struct Case {
        const char* what;
        Item sword;
        // Both came to the chest together, and one of them is worn.
        bool twins;
    };
    EquipSlot& weapon = *CharacterManager::GetItemSlot(ItemSO::Type::Weapon);
    Open("InventoryPopup");
    for (const Case& drop : {
             Case{"a plain one", Item(Kind("iron_sword")), false},
             Case{"an enchanted one", Enchanted("iron_sword", "bite"), false},
             Case{"its twin", Item(Kind("iron_sword")), true},
         }) {
        if (drop.twins) {
            // Swords do not stack, so the two fill chest slots 0 and 1, and the one from slot 1 is
            // then worn.
            Chest().AddItemToInventory(drop.sword, 2);
            player.Drag("ChestSlot1", "WeaponSlot");
        } else {
            // The chest and the weapon slot each get a copy of their own, so the checks with Is
            // can tell which of the two ended up where.
            Put(0, drop.sword.Copy());
            Wear(drop.sword.Copy());
        }
        // Both items are noted before the drag, since the drag exchanges what the slots hold.
        const Item worn = weapon.currentItem;
        const Item dropped = Chest().GetSlots()[0]->currentItem;
        const int damage = Stats().RawDamage();
        QObject listener;
        QStringList changes;
        // Both events write to one list, so it shows their order as well as their number.
        EquipSlot::OnItemUnequip.Add(&listener, [&](const ItemSO* kind) { changes << "off " + kind->name; });
        EquipSlot::OnItemEquip.Add(&listener, [&](const ItemSO* kind) { changes << "on " + kind->name; });

        player.Drag("ChestSlot0", "WeaponSlot");
        // The old sword must come off before the new one goes on, once each, even though the kind
        // is the same. Damage then ends where it began.
        EXPECT_EQ(changes, QStringList({"off iron_sword", "on iron_sword"})) << drop.what;
        EXPECT_EQ(Stats().RawDamage(), damage) << drop.what;
        EXPECT_TRUE(weapon.currentItem.Is(dropped)) << drop.what;
        EXPECT_TRUE(Chest().GetSlots()[0]->currentItem.Is(worn)) << drop.what;
        // Unequip is given the item while the slot still holds it, so Clear has to come second.
        // The next case needs an empty weapon slot, or its first sword would be an exchange too.
        weapon.Unequip(weapon.currentItem, false);
        weapon.Clear();
        Chest().RemoveAll();
    }
}

// The crossbow's own damage and critical chance go to the bow's stats, and the other critical
// chance stays 0. Only the enchantment reaches RawDamage, which is 30 although no sword is worn.
TEST_F(EquipmentTest, ABowStrengthensTheBowButADamageEnchantmentOnItTheSword) {
    Wear(Enchanted("crossbow", "bite"));
    EXPECT_EQ(Stats().RawBowDamage, 1000);
    EXPECT_EQ(Stats().BowCritChance, 50);
    EXPECT_EQ(Stats().CritChance, 0);
    EXPECT_EQ(Stats().RawDamage(), 30);
}

TEST_F(EquipmentTest, AnArtefactStrikesEachArrivalOnceAndNeverTheDead) {
    Wear(Item(Kind("thorn_charm")));
    MonsterFight& fight = Game().Fight();
    fight.SpawnMonster(0);
    player.Wait(1);
    // One second is enough for the charm to strike, and 25 is a single strike.
    EXPECT_EQ(fight.CurrentMonsterHp(), fight.InitialMonsterHp() - 25);

    fight.SpawnMonster(1);
    // Read and dropped, so that the count at the end is of this second monster's events.
    player.Events();
    // A hit for the full initial health kills the monster before any time passes, while the
    // charm's strike is still to come. The three seconds that follow leave room for it, and a
    // strike on the dead would show as a second defeat.
    fight.OnMonsterCriticalTap({}, fight.InitialMonsterHp());
    player.Wait(3);
    EXPECT_EQ(player.Events().filter("monsterDefeat").size(), 1);
}

TEST_F(EquipmentTest, AnUpgradePotionIsKeptUntilThereIsSomethingToUpgrade) {
    Put(0, "temper_potion", 2);
    Open("InventoryPopup");
    // Nothing is worn yet, so the potion is refused and both stay in the stack.
    Use("ChestSlot0", "DrinkButton");
    EXPECT_EQ(Count("temper_potion"), 2);
    Game().HideNotificationPopup();
    Wear(Item(Kind("stone_sword")));
    player.Wait(0.5);
    // The description is still open from the first try, so the button is tapped without choosing
    // the slot again.
    player.Tap("DrinkButton");
    Restart();
    EXPECT_EQ(Count("temper_potion"), 1);
    // The stone sword's own 8 and 15 from one upgrade, both read back after the restart.
    EXPECT_EQ(Stats().RawDamage(), 8 + 15);
}

TEST_F(EquipmentTest, ArmourTakesFiveUpgradesAPiece) {
    // With no armour on there is nothing to upgrade.
    EXPECT_FALSE(Drink("delver_potion"));
    const std::array pieces{Wear(Item(Kind("iron_helmet"))), Wear(Item(Kind("iron_boots")))};
    // Two pieces with room for five upgrades each take exactly ten potions, and the eleventh is
    // refused.
    for (int drunk = 0; drunk < 10; ++drunk)
        ASSERT_TRUE(Drink("delver_potion"));
    EXPECT_FALSE(Drink("delver_potion"));
    for (const EquipSlot* piece : pieces)
        EXPECT_EQ(piece->currentItem.potionBonusValue, 5);
    // Each upgrade is worth one level, so the two pieces give 5 + 5.
    EXPECT_EQ(Stats().DefaultBlockLevelBonusArmor(), 10);
}

// An upgrade is saved as an int, and may stand anywhere in its range.
TEST_F(EquipmentTest, APieceUpgradedToTheEndOfItsRangeComesOffAndLeavesTheStatsAsTheyWere) {
    struct Case {
        const char* what;
        const char* piece;
        const char* potion;
        int upgrade;
    };
    // Gives the potion's first bonus, from which an item can be built with its upgrade already
    // set. That goes round the limit of five that drinking has.
    const auto bonus = [](const char* potion) { return dynamic_cast<PotionSO*>(Kind(potion))->PotionBonuses.first(); };
    // The boots and the crossbow stay on throughout, so taking off another piece must leave their
    // share in the stats, not just zero.
    Wear(Item(Kind("iron_boots"), nullptr, bonus("delver_potion"), 2));
    Wear(Item(Kind("crossbow")));
    const int damage = Stats().RawDamage();
    const int bowDamage = Stats().RawBowDamage;
    const float levels = Stats().DefaultBlockLevelBonusArmor();
    Open("InventoryPopup");
    // The ends of the int range overflow a plain int sum as soon as the sword's own 8 is added to
    // the highest. The 1 << 25 is about float precision: there floats lie 4 apart, so 33554432 + 2
    // for the boots rounds back to 33554432, and subtracting the helmet again would leave 0
    // levels, not 2.
    for (const Case& worn : {
             Case{"the sharpest sword", "stone_sword", "temper_potion", std::numeric_limits<int>::max()},
             Case{"the bluntest sword", "stone_sword", "temper_potion", std::numeric_limits<int>::min()},
             Case{"the highest helmet", "iron_helmet", "delver_potion", std::numeric_limits<int>::max()},
             Case{"a helmet far above the boots", "iron_helmet", "delver_potion", 1 << 25},
             Case{"the lowest helmet", "iron_helmet", "delver_potion", std::numeric_limits<int>::min()},
         }) {
        const ItemSO::Type type = Kind(worn.piece)->type;
        Wear(Item(Kind(worn.piece), nullptr, bonus(worn.potion), worn.upgrade));
        Restart();
        Open("InventoryPopup");
        // Asserted, because the rest proves nothing if the save did not bring back the exact
        // upgrade.
        ASSERT_EQ(CharacterManager::GetItemSlot(type)->currentItem.potionBonusValue, worn.upgrade) << worn.what;

        // The slot on the screen is named after the item type, as in WeaponSlot for Weapon.
        player.Drag(EnumName(type) + "Slot", "ChestSlot5");
        EXPECT_EQ(InChest(5), QString(worn.piece) + " 1") << worn.what;
        EXPECT_EQ(Stats().RawDamage(), damage) << worn.what;
        EXPECT_EQ(Stats().RawBowDamage, bowDamage) << worn.what;
        EXPECT_EQ(Stats().DefaultBlockLevelBonusArmor(), levels) << worn.what;
        Chest().RemoveAll();
    }
}

TEST_F(EquipmentTest, TimedPotionsStackOrRenewAndRunOnTheWallClock) {
    // The second dose comes 100 seconds after the first, so the doses overlap or not according to
    // how long each potion lasts.
    for (int round = 0; round < 2; ++round) {
        player.Away(100);
        for (const char* potion : {"edge_potion", "giant_potion", "haste_potion"})
            Drink(potion);
    }
    // The sword bonus counts only with a sword in the slot, and none is worn yet.
    EXPECT_EQ(TempBonusController::Instance()->SwordDamage(), 0);
    Wear(Item(Kind("stone_sword")));
    EXPECT_EQ(Game().Mining().TapCounter(), 2);

    // It is now 250 seconds since the second dose and 350 since the first, part of it with the
    // game closed. The haste has run out, so the counter is back from 2 to 10.
    Restart(250);
    EXPECT_EQ(TempBonusController::Instance()->SwordDamage(), 120);
    EXPECT_EQ(TempBonusController::Instance()->Damage(), 2500);
    EXPECT_EQ(Game().Mining().TapCounter(), 10);
    // 250 + 51 makes 301 seconds since the second dose, by which time the damage bonus has ended.
    player.Wait(51);
    EXPECT_EQ(TempBonusController::Instance()->Damage(), 0);
}

TEST_F(EquipmentTest, InstantPotionsPayAtOnce) {
    Drink("fortune_potion");
    EXPECT_EQ(UserProgress::Current()->Coins(), 1000U);
    Drink("mason_potion");
    EXPECT_EQ(UserProgress::Current()->BuildingBlocks(), 150);
    EXPECT_TRUE(Drink("plenty_potion"));
    // A second one straight after the first is refused.
    EXPECT_FALSE(Drink("plenty_potion"));
    Drink("hunter_potion");
    EXPECT_TRUE(Game().Fight().HasMonster());
}

TEST_F(EquipmentTest, EnchantingCostsLevelsOnceAndLeavesTheTwinPlain) {
    Chest().AddItemToInventory(Item(Kind("iron_sword")), 2);
    Put(2, "thorn_charm");
    PlayerExperience& experience = Game().Experience();
    // Each pass adds a whole level's worth of experience, so the loop ends at level 14, one short
    // of the 15 the table asks.
    while (experience.CurrentExpirienceLevel() < 14)
        experience.AddExperience(experience.LevelMaxExpirience(), false);
    Open("EnchantmentTablePopup");
    // The charm is not accepted by the table.
    player.Drag("ChestSlot2", "EnchantSlot");
    EXPECT_EQ(In("EnchantSlot"), "");
    player.Drag("ChestSlot1", "EnchantSlot");
    player.Tap("EnchantButton");
    // The level is too low, so the tap takes no levels and the sword stays plain.
    EXPECT_EQ(player.Text("LevelText"), "14/15");
    EXPECT_EQ(In("EnchantSlot"), "iron_sword 1");

    EnchantingMenu::Instance()->levelCost = 7;
    // The tap sends the sword back to chest slot 1, and the drag lays it again under the new cost
    // of 7.
    player.Tap("EnchantSlot");
    player.Drag("ChestSlot1", "EnchantSlot");
    player.Tap("EnchantButton");
    // The sword is enchanted by now, so this tap must cost nothing: 14 - 7 leaves 7, where paying
    // twice would leave 0.
    player.Tap("EnchantButton");
    EXPECT_EQ(experience.CurrentExpirienceLevel(), 7);
    // Closing returns the sword to the chest beside its twin, which must not have picked up the
    // enchantment.
    Close("EnchantmentTablePopup");
    EXPECT_EQ(InChest(0), "iron_sword 1");
    EXPECT_EQ(InChest(1), "iron_sword 1 bite");
}

// The gear help fills its rows from the frame after the touch that makes it, a few at first and the rest over the next
// frames: the frame that makes it fills none, not even to empty them again as it shows.
TEST_F(EquipmentTest, TheGearHelpFillsItsRowsFromTheFrameAfterItsTouch) {
    // The rows shown, and those of them filled.
    const auto rows = [](QQuickItem* popup) {
        // A pair made this way starts with both counts at zero.
        std::pair<qsizetype, qsizetype> counts;
        for (const QQuickItem* item : Scene::FindAll<QQuickItem>(popup)) {
            counts.first += item->property("order").isValid() && item->isVisible();
            // The class name of a QML type carries a generated suffix, so only its beginning can
            // be compared.
            counts.second += QString(item->metaObject()->className()).startsWith("ItemSlot");
        }
        return counts;
    };
    Popup* unshown = Popups::Get("GearHelpPopup");
    EXPECT_EQ(rows(unshown).second, 0);
    // Destroyed so that the first tap below does not find a popup already made.
    Scene::Destroy(unshown);

    Open("InventoryPopup");
    // The second showing must start without filled rows, just like the first.
    for (int showing = 0; showing < 2; ++showing) {
        player.Tap("GearHelpButton");
        QQuickItem* help = player.Object("GearHelpPopup");
        EXPECT_EQ(rows(help).second, 0);
        player.Frame();
        EXPECT_THAT(rows(help).second, testing::AllOf(testing::Gt(0), testing::Le(2)));
        player.Wait(kSettlingSeconds);
        EXPECT_EQ(rows(help).second, rows(help).first);
        Close("GearHelpPopup");
    }
}
