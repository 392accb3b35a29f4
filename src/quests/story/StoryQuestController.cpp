/*
 * Keeps the story chapters in step with the deepest opened block level and trades the player's
 * items for a chapter's experience. On creation it subscribes to level unlocks and then restores
 * the stored states, or starts afresh when that fails. A chapter becomes Active in UpdateQuests
 * and Finished in HandIn, and the static events tell the views about it.
 */
#include "quests/story/StoryQuestController.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "field/saving/SaveAll.h"
#include "field/stats/PlayerExperience.h"
#include "items/chest/InventoryService.h"
#include "quests/common/QuestToast.h"

namespace {

const bool kDeclared = SavedDocuments::Declare<StoredQuests>(StoryQuestController::QuestsJSON);

} // namespace

void StoryQuestController::OnCreated() {
    MergeController::UnlockedNewLevel.Add(this, &StoryQuestController::UpdateMaxOpenLevel);
    Init(!Restore(LoadQuests()));
}

QList<StoryQuest*> StoryQuestController::LoadQuests() {
    return SortedByIndex(Assets::Load<StoryQuestCollection>("StoryQuestCollection")->objects);
}

void StoryQuestController::Init(bool reset) {
    for (const StoryQuest* clash : Rebuild(reset))
        Log::Info("error {0} StoryQuest", clash->IndexText());
}

void StoryQuestController::Reset() {
    EraseStored();
    Init(true);
    OnQuestListReset.Raise();
}

void StoryQuestController::UpdateQuests() {
    const int maxOpenLevel = MergeController::Instance()->MaxOpenLevel();
    for (StoryQuest* quest : std::as_const(quests)) {
        // A progress reset lowers the level, but a chapter that was paid for must not ask for its items again.
        if (quest->IsFinished())
            continue;
        // With HiddenBeforeLvl 10, a deepest level of 9 hides the chapter, even one that was
        // active, and 10 opens it.
        if (maxOpenLevel < quest->HiddenBeforeLvl) {
            UpdateQuestState(quest, QuestState::Hidden);
        } else if (quest->IsHidden()) {
            OnAlertEnable.Raise(QuestPanel::Story);
            UpdateQuestState(quest, QuestState::Active);
        }
    }
    Store();
}

void StoryQuestController::UpdateQuestState(StoryQuest* quest, QuestState state, bool reset) {
    // Compares with the old state, so it has to run before the assignment below. Only a step from
    // Hidden to Active is announced.
    if (!reset && state == QuestState::Active && quest->IsHidden() && QuestToast::MayAnnounce(*quest)) {
        OnAlertEnable.Raise(QuestPanel::Story);
        QuestToast::ShowOpened(*quest);
    }
    quest->State = state;
    OnQuestUpdated.Raise(quest);
}

bool StoryQuestController::HasGoalItems(const StoryQuest* quest) {
    return InventoryService::Instance()->GetItemAmount(quest->goalItem) >= quest->goalValue;
}

bool StoryQuestController::HandIn(StoryQuest* quest) {
    if (!RewardAvailable(quest) || !HasGoalItems(quest))
        return false;
    InventoryService::Instance()->RemoveItemFromInventory(quest->goalItem, quest->goalValue);
    // Set directly, since TakeReward raises OnQuestUpdated once the reward flag is cleared too,
    // and listeners then see both changes together.
    quest->State = QuestState::Finished;
    TakeReward(quest);
    return true;
}

void StoryQuestController::TakeReward(StoryQuest* quest) {
    // A reward beyond the range of int is capped at its limit instead of wrapping round.
    GameController::Instance()->Experience().AddExperience(Saturated<int>(quest->Reward), false);
    quest->RewardAvailable = false;
    OnQuestUpdated.Raise(quest);
    OnQuestFinished.Raise(quest);
    OnRewardTaken.Raise();
    Store();
    SaveAll();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::QuestsRewardGained, {{"id", quest->Id}});
}
