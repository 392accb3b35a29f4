/*
 * Turns the player's deeds into quest progress and pays the rewards. Events and direct calls
 * arrive at small handlers, which pick the matching quests, mostly through FinishWhere, and pass
 * them to UpdateQuestState. That method grants the reward, spreads the news, notifies listeners,
 * opens the quests that waited and stores the result. TakeReward later pays what was granted.
 * Quests refer to each other by id, so a prerequisite id has to name a loaded quest.
 */
#include "quests/tasks/QuestController.h"

#include "core/progress/UserProgress.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterPreset.h"
#include "field/monsters/MonstersController.h"
#include "field/saving/SaveAll.h"
#include "items/brewing/BrewingMenu.h"
#include "items/equipment/EquipSlot.h"
#include "quests/story/StoryQuest.h"
#include "quests/tasks/QuestNews.h"
#include "quests/tasks/QuestReward.h"
#include "village/VillageProgress.h"
#include "village/construction/CollectibleBuildingController.h"

namespace {

constexpr auto kPotionQuest = "Potion";
constexpr auto kBrewingStand = "BrewingStandButton";
constexpr int kBrewingStandLevel = 12;
// Any bridge finishes every bridge quest.
constexpr auto kBridge = "Bridge";

} // namespace

namespace {

// The quest table is declared only if the first declaration returns true. Its ids cover task and
// story quests alike.
const bool kDeclared =
    SavedDocuments::Declare<StoredQuests>(QuestController::QuestsJSON) && SavedTables::Declare("quest", [] {
        QStringList ids;
        for (const Quest& quest : Assets::Load<QuestCollection>("QuestCollection")->objects)
            ids.append(quest.Id);
        for (const StoryQuest& quest : Assets::Load<StoryQuestCollection>("StoryQuestCollection")->objects)
            ids.append(quest.Id);
        return ids;
    });

} // namespace

void QuestController::OnCreated() {
    MergeController::UnlockedNewLevel.Add(this, &QuestController::UpdateMaxOpenLevel);
    GameController::OnChestItemAdded.Add(this, [this](const Item& item, int) { OnChestItemAdded(item); });
    MonstersController::OnMonsterKilled.Add(this, &QuestController::OnMonsterKilled);
    VillageProgress::OnBuildingComplite.Add(this, &QuestController::OnBuildingComplited);
    CollectibleBuildingController::onBuildCompleteQuestHelper.Add(this, &QuestController::OnBuildingComplited);
    GameController::OnGameReset.Add(this, &QuestController::OnGameReset);
    UserProgress::ButtonUnlocked.Add(this, &QuestController::OnButtonCrafted);
    BrewingMenu::OnBrewingCompleted.Add(this, &QuestController::OnBrewingComplite);
    EquipSlot::OnItemEquip.Add(this, &QuestController::OnItemEquip);
    Init(!Restore(LoadQuests()));
}

QList<Quest*> QuestController::LoadQuests() {
    return SortedByIndex(Assets::Load<QuestCollection>("QuestCollection")->objects);
}

void QuestController::Init(bool reset) {
    Rebuild(reset);
    // Fresh states know nothing of earlier deeds, so quests for things the player already owns are
    // finished at once. Restored states skip this.
    if (reset)
        UpdateQuestsByInventory();
}

void QuestController::Reset() {
    EraseStored();
    Init(true);
    OnQuestListReset.Raise();
}

QList<Quest*> QuestController::GetQuests(bool testMode) {
    // Settles the prerequisites first, so a quest whose prerequisite is finished is not handed out
    // as hidden.
    UpdateHiddenStatus();
    // Test mode gives the asset's quests in index order instead of the controller's list.
    return testMode ? LoadQuests() : quests;
}

Quest* QuestController::questIndex(float index) {
    UpdateHiddenStatus();
    return FindByIndexText(index);
}

