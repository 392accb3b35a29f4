/*
 * Grants the weapon as soon as the popup is enabled and saves the inventory straight away, so
 * OnClose only hides the popup and marks the item as seen.
 */
#include "tutorials/gifts/CoalTutorialPopup.h"

#include "core/progress/UserProgress.h"
#include "engine/Assets.h"
#include "engine/Popup.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"

namespace {

float DamageOf(const ItemSO& item) {
    // The first damage bonus counts; an item without one is worth 0.
    const auto bonus = std::ranges::find(item.bonuses, ItemBonus::BonusType::Damage, &ItemBonus::type);
    return bonus == item.bonuses.end() ? 0 : bonus->value;
}

} // namespace

ItemSO* CoalTutorialPopup::Reward() const {
    return Assets::Load<ItemSO>(rewardItem);
}

void CoalTutorialPopup::OnEnable() {
    Publish(itemImage_, Reward()->itemSprite);
    Publish(itemName_, Reward()->Title());
    UserProgress::Current()->OnItemSeen(Reward(), false);
    Grant();
    InventoryService::Instance()->SaveInventory();
}

void CoalTutorialPopup::Grant() {
    ChestBridge& chest = GameController::Instance()->Chest();
    EquipSlot* hand = CharacterManager::GetItemSlot(ItemSO::Type::Weapon);
    // An empty hand skips this block, since nothing then has to go into the chest.
    if (const Item worn = hand->currentItem) {
        // One of the two weapons has to go into the chest.
        if (!InventoryService::Instance()->HasFreeSpace())
            return;
        // A tie keeps the worn weapon: at 5 against 5 the reward goes into the chest.
        if (DamageOf(*worn.itemSO) >= DamageOf(*Reward())) {
            chest.AddItemToInventory(Item(Reward()), 1);
            return;
        }
        // `worn` is a copy, so it can still be put into the chest after the slot is cleared.
        hand->Unequip(worn, false);
        hand->Clear();
        chest.AddItemToInventory(worn, 1);
    }
    hand->SetItemInSlot(Item(Reward()), 1);
    hand->Equip(false);
}

void CoalTutorialPopup::OnClose() {
    popup->Hide();
    UserProgress::Current()->OnItemSeen(Reward(), true, true);
}
