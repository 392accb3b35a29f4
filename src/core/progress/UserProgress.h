#pragma once

#include "core/progress/SavedProgress.h"
#include "engine/Event.h"
#include "engine/Single.h"

#include <map>
#include <memory>

class GameState;
struct ItemSO;
struct MonsterPreset;

// Only CRITICAL is written at once; the others wait for the save period.
enum class ProgressUpdatePriority { LOW, NORMAL, HIGH, CRITICAL };
enum class GameSaveReason { TIMER, PAUSE, FORCE };

// The player's progress outside the field. Every change raises `ProgressUpdate`, and the `SaveManager` decides when it
// is written. Setters store what they are given and notify even if nothing changed; floors are up to the caller.
class UserProgress : public Lazy<UserProgress>, public SavedProgress {
public:
    using Priority = ProgressUpdatePriority;

    static constexpr auto kKey = "UserProgress";

    static UserProgress* Current() { return Instance(); }
    ~UserProgress() override;

    quint64 Coins() const { return coins; }
    void SetCoins(quint64 value);
    void AddCoins(quint64 amount);
    int Emeralds() const { return emeralds; }
    void SetEmeralds(int value);
    int Goods() const { return goods; }
    void SetGoods(int value) { Store(goods, value, Priority::HIGH); }
    int GoodsTotal() const { return goodsTotal; }
    void SetGoodsTotal(int value) { Store(goodsTotal, value, Priority::CRITICAL); }
    int ContractsTotal() const { return contractsTotal; }
    void SetContractsTotal(int value) { Store(contractsTotal, value, Priority::CRITICAL); }
    int BricksSpendTotal() const { return bricksSpendTotal; }
    void SetBricksSpendTotal(int value) { Store(bricksSpendTotal, value, Priority::NORMAL); }
    int SwordKillTotal() const { return swordKillTotal; }
    void SetSwordKillTotal(int value) { Store(swordKillTotal, value, Priority::NORMAL); }
    int MineExplotionTotal() const { return mineExplosionTotal; }
    void SetMineExplotionTotal(int value) { Store(mineExplosionTotal, value, Priority::NORMAL); }
    int BowKilledTotal() const { return bowKilledTotal; }
    void SetBowKilledTotal(int value) { Store(bowKilledTotal, value, Priority::NORMAL); }
    int BowKillInChain() const { return bowKillInChain; }
    void SetBowKillInChain(int value) { Store(bowKillInChain, value, Priority::NORMAL); }
    qint64 MergeCount() const { return mergeCount; }
    void SetMergeCount(qint64 value) { Store(mergeCount, value, Priority::LOW); }
    int BuildingBlocks() const { return buildingBlocks; }
    void SetBuildingBlocks(int value);
    quint64 CoinsPerSecond() const { return coinsPerSecond; }
    void SetCoinsPerSecond(quint64 value);
    int SeenRewarded() const { return seenRewarded; }
    void SetSeenRewarded(int value) { Store(seenRewarded, value, Priority::NORMAL); }
    bool TutorialPassed() const { return tutorialPassed; }
    void SetTutorialPassed(bool value) { Store(tutorialPassed, value, Priority::CRITICAL); }
    bool VillageTutorialPassed() const { return villageTutorialPassed; }
    void SetVillageTutorialPassed(bool value) { Store(villageTutorialPassed, value, Priority::CRITICAL); }
    bool CollectibleVillageTutorialPassed() const { return cltblVillageTutorialPassed; }
    void SetCollectibleVillageTutorialPassed(bool value);
    bool StoreTutorialPassed() const { return storeTutorialPassed; }
    void SetStoreTutorialPassed(bool value) { Store(storeTutorialPassed, value, Priority::CRITICAL); }
    bool CollectionsTutorialPassed() const { return collectionsTutorialPassed; }
    void SetCollectionsTutorialPassed(bool value);
    bool ValuablePurchase() const { return valuablePurchase; }
    void SetValuablePurchase(bool value) { Store(valuablePurchase, value, Priority::CRITICAL); }
    QString SuperSaleAvailable() const { return supersaleAvailable; }
    void SetSuperSaleAvailable(const QString& value) { Store(supersaleAvailable, value, Priority::CRITICAL); }
    QString ActiveSale() const { return activeSale; }
    void SetActiveSale(const QString& value) { Store(activeSale, value, Priority::NORMAL); }
    QString ActiveSuperSale() const { return activeSuperSale; }
    void SetActiveSuperSale(const QString& value) { Store(activeSuperSale, value, Priority::NORMAL); }
    QString LastUnfinishedSale() const { return lastUnfinishedSale; }
    void SetLastUnfinishedSale(const QString& value) { Store(lastUnfinishedSale, value, Priority::NORMAL); }
    MeltItem MeltedItem() const { return meltedItem; }
    void SetMeltedItem(const MeltItem& value) { Store(meltedItem, value, Priority::NORMAL); }
    BrewItem BrewedItem() const { return brewedItem; }
    void SetBrewedItem(const BrewItem& value) { Store(brewedItem, value, Priority::NORMAL); }
    RewardItem CollectionTutorialReward() const { return collectionTutorialReward; }
    void SetCollectionTutorialReward(const RewardItem& value) {
        Store(collectionTutorialReward, value, Priority::NORMAL);
    }
    QString CurrentGameId() const { return currentGameId; }
    void SetCurrentGameId(const QString& value) { Store(currentGameId, value, Priority::NORMAL); }
    QString CurrentThemeId() const { return currentThemeId; }
    void SetCurrentThemeId(const QString& value) { Store(currentThemeId, value, Priority::NORMAL); }

