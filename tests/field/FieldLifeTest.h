#pragma once

#include "core/progress/UserProgress.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/stats/PlayerStats.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "items/model/ItemsUtils.h"
#include "support/PlayingTest.h"
#include "support/Videos.h"

// A player whose chest and equipment a test can stock.
class FieldLifeTest : public PlayingTest {
protected:
    static void Give(const QString& name, int count) {
        InventoryService::Instance()->AddItemToInventory(Item(Kind(name)), count);
    }

    static void FillChest() {
        while (InventoryService::Instance()->HasFreeSpace())
            Give("wooden_sword", 1);
    }

    static void Wear(const QString& name) {
        EquipSlot* slot = CharacterManager::GetItemSlot(Kind(name)->type);
        slot->SetItemInSlot(Item(Kind(name)), 1);
        slot->Equip(false);
    }

    // How many analytics events since the last call mention this text.
    qsizetype Reported(const QString& text) { return player.Events().filter(text).size(); }
};
