/*
 * Keeps the shared list of equipment slots and finds a slot by item type. Awake fills that list,
 * so the lookups and the potions depend on it having run. A potion ends either in Upgrade, which
 * changes a worn piece, or in Decline, which tells the player why not. Toasts are held back while
 * the popup is open.
 */
#include "items/equipment/CharacterManager.h"

#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "ui/Toasts.h"

namespace {

// A piece of armour whose upgrade is above this takes no more potions.
constexpr int kUpgradeLimit = 4;

// The default outcome stands for a refusal, in contrast to the true and the item's name that
// Upgrade returns.
PotionOutcome Decline(const QString& reason) {
    GameController& game = *GameController::Instance();
    game.ShowNotificationPopup(Translated(reason));
    game.Sounds().PlayRefusal();
    return {};
}

// Off, changed and on again, so that the stats stay the sum over what is worn.
PotionOutcome Upgrade(EquipSlot& slot, const PotionBonus* bonus) {
    Item item = slot.currentItem;
    slot.Unequip(item, false);
    // The first potion sets the kind of bonus and later ones only add to its amount: 2 and then 3
    // give 5.
    if (!item.potionBonus) {
        item.potionBonus = bonus;
        item.potionBonusValue = 0;
    }
    item.potionBonusValue = SaturatingAdd(item.potionBonusValue, Saturated<int>(bonus->value));
    slot.SetItemInSlot(item, 1);
    slot.Equip(false);
    return {true, item.itemSO->name};
}

} // namespace

void CharacterManager::Awake() {
    ChestWindow::Awake();
    EquipSlots = Scene::FindAll<EquipSlot>(equipParent);
    // Slots left out here are missing from the lookups, from the choice of armour for a potion and
    // from the sum of the stats.
    EquipSlots->removeIf([](const EquipSlot* slot) { return !slot->includeInInventory; });
}

EquipSlot* CharacterManager::GetEquippedItem(ItemSO::Type type) {
    EquipSlot* slot = GetItemSlot(type);
    // A piece that is only being dragged is still worn.
    return slot && (!slot->IsEmpty() || slot->IsLifted()) ? slot : nullptr;
}

EquipSlot* CharacterManager::GetItemSlot(ItemSO::Type type) {
    const auto found = std::ranges::find(*EquipSlots, type, &EquipSlot::type);
    return found == EquipSlots->end() ? nullptr : *found;
}

PotionOutcome CharacterManager::UseSwordDamage(const PotionBonus* bonus) {
    EquipSlot* sword = GetEquippedItem(ItemSO::Type::Weapon);
    return sword ? Upgrade(*sword, bonus) : Decline("Notifications.NoEquippedSword");
}

PotionOutcome CharacterManager::UseEquipmentBlockLevel(const PotionBonus* bonus) {
    // A copy, so that the filtering below leaves the shared list whole.
    QList<EquipSlot*> pieces = *EquipSlots;
    pieces.removeIf([](const EquipSlot* slot) { return slot->IsEmpty() || !slot->currentItem.itemSO->IsArmor(); });
    if (pieces.isEmpty())
        return Decline("Notifications.NoEquippedArmor");
    // The limit is tested before the potion is added: a piece at 4 still takes one, while a piece
    // at 5 is left out.
    pieces.removeIf([](const EquipSlot* slot) {
        return slot->currentItem.potionBonus && slot->currentItem.potionBonusValue > kUpgradeLimit;
    });
    return pieces.isEmpty() ? Decline("Notifications.MaxEffectsReached") : Upgrade(*Random::Pick(pieces), bonus);
}

void CharacterManager::OnOpen() {
    ChestWindow::OnOpen();
    Toasts::Instance()->Pause();
}

void CharacterManager::OnClose() {
    ChestWindow::OnClose();
    Toasts::Instance()->Resume();
}