void QuestController::UpdateQuestState(Quest* quest, QuestState state, bool reset) {
    const bool changes = state != quest->State;
    // Not tied to a change, so finishing a quest again still marks its predecessor. The reward
    // below does need the change, or each repeated deed would make it available once more.
    if (state == QuestState::Finished)
        MarkChain(*quest);
    if (state == QuestState::Finished && changes) {
        // Fixes the amount at the income of this moment, before the news and the listeners run.
        if (quest->rewardType == RewardType::Income)
            quest->Reward = quest->IncomeReward(UserProgress::Current()->CoinsPerSecond());
        quest->RewardAvailable = true;
    }
    // Has to come before the assignment: the news finds the old state in the quest and gets the
    // new one as an argument.
    if (changes && !reset)
        QuestNews::StateChanging(*quest, state);

    quest->State = state;
    OnQuestUpdated.Raise(quest);
    // A finish can fulfil the prerequisite of other quests, which open here at once.
    UpdateHiddenStatus();
    // Some deeds, such as a building, can never be done again.
    if (changes)
        Store();
}

void QuestController::MarkChain(const Quest& finished) {
    if (!finished.HasPrerequisite() || !finished.isChain)
        return;
    questsById.value(finished.HiddenBeforeId)->isNextFinished = true;
    // A plot quest can follow a second quest besides its prerequisite, and then both are marked.
    if (finished.Type == QuestType::Plot && !finished.HiddenBeforeIdInPlot.isEmpty())
        questsById.value(finished.HiddenBeforeIdInPlot)->isNextFinished = true;
}

void QuestController::UpdateHiddenStatus() {
    for (Quest* quest : std::as_const(quests)) {
        // Active and finished quests are left alone, so this pass never closes a quest again.
        // Those without a prerequisite are opened by other methods.
        if (quest->IsActive() || quest->IsFinished() || !quest->HasPrerequisite())
            continue;
        const bool opens = questsById.value(quest->HiddenBeforeId)->IsFinished();
        // Written directly, because UpdateQuestState calls this method and going through it would
        // recurse.
        quest->State = opens ? QuestState::Active : QuestState::Hidden;
        if (opens)
            QuestNews::OpenedByPrerequisite(*quest);
    }
}

void QuestController::ActivateHiddenQuest(Quest* quest) {
    if (!quest->IsHidden())
        return;
    if (quest->HasPrerequisite()) {
        // On this path the quest stays hidden until the reward of its prerequisite has been taken.
        if (questsById.value(quest->HiddenBeforeId)->RewardAvailable)
            return;
        // OnBowKill measures the quest against this running total, so it restarts at zero and
        // earlier kills do not count.
        if (quest->MineCloseType == QuestTypeMineClose::BowKill)
            UserProgress::Current()->SetBowKilledTotal(0);
    }
    UpdateQuestState(quest, QuestState::Active);
}

void QuestController::UpdateQuests(const QString& itemName, bool forceUpdate) {
    const int maxOpenLevel = MergeController::Instance()->MaxOpenLevel();
    for (Quest* quest : std::as_const(quests)) {
        // With a deepest level of 12, level quests with Level 12 or less are finished. Sweeping
        // them again grants no second reward.
        if (quest->IsLevelQuest() && quest->Level <= maxOpenLevel) {
            UpdateQuestState(quest, QuestState::Finished);
        } else if (quest->Type == QuestType::Plot && quest->HiddenBeforeId == itemName && quest->IsHidden()) {
            UpdateQuestState(quest, QuestState::Active);
            // An empty item name matches plot quests that have no prerequisite, so a plain sweep
            // opens them too. Those have no predecessor to mark.
            if (quest->HasPrerequisite())
                questsById.value(itemName)->isNextFinished = true;
        }
    }
    Quest* named = questsById.value(itemName);
    // A hidden quest is not finished by its item unless the caller forces it.
    if (named && (forceUpdate || !named->IsHidden()))
        UpdateQuestState(named, QuestState::Finished);
    Store();
}

