#pragma once

#include "collections/album/StoredCollection.h"
#include "engine/Behaviour.h"
#include "engine/Single.h"

struct CollectionItemList;
struct CollectionReward;
struct CollectionRewardsList;
struct ItemSO;
struct MonsterPreset;
struct StoryQuest;

// Owns the album's four saved lists: opens their entries as the player finds blocks, monsters, items and cards, and
// keeps the dot on the album's button.
class CollectionsController : public Behaviour, public Single<CollectionsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool buttonAlert MEMBER buttonAlert NOTIFY changed)

public:
    // The block levels that have a card.
    static constexpr int START_BLOCK_CARD_LVL = 5;
    static constexpr int END_BLOCK_CARD_LVL = 89;
    // A block's card is numbered from 1.
    static constexpr int CardNumber(int level) { return level - START_BLOCK_CARD_LVL + 1; }

    StoredCollection& Collection(CollectionsType type) { return collections_[static_cast<size_t>(type)]; }

    // What the lists are made from, besides the ladder.
    const QList<const MonsterPreset*>& MonstersPresets() const { return monstersPresets; }
    const QList<CollectionItemList*>& ItemsPresets() const { return itemsPresets; }
    const QList<StoryQuest*>& StickersPresets() const { return stickersPresets; }

    void NewBlockReached(int lvl);
    void OnMonsterKilled(const MonsterPreset* monster);
    void OnNewItemSeen(ItemSO* item);
    void OnQuestFinished(StoryQuest* quest);
    void OnStatusChanged(CollectionsType type, const QString& name, CollectionStatus status);

    const CollectionReward& GenerateReward() const;

    bool IsAlertActive(CollectionsType type) const { return alertActive_[static_cast<size_t>(type)]; }
    void UpdateButtonAlert();
    void ActivateAlert(bool active) { Publish(buttonAlert, active); }

    // For the cheat panel: these put gifts on entries in memory only, and mark nothing as new.
    void OpenItems(const QString& sectionName);
    static void OpenCollection(StoredCollection& collection);

protected:
    void Start() override;

private:
    void LoadPresets();
    void LoadCollection(CollectionsType type, const QStringList& ids, const QStringList& found);
    void Listen();
    void OpenEntry(CollectionsType type, const QString& id);
    QStringList StoryIds() const;

    QList<const MonsterPreset*> monstersPresets;
    QList<CollectionItemList*> itemsPresets;
    QList<StoryQuest*> stickersPresets;
    CollectionRewardsList* rewardsPresets = nullptr;
    bool buttonAlert = false;

    std::array<StoredCollection, kCollectionsTypes.size()> collections_{
        StoredCollection(CollectionsType::Blocks), StoredCollection(CollectionsType::Monsters),
        StoredCollection(CollectionsType::Items), StoredCollection(CollectionsType::Stickers)};
    std::array<bool, kCollectionsTypes.size()> alertActive_{};
};
