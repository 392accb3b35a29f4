/*
 * Gives item tests a player with progress already filled in, and short steps for filling chest
 * slots and working popups. Steps that open, close or use something wait afterwards, so the next
 * touch meets a settled screen. Slots are compared as text, read by Describe for the chest and the
 * screen alike.
 */
#include "ItemsTest.h"

#include "core/progress/UserProgress.h"
#include "engine/Popups.h"

constexpr double kPopupSeconds = 0.35;

void ItemsTest::SetUp() {
    Play();
    UserProgress& progress = *UserProgress::Current();
    // Runs after Play, which has to provide the progress first. Stations are unlocked through the
    // items of type Button.
    for (ItemSO* item : ItemsUtils::Instance()->items) {
        progress.seenItems.append(item->name);
        if (stationsBuilt && item->type == ItemSO::Type::Button)
            progress.OnButtonUnlock(item);
    }
}

Item ItemsTest::Enchanted(const QString& name, const QString& enchantId) {
    return ItemsUtils::Instance()->Rebuild(Kind(name)->name, enchantId, {}, 0);
}

void ItemsTest::Put(int slot, const Item& item, int amount) {
    Chest().GetSlots()[slot]->SetItemInSlot(item, amount);
}

void ItemsTest::FillChest() {
    const ItemSO* filler = Kind("Arrow");
    for (InventorySlot* slot : Chest().GetSlots()) {
        if (slot->IsEmpty())
            slot->SetItemInSlot(Item(filler), filler->stackLimit);
    }
}

QString ItemsTest::Describe(const InventorySlot* slot) {
    const Item& item = slot->currentItem;
    // Without an enchantment the format leaves a space at the end, as in "plank 3 ", which trimmed
    // takes off.
    return item ? Format("{0} {1} {2}", item.itemSO->name, slot->currentItemAmount, item.EnchantId()).trimmed()
                : QString();
}

QString ItemsTest::In(const QString& slotName) {
    return Describe(Scene::Component<InventorySlot>(player.Object(slotName)));
}

void ItemsTest::Open(const QString& popup) {
    Popups::Show(popup);
    player.Wait(kPopupSeconds);
}

void ItemsTest::Close(const QString& popup) {
    player.Tap(popup + "/CloseButton");
    player.Wait(kPopupSeconds);
}

void ItemsTest::Use(const QString& slotName, const QString& button) {
    player.Tap(slotName);
    player.Wait(kPopupSeconds);
    player.Tap(button);
    player.Wait(kPopupSeconds);
}

bool ItemsTest::Sent(const QString& text) {
    return player.Events().join('\n').contains(text);
}