void QuestController::UpdateQuestsByInventory() {
    const UserProgress* progress = UserProgress::Current();
    QStringList owned = progress->GetAllUnlockedButtons();
    for (const auto& stack : progress->GetAllInventory())
        owned.append(stack.item);
    for (const auto& worn : progress->GetAllEquipInventory())
        owned.append(worn.name);
    // The same item can be unlocked, carried and worn, and one finish per name is enough.
    owned.removeDuplicates();

    for (const QString& name : std::as_const(owned)) {
        Quest* quest = questsById.value(name);
        if (quest && !quest->IsHidden())
            UpdateQuestState(quest, QuestState::Finished);
    }
    // The sweep without a name picks up the level quests, which no owned item stands for.
    UpdateQuests();
}

std::optional<quint64> QuestController::TakeReward(Quest* quest, bool doubled) {
    if (!RewardAvailable(quest))
        return std::nullopt;
    const quint64 amount = doubled ? SaturatingMultiply(quest->Reward, 2) : quest->Reward;
    // Payment comes before any change to the quest, so when it fails the reward stays available
    // for another try.
    if (!QuestReward::Pay(*quest, amount))
        return std::nullopt;
    // Cleared before the events, so listeners already see the reward as taken.
    quest->RewardAvailable = false;
    OnQuestUpdated.Raise(quest);
    OnRewardTaken.Raise();
    Store();
    SaveAll();
    QuestNews::RewardTaken(*quest, amount);
    return amount;
}

void QuestController::OpenAllQuests() {
    UserProgress* progress = UserProgress::Current();
    // Sets the fields directly instead of calling UpdateQuestState, so no toast, analytics event
    // or quest update goes out for the quests finished here, and this method does not store them.
    for (Quest* quest : GetQuests()) {
        quest->State = QuestState::Finished;
        quest->RewardAvailable = true;
        if (quest->Type == QuestType::DefeatCount)
            progress->OnMonsterKilled(quest->goalKey, quest->goalValue);
        MarkChain(*quest);
        if (quest->RewardSeconds != 0)
            quest->Reward = quest->IncomeReward(progress->CoinsPerSecond());
    }
}

// The test alone decides: a hidden quest that passes it is finished too, and a finished one passes
// without a second reward. Each finish can open quests further down the list, so a test may meet
// states changed earlier in the same pass.
void QuestController::FinishWhere(const std::function<bool(const Quest&)>& isDone) {
    for (Quest* quest : std::as_const(quests)) {
        if (isDone(*quest))
            UpdateQuestState(quest, QuestState::Finished);
    }
}

void QuestController::FinishReached(QuestType type, int total) {
    // One total can finish several quests. With prevValue 0 and goals of 10 and 20, a total of 20
    // finishes both.
    FinishWhere([&](const Quest& quest) { return quest.Type == type && quest.IsReached(total); });
}

void QuestController::OnSwordKill() {
    UserProgress* progress = UserProgress::Current();
    // Raised before the check, so this kill counts, and it stops at the maximum instead of
    // wrapping.
    progress->SetSwordKillTotal(SaturatingAdd(progress->SwordKillTotal(), 1));
    FinishReached(QuestType::Sword, progress->SwordKillTotal());
}

void QuestController::OnBowKill() {
    UserProgress* progress = UserProgress::Current();
    progress->SetBowKilledTotal(SaturatingAdd(progress->BowKilledTotal(), 1));
    FinishWhere([&](const Quest& quest) {
        // A OneShot quest is judged by BowKillInChain alone. It returns here, so the running total
        // cannot finish it.
        if (quest.MineCloseType == QuestTypeMineClose::OneShot)
            return quest.goalValue <= progress->BowKillInChain();
        return quest.Type == QuestType::MineClose && quest.MineCloseType == QuestTypeMineClose::BowKill &&
               quest.IsReached(progress->BowKilledTotal());
    });
}

