#pragma once

#include "engine/Format.h"
#include "engine/Scene.h"
#include "items/chest/InventoryService.h"
#include "items/chest/InventorySlot.h"
#include "items/model/ItemsUtils.h"
#include "support/PlayingTest.h"

// A player who has built every station and seen every item, so that no preview gets in the way.
class ItemsTest : public PlayingTest {
protected:
    void SetUp() override;

    static InventoryService& Chest() { return *InventoryService::Instance(); }
    static Item Enchanted(const QString& name, const QString& enchantId);
    static void Put(int slot, const QString& name, int amount = 1) { Put(slot, Item(Kind(name)), amount); }
    static void Put(int slot, const Item& item, int amount = 1);
    // Fills every empty slot with a full stack of something that no recipe takes.
    static void FillChest();
    // "plank 3", "iron_sword 1 bite", or nothing.
    static QString Describe(const InventorySlot* slot);
    static QString InChest(int slot) { return Describe(Chest().GetSlots()[slot]); }
    // The same for a slot on the screen.
    QString In(const QString& slotName);

    void Open(const QString& popup);
    void Close(const QString& popup);
    // Taps a slot and then a button of the item's description.
    void Use(const QString& slotName, const QString& button);
    bool Sent(const QString& text);

    // A fixture clears this in its constructor to start with the stations locked.
    bool stationsBuilt = true;
};