    bool IsItemSeen(const QString& id) const;
    const QStringList& GetSeenItems() const { return seenItems; }
    // `forceFire` only announces the item, without recording it.
    void OnItemSeen(ItemSO* item, bool fireEvent, bool forceFire = false);

    bool IsButtonUnlocked(const QString& name) const { return unlockedButtons.contains(name); }
    const QStringList& GetAllUnlockedButtons() const { return unlockedButtons; }
    void OnButtonUnlock(ItemSO* item);
    void OnButtonUnlock(const QString& name);

    bool IsItemPurchased(const QString& item) const { return purchasedItems.contains(item); }
    const QStringList& GetAllPurchasedItems() const { return purchasedItems; }
    void OnItemPurchased(const QString& item, bool consumable);
    void RemovePurchasedItem(const QString& item);
    bool IsSuperSalePurchased(const QString& item) const { return purchasedSuperSales.contains(item); }
    void OnSuperSalePurchased(const QString& item);
    bool IsSaleExpired(const QString& id) const { return expiredSales.contains(id); }
    void OnSaleExpired(const QString& id);

    // The counters of the mystery-chest offer that is running.
    MysteryChest GetCurrentMysteryChest() const;
    void OnMysteryChestInit();
    void OnMysteryChestBuy();
    void OnMysteryChestExpire();

    int GetMonsterDefeatCount(const QString& id) const;
    // From the earliest last kill to the latest.
    QStringList GetAllDefeatedMonsters() const;
    void OnMonsterKilled(const MonsterPreset* monster, int amount);
    void OnMonsterKilled(const QString& id, int amount);

    const QList<EquipItem>& GetAllEquipInventory() const { return equipItems; }
    void OnItemEquip(const QString& name, const QString& type, const QString& enchantmentId, const QString& potionId,
                     int potionValue);
    void OnItemUnequip(const QString& type);
    // Rewrites what is worn in one step.
    void ReplaceEquipment(const QList<EquipItem>& worn) { Store(equipItems, worn, Priority::NORMAL); }

    const QList<InventoryItem>& GetAllInventory() const { return inventoryItems; }
    // Rewrites the whole chest in one step, so that no write can catch it empty or half filled.
    void ReplaceInventory(const QList<InventoryItem>& stacks) { Store(inventoryItems, stacks, Priority::NORMAL); }
    void ClearInventory() { ReplaceInventory({}); }
    // Appends a stack as it is.
    void SaveInventoryItem(const QString& name, int slot, int value, const QString& enchantmentId,
                           const QString& potionEffectId, int potionEffectValue);
    // The same, but takes in the first stack of that name with which it makes no more than 64.
    void SetInventoryItem(const QString& name, int slot, int value, const QString& enchantmentId,
                          const QString& potionEffectId, int potionEffectValue);

    BuildingState GetBuildingState(const QString& name) const;
    void SetBuildingState(const QString& name, bool isBuilt, int amount);
    CollectibleBuildingState GetCollectibleBuildingState(const QString& name) const;
    void SetCollectibleBuildingState(const QString& name, bool isBuilt, int bricksAmount, int resourcesAmount);

    // The field's state under a game id, or none. It is loaded once and owned here.
    GameState* GetGameState(const QString& id);
    // Replaces the state of that id, without writing it, and returns it. The old one is deleted.
    GameState* SetGameState(const QString& id, std::unique_ptr<GameState> state);
    void SaveGameState(const QString& id);

    // Starts the progress over. Emeralds, purchases, walkthrough flags and most totals stay. Notifies nobody.
    void ClearState();
    // For the `SaveManager` alone.
    void Save(GameSaveReason reason) const;

    Event<ProgressUpdatePriority> ProgressUpdate;
    static inline Event<quint64> OnCoinsUpdated;
    static inline Event<int> OnEmeraldsUpdated;
    static inline Event<quint64> OnCoinsPerSecondUpdated;
    static inline Event<> OnBricksAmountUpdated;
    static inline Event<> OnCltblVillageTutorialPassed;
    static inline Event<> OnCollectionTutorialPassed;
    static inline Event<ItemSO*> OnNewItemSeen;
    static inline Event<const QString&> OnNewItemPurchased;
    static inline Event<ItemSO*> ButtonUnlocked;
    static inline Event<const QString&> ButtonNameUnlocked;

private:
    friend class Lazy<UserProgress>;

    UserProgress();
    template <class T> void Store(T& field, const T& value, Priority priority) {
        field = value;
        ProgressUpdate.Raise(priority);
    }
    // Adds an id to a list that lacks it, and says whether it did.
    bool AddOnce(QStringList& list, const QString& id, Priority priority);
    void CountMysteryChest(int MysteryChest::*counter);

    std::map<QString, std::unique_ptr<GameState>> gameStates;
};