void QuestController::OnMineExplotion() {
    Log::Info("Mine explotion quest");
    FinishReached(QuestType::Mine, UserProgress::Current()->MineExplotionTotal());
}

void QuestController::OnGoodsCollected() {
    Log::Info("Goods collect quest");
    FinishReached(QuestType::Goods, UserProgress::Current()->GoodsTotal());
}

void QuestController::OnBricksSpend() {
    FinishReached(QuestType::Bricks, UserProgress::Current()->BricksSpendTotal());
}

void QuestController::OnContractFinished() {
    const int total = UserProgress::Current()->ContractsTotal();
    Log::Info("OnContractFinish quest {0}", total);
    FinishReached(QuestType::Contract, total);
}

void QuestController::OnVillageComplited() {
    FinishWhere([](const Quest& quest) {
        return quest.Type == QuestType::MineClose && quest.MineCloseType == QuestTypeMineClose::Village;
    });
}

void QuestController::OnMonsterKilled(const MonsterPreset* monster) {
    // The count is only read here, so it has to include this kill already.
    const int defeats = UserProgress::Current()->GetMonsterDefeatCount(monster->Id);
    FinishWhere([&](const Quest& quest) {
        return quest.Type == QuestType::DefeatCount && quest.goalKey == monster->Id && quest.IsReached(defeats);
    });
}

void QuestController::OnBuildingComplited(const QString& name) {
    Log::Info("@3  {0}", name);
    const bool bridge = name.contains(kBridge);
    // Compares goalKey whatever the quest's type. A building called "StoneBridge" also finishes a
    // quest whose goalKey is "WoodBridge".
    FinishWhere(
        [&](const Quest& quest) { return quest.goalKey == name || (bridge && quest.goalKey.contains(kBridge)); });
}

void QuestController::OnItemEquip(const ItemSO* item) {
    FinishWhere([&](const Quest& quest) {
        // The kind of item counts, not the item itself, so different items of one type finish the
        // same quest.
        return quest.Type == QuestType::Equip && quest.HiddenBeforeCraft && quest.ItemType == item->type;
    });
}

void QuestController::OnBrewingComplite() {
    // Reached both from the brewing event and from a potion arriving in the chest, so a finished
    // quest is left out.
    FinishWhere([](const Quest& quest) { return quest.Id == kPotionQuest && !quest.IsFinished(); });
}

void QuestController::OnButtonCrafted(const ItemSO* item) {
    if (item && questsById.contains(item->name))
        UpdateQuests(item->name, true);
}

void QuestController::OnChestItemAdded(const Item& added) {
    const ItemSO* item = added.itemSO;
    if (!item)
        return;
    if (questsById.contains(item->name))
        UpdateQuests(item->name);
    if (item->type == ItemSO::Type::Potion)
        OnBrewingComplite();
    // Runs after the item has finished its own quest, so a quest opened by this loop is not
    // finished by the item that opened it.
    for (Quest* quest : std::as_const(quests)) {
        if (quest->HiddenBeforeCraft && quest->ItemType == item->type)
            ActivateHiddenQuest(quest);
    }
}

void QuestController::UpdateMaxOpenLevel(bool /*initial*/, int level) {
    // Finds the quest by its index: 1.11 is 111 steps, and 111 - 99 = 12 matches level 12. The
    // sweep at the end goes by the Level field instead and also catches lower levels.
    FinishWhere([&](const Quest& quest) { return quest.IsLevelQuest() && quest.LevelOfIndex() == level; });
    // The stand may have been unlocked before this level was reached, so its quest is finished
    // now.
    if (level == kBrewingStandLevel && UserProgress::Current()->IsButtonUnlocked(kBrewingStand)) {
        Log::Info("@w finish breing stand");
        const auto stand = std::ranges::find_if(quests, [](Quest* quest) { return quest->Id.contains(kBrewingStand); });
        UpdateQuestState(*stand, QuestState::Finished);
    }
    UpdateQuests();
}
