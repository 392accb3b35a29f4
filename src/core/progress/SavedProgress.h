#pragma once

#include <QStringList>

class Record;

// The stored fields of `UserProgress`, in the order they are written. Writing one directly tells nobody.
struct SavedProgress {
    // One stack of the chest.
    struct InventoryItem {
        void Members(Record& record);

        QString item;
        int slot = 0;
        int value = 0;
        QString enchantId;
        QString potionId;
        int potionValue = 0;
    };

    // One worn item; `type` is the name of its item type.
    struct EquipItem {
        void Members(Record& record);
        bool operator==(const EquipItem& other) const = default;

        QString name;
        QString type;
        QString enchantId;
        QString potionId;
        int potionValue = 0;
    };

    // How often one mystery-chest offer was bought, and how often it ran out.
    struct MysteryChest {
        void Members(Record& record);

        QString id;
        int boughtCount = 0;
        int expiredCount = 0;
    };

    // `value` counts the kills.
    struct Monster {
        void Members(Record& record);

        QString id;
        int value = 0;
    };

    struct BuildingState {
        void Members(Record& record);

        QString name;
        bool isBuilt = false;
        int bricks = 0;
    };

    struct CollectibleBuildingState {
        void Members(Record& record);

        QString name;
        bool isBuilt = false;
        int bricks = 0;
        int resources = 0;
    };

    // The furnace's output, waiting to be collected.
    struct MeltItem {
        void Members(Record& record);

        QString name;
        int count = 0;
    };

    // The brewing stand's output, waiting to be collected.
    struct BrewItem {
        void Members(Record& record);

        QString name;
        int count = 0;
    };

    struct RewardItem {
        void Members(Record& record);

        QString type;
        quint64 count = 0;
    };

    void Members(Record& record);

    quint64 coins = 0;
    int emeralds = 0;
    int goods = 0;
    int goodsTotal = 0;
    int contractsTotal = 0;
    int bricksSpendTotal = 0;
    int swordKillTotal = 0;
    int mineExplosionTotal = 0;
    int bowKilledTotal = 0;
    int bowKillInChain = 0;
    qint64 mergeCount = 0;
    int buildingBlocks = 0;
    quint64 coinsPerSecond = 0;
    int seenRewarded = 0;
    bool tutorialPassed = false;
    bool villageTutorialPassed = false;
    bool cltblVillageTutorialPassed = false;
    bool storeTutorialPassed = false;
    bool collectionsTutorialPassed = false;
    bool valuablePurchase = false;
    QString supersaleAvailable = "undefined";
    QString activeSale;
    QString activeSuperSale;
    QString lastUnfinishedSale;
    MeltItem meltedItem;
    BrewItem brewedItem;
    RewardItem collectionTutorialReward;
    QStringList seenItems;
    QStringList purchasedItems;
    QStringList purchasedSuperSales;
    QStringList purchasesToRestore;
    QStringList expiredSales;
    QStringList unlockedButtons;
    QStringList purchasesInProgress;
    QList<InventoryItem> inventoryItems;
    QList<MysteryChest> mysteryChests;
    QList<Monster> monsters;
    QList<BuildingState> buildings;
    QList<CollectibleBuildingState> collectibleBuildings;
    QList<EquipItem> equipItems;
    QString currentGameId;
    QString currentThemeId;
    // What lies on the workbench and the other stations; `slot` numbers their slots.
    QList<InventoryItem> stationItems;
};
