/*
 * Connects QML lists, inputs and buttons to the cheats: a setter stores a choice, and a separate
 * call without arguments acts on the choices stored so far. The choices stay after an action, so
 * the same button can be pressed again to repeat it. `Start` has to run before the lists have
 * rows; until then item, armour, block and building actions find nothing to work on.
 */
#pragma once

#include "devtools/cheats/CheatRoster.h"
#include "engine/Behaviour.h"

// The cheat panel. It keeps only what its lists and inputs have chosen; each action is carried out by the feature it
// concerns. An input ignores text that is not a whole number, and no balance is taken below 0.
class GridstashCheatMenu : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList itemsDropdown MEMBER itemsDropdown NOTIFY changed)
    Q_PROPERTY(QStringList armorDropdown MEMBER armorDropdown NOTIFY changed)
    Q_PROPERTY(QStringList blocksDropdown MEMBER blocksDropdown NOTIFY changed)
    Q_PROPERTY(QStringList villageDropdown MEMBER villageDropdown NOTIFY changed)
    Q_PROPERTY(QStringList collectibleVillageDropdown MEMBER collectibleVillageDropdown NOTIFY changed)
    Q_PROPERTY(QStringList resourcesDropdown MEMBER resourcesDropdown NOTIFY changed)
    Q_PROPERTY(QStringList monstersDropdown MEMBER monstersDropdown NOTIFY changed)
    Q_PROPERTY(QStringList offersDropdown MEMBER offersDropdown NOTIFY changed)
    Q_PROPERTY(QStringList collectionsDropdown MEMBER collectionsDropdown NOTIFY changed)

public:
    // The chest.
    Q_INVOKABLE void SetItem(int index) { currentItem = index; }
    // The index is stored unchecked; GenerateArmorItem deals with separators and rows outside the
    // list.
    Q_INVOKABLE void SetArmorItem(int index) { currentArmor = index; }
    Q_INVOKABLE void SetBlock(int index) { currentBlock = index; }
    // Counts for GenerateItem alone; armour and blocks are given one at a time.
    Q_INVOKABLE void SetAmount(const QString& text) { Enter(currentItemAmount, text); }
    Q_INVOKABLE void GenerateItem();
    Q_INVOKABLE void GenerateArmorItem();
    Q_INVOKABLE void GenerateBlock();
    Q_INVOKABLE void CleanInventory();

    // Balances.
    Q_INVOKABLE void SetResource(int index) { currentResource = index; }
    // May be negative, to take from a balance.
    Q_INVOKABLE void SetResourceAmount(const QString& text) { Enter(currentCurrentResourceAmount, text); }
    Q_INVOKABLE void AddResource();
    // Not invokable from QML by itself; reached through AddResource or from C++.
    void AddBlocks();
    void AddEmeralds();

    // The field.
    Q_INVOKABLE void SetMonster(int index) { currentMonster = CheatRoster::monsters.value(index); }
    // Read by KillMonster, which adds this number to the defeat count; a negative one lowers it.
    // SpawnMonster ignores it.
    Q_INVOKABLE void SetMonstersAmount(const QString& text) { Enter(currentMonstersAmount, text); }
    Q_INVOKABLE void SpawnMonster();
    Q_INVOKABLE void KillMonster();
    Q_INVOKABLE void SpawnMysteryChest();
    Q_INVOKABLE void SpawnDragonSlayerChest();
    Q_INVOKABLE void SpawnSkinChest();
    Q_INVOKABLE void SpawnRewardedChest();

    // The village. The first row of either list stands for all its buildings but the premium ones.
    Q_INVOKABLE void SetBuilding(int index) { currentBuilding = index; }
    // Stores the wanted level and changes no building; the overload without arguments applies it.
    // Level 0 razes, 1 builds the first level, and 2 builds both.
    Q_INVOKABLE void SetBuildingLevel(int index) { currentBuildingLevel = index; }
    Q_INVOKABLE void SetCollectibleBuilding(int index) { currentCollectibleBuilding = index; }
    // The number of stages to leave built, counted from the first; 0 razes them all.
    Q_INVOKABLE void SetCollectibleBuildingLevel(int index) { currentCollectibleBuildingLevel = index; }
    // Applies the stored level to the stored building, or to the technical village when row 0 is
    // chosen.
    Q_INVOKABLE void SetBuildingLevel();
    Q_INVOKABLE void SetCollectibeBuildingLevel();

    // The store.
    Q_INVOKABLE void SetOffer(int index) { currentOffer = offersDropdown.value(index); }
    // Does nothing while a separator is chosen.
    Q_INVOKABLE void SpawnOffer();
    Q_INVOKABLE void OpenAdsSale();
    Q_INVOKABLE void SuperSaleResetIaps();

    // Skins, the album, quests and contracts.
    Q_INVOKABLE void SetCollection(int index) { currentCollection = CheatRoster::collections.value(index); }
    Q_INVOKABLE void OpenAllSkins();
    Q_INVOKABLE void SkipSkinEventWaitingTime();
    Q_INVOKABLE void OpenCollection();
    Q_INVOKABLE void OpenQuests();
    Q_INVOKABLE void NextSimpleContract();
    Q_INVOKABLE void NextComplexContract();
    Q_INVOKABLE void SkipContractWaitingTime();

    // A reminder, in so many minutes.
    Q_INVOKABLE void SetNotificationTime(const QString& text) { Enter(currentNotificationTime, text); }
    // Schedules a new reminder at each call, counted from the moment of that call.
    Q_INVOKABLE void AddNotification();

protected:
    void Start() override;

private:
    // Changes `value` only if the whole text is a number, so a half-typed input keeps the last
    // good one.
    static void Enter(int& value, const QString& text);

    // The entries behind the rows of the item lists, in the same order as the texts in
    // `itemsDropdown` and its neighbours. Here and in `armor`, null marks a separator, so an entry
    // must be checked before use.
    QList<ItemSO*> items;
    QList<ItemSO*> armor;
    QList<ItemSO*> blocks;
    // The name formats behind the rows of the two village lists.
    QStringList buildings;
    // Includes the value of the "all" row at index 0, which is not a format and must be skipped
    // when the list is walked.
    QStringList collectibleBuildings;

    // The texts QML shows. Filled in `Start`, in step with the lists above; changing one without
    // the other would make a row act on the wrong entry.
    QStringList itemsDropdown;
    QStringList armorDropdown;
    QStringList blocksDropdown;
    QStringList villageDropdown;
    QStringList collectibleVillageDropdown;
    QStringList resourcesDropdown;
    QStringList monstersDropdown;
    QStringList offersDropdown;
    QStringList collectionsDropdown;

    // Rows chosen in the lists. They begin at 0, so an action works on the first row until another
    // is picked.
    int currentItem = 0;
    int currentArmor = 0;
    int currentBlock = 0;
    int currentItemAmount = 1;
    // Row 0 is the "all" row, so applying a level before a building is picked affects the whole
    // technical village.
    int currentBuilding = 0;
    // Starts at 0, which razes: a level has to be picked before anything is built.
    int currentBuildingLevel = 0;
    int currentCollectibleBuilding = 0;
    int currentCollectibleBuildingLevel = 0;
    int currentResource = 0;
    int currentCurrentResourceAmount = 1;
    int currentMonstersAmount = 1;
    int currentNotificationTime = 1;
    // Kept as text, not as a row. The starting values repeat the first rows of their lists, so the
    // actions agree with what an untouched list shows; if a first row changes, its starting value
    // must follow.
    QString currentMonster = "zombie";
    QString currentCollection = "All";
    QString currentOffer = "Mystery Chest";
};
