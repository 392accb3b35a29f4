#include "items/chest/ChestRecords.h"

#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "engine/SavedNames.h"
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

// A stack taken out of a record, on its way to a slot.
struct Stack {
    Item item;
    int amount = 0;
};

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

// The stack of a record, or none for an unknown item or a stack of nothing, either said in the log.
Stack Rebuild(const UserProgress::InventoryItem& record) {
    const Item item =
        ItemsUtils::Instance()->Rebuild(record.item, record.enchantId, record.potionId, record.potionValue);
    if (!item)
        return {};
    if (record.value <= 0) {
        Log::Warning("The saved stack of {0} {1} holds nothing, and is left out", record.value, record.item);
        return {};
    }
    return {item, record.value};
}

// How much of a stack a slot takes from a record: a station's input holds a single item, any other slot all of it,
// even above the item's limit, which a save written with other data may hold. It stays whole in its own slot and only
// takes no more.
int Capacity(const InventorySlot& slot) {
    return slot.GetRole() == InventorySlot::Role::StationInput ? 1 : std::numeric_limits<int>::max();
}

// Puts each record where it was saved, and returns what could not stay there: a missing or taken slot, one that does
// not take the item, and the rest of a stack larger than a station's input holds.
QList<Stack> Fill(const QString& what, const Slots& slots, const Records& records) {
    QList<Stack> homeless;
    for (const UserProgress::InventoryItem& record : records) {
        Stack stack = Rebuild(record);
        if (!stack.item)
            continue;
        const int position = Saved::Index(what, record.slot, slots.size());
        InventorySlot* slot = slots.value(position);
        if (slot && slot->IsEmpty() && slot->Takes(stack.item)) {
            const int kept = std::min(stack.amount, Capacity(*slot));
            slot->SetItemInSlot(stack.item, kept);
            stack.amount -= kept;
        } else if (slot) {
            Log::Warning("The saved {0} {1} cannot hold {2}, which goes wherever the chest has room", what, record.slot,
                         record.item);
        }
        if (stack.amount > 0)
            homeless.append(stack);
    }
    return homeless;
}

// As the chest takes what comes to it, though without the news of something new: its own stacks first, then free
// slots. A stack above its limit moves whole, as a drag moves it. Only what finds no room at all is left out.
void Place(InventoryService& chest, const Stack& stack) {
    int left = stack.amount;
    if (InventorySlot* free = chest.FreeSlot(); free && left > stack.item.itemSO->stackLimit) {
        free->SetItemInSlot(stack.item, left);
        return;
    }
    for (const bool ownKind : {true, false}) {
        for (InventorySlot* slot : chest.GetSlots()) {
            if (left > 0 && (ownKind ? slot->Holds(stack.item.itemSO) : slot->IsEmpty()))
                left = std::max(0, slot->AddItemToSlot(stack.item.Copy(), left));
        }
    }
    if (left > 0)
        Log::Warning("The saved stack of {0} {1} finds no room in the chest, and is left out", left,
                     stack.item.itemSO->name);
}

// Each item is worn in the slot of its own type. What cannot be worn, or a second item of a type, goes to the chest;
// the records of what is not worn are left out, so that the progress says what is.
QList<Stack> LoadEquipment() {
    UserProgress& progress = *UserProgress::Current();
    QList<Stack> homeless;
    QList<UserProgress::EquipItem> worn;
    for (const UserProgress::EquipItem& record : progress.GetAllEquipInventory()) {
        const Item item =
            ItemsUtils::Instance()->Rebuild(record.name, record.enchantId, record.potionId, record.potionValue);
        if (!item)
            continue;
        EquipSlot* slot = item.IsEquipment() ? CharacterManager::GetItemSlot(item.itemSO->type) : nullptr;
        const QString type = EnumName(item.itemSO->type);
        if (!slot || !slot->IsEmpty()) {
            Log::Warning("The saved {0} cannot be worn as {1}, and goes to the chest", record.name, record.type);
            homeless.append({item, 1});
            continue;
        }
        if (record.type != type)
            Log::Warning("The saved {0} is worn as {1}, its own type, and not as {2}", record.name, type, record.type);
        slot->SetItemInSlot(item, 1);
        worn.append({record.name, type, item.EnchantId(), item.PotionId(), item.potionBonusValue});
    }
    if (worn != progress.GetAllEquipInventory())
        progress.ReplaceEquipment(worn);
    return homeless;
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
    const QList<Stack> homeless = Fill("chest slot", chest.GetSlots(), progress.GetAllInventory()) +
                                  Fill("station slot", stationSlots, progress.stationItems) + LoadEquipment();
    for (const Stack& stack : homeless)
        Place(chest, stack);
    MeltingMenuGrid::Instance()->RestoreOutput();
    BrewingMenu::Instance()->RestoreOutput();
    // From now on the progress holds what is in play, and whatever was left out is said only once.
    Save(chest);
}
