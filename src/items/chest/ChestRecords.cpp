#include "items/chest/ChestRecords.h"

#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "items/brewing/BrewingMenu.h"
#include "items/chest/InventoryService.h"
#include "items/enchanting/EnchantingMenu.h"
#include "items/equipment/CharacterManager.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/model/ItemsUtils.h"
#include "items/workbench/CraftingMenuGrid.h"

namespace {

using Records = QList<UserProgress::InventoryItem>;
using Slots = QList<InventorySlot*>;

// A record's number is its slot's position here, so the order never changes. A running job is saved by its recipe, and
// leaves gaps.
Slots StationSlots() {
    const CraftingMenuGrid& workbench = *CraftingMenuGrid::Instance();
    Slots slots = workbench.Inputs();
    slots << workbench.resultSlot << EnchantingMenu::Instance()->itemSlot;
    const std::array<const Station*, 2> timed{MeltingMenuGrid::Instance(), BrewingMenu::Instance()};
    for (const Station* station : timed)
        slots += station->IsWorking() ? Slots(station->Inputs().size(), nullptr) : station->Inputs();
    return slots;
}

bool IsPreview(const InventorySlot* slot) {
    const auto* result = qobject_cast<const PickUpOnlySlot*>(slot);
    return result && !result->HasResult();
}

Records RecordsOf(const Slots& slots, const InventoryService& chest) {
    Records records;
    for (int position = 0; position < slots.size(); ++position) {
        const InventorySlot* slot = slots[position];
        if (!slot || IsPreview(slot))
            continue;
        const Item& item = slot->IsLifted() ? chest.CurrentItem() : slot->currentItem;
        const int amount = slot->IsLifted() ? chest.CurrentItemAmount() : slot->currentItemAmount;
        if (item)
            records.append(
                {item.itemSO->name, position, amount, item.EnchantId(), item.PotionId(), item.potionBonusValue});
    }
    return records;
}

Item Rebuild(const QString& name, const auto& record) {
    const Item item = ItemsUtils::Instance()->Rebuild(name, record.enchantId, record.potionId, record.potionValue);
    if (!item)
        Log::Warning("The saved item {0} is not in the catalogue", name);
    return item;
}

// Returns the records whose slot is missing, taken or of another type.
Records Fill(const Slots& slots, const Records& records) {
    Records homeless;
    for (const UserProgress::InventoryItem& record : records) {
        InventorySlot* slot = slots.value(record.slot);
        const Item item = Rebuild(record.item, record);
        if (slot && slot->IsEmpty() && slot->CheckItemCompatible(item)) {
            slot->SetItemInSlot(item, record.value);
        } else if (item) {
            homeless.append(record);
        }
    }
    return homeless;
}

void LoadEquipment() {
    for (const UserProgress::EquipItem& record : UserProgress::Current()->GetAllEquipInventory()) {
        const Item item = Rebuild(record.name, record);
        if (item.IsEquipment() && EnumName(item.itemSO->type) == record.type)
            CharacterManager::GetItemSlot(item.itemSO->type)->SetItemInSlot(item, 1);
    }
}

} // namespace

void ChestRecords::Save(const InventoryService& chest) {
    UserProgress& progress = *UserProgress::Current();
    progress.stationItems = RecordsOf(StationSlots(), chest);
    progress.ReplaceInventory(RecordsOf(chest.GetSlots(), chest));
}

void ChestRecords::Load(InventoryService& chest) {
    const UserProgress& progress = *UserProgress::Current();
    const Slots stationSlots = StationSlots();
    CraftingMenuGrid::Instance()->resultSlot->ShowResult({}, 0);
    for (InventorySlot* slot : stationSlots) {
        if (slot)
            slot->Clear();
    }
    const Records homeless =
        Fill(chest.GetSlots(), progress.GetAllInventory()) + Fill(stationSlots, progress.stationItems);
    for (const UserProgress::InventoryItem& record : homeless) {
        const auto free = std::ranges::find_if(chest.GetSlots(), &InventorySlot::IsEmpty);
        if (free != chest.GetSlots().end())
            (*free)->SetItemInSlot(Rebuild(record.item, record), record.value);
    }
    LoadEquipment();
    MeltingMenuGrid::Instance()->RestoreOutput();
    BrewingMenu::Instance()->RestoreOutput();
}
