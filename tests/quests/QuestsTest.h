#pragma once

#include "core/progress/UserProgress.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/monsters/MonstersController.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"
#include "support/PlayingTest.h"

// A player on the main screen, with short ways to the deeds that quests and contracts count.
class QuestsTest : public PlayingTest {
protected:
    // Marks the item as seen first, so that no popup presents it.
    static void Give(const QString& name, int count) {
        UserProgress::Current()->OnItemSeen(Kind(name), false);
        Game().Chest().AddItemToInventory(Item(Kind(name)), count);
    }
    static void Lose(const QString& name, int count) {
        InventoryService::Instance()->RemoveItemFromInventory(Kind(name), count);
    }
    static void FillChest() {
        Give("turf", InventoryService::Instance()->FreeSpaceAmount() * Kind("turf")->stackLimit);
    }

    static void Defeat(const QString& id, int count = 1) {
        MonstersController* monsters = MonstersController::Instance();
        for (int kill = 0; kill < count; ++kill)
            monsters->KillMonsters(monsters->GetMonster(id), 1);
    }

    void KillAndPlay() {
        player.Frame();
        player.Kill();
        Play();
    }

    std::string Events() { return player.Events().join('\n').toStdString(); }
};
