#pragma once

#include "engine/Event.h"
#include "quests/common/QuestBook.h"
#include "quests/tasks/Quest.h"

struct Item;
struct MonsterPreset;

// Owns the task quests: hears of the player's deeds, moves the quests between their states and pays their rewards.
class QuestController : public Lazy<QuestController>, public QuestBook<Quest> {
public:
    static constexpr auto QuestsJSON = "Quests";

    QuestController() : QuestBook(QuestsJSON, false) {}

    QList<Quest*> GetQuests(bool testMode = false);
    // The first quest whose index, as text, contains that of `index`.
    Quest* questIndex(float index);

    // The one place where a quest changes its state. `reset` keeps the change quiet.
    void UpdateQuestState(Quest* quest, QuestState state, bool reset = false);
    // Sweeps the level and plot quests, then finishes the quest named after the item, if there is a name.
    void UpdateQuests(const QString& itemName = {}, bool forceUpdate = false);
    // The amount paid; none when there is no reward to take or no room for it.
    std::optional<quint64> TakeReward(Quest* quest, bool doubled);
    void Reset();
    void OpenAllQuests();

    // Called by the features whose deeds are counted. The two kills raise their own totals; the other callers have
    // already raised theirs.
    void OnSwordKill();
    // `UserProgress::BowKillInChain` must already include this kill.
    void OnBowKill();
    void OnMineExplotion();
    void OnGoodsCollected();
    void OnBricksSpend();
    void OnContractFinished();
    void OnVillageComplited();

    static inline Event<Quest*> OnQuestUpdated;
    static inline Event<> OnQuestListReset;
    static inline Event<> OnRewardTaken;
    static inline Event<QuestPanel> OnAlertEnable;

private:
    void OnCreated() override;
    void Init(bool reset);
    static QList<Quest*> LoadQuests();
    void UpdateHiddenStatus();
    void ActivateHiddenQuest(Quest* quest);
    void UpdateQuestsByInventory();
    void MarkChain(const Quest& finished);
    void FinishWhere(const std::function<bool(const Quest&)>& isDone);
    void FinishReached(QuestType type, int total);

    void OnMonsterKilled(const MonsterPreset* monster);
    void OnBuildingComplited(const QString& name);
    void OnItemEquip(const ItemSO* item);
    void OnBrewingComplite();
    void OnButtonCrafted(const ItemSO* item);
    void OnChestItemAdded(const Item& added);
    void UpdateMaxOpenLevel(bool initial, int level);
    void OnGameReset() { Reset(); }
};
