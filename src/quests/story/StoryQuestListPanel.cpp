/*
 * Lists the story chapters in rows and opens a chapter's card or recipe panel. Start passes the
 * reward switch to the controller before it fills the list, and a pause or a quit stores the quest
 * states.
 */
#include "quests/story/StoryQuestListPanel.h"

#include "field/GameController.h"
#include "items/hints/RecipePanel.h"
#include "quests/cards/CardView.h"
#include "quests/story/StoryQuestController.h"

namespace {

constexpr double kCardDelay = 0.7;

} // namespace

void StoryQuestListPanel::Start() {
    StoryQuestController::Instance()->SetRewardsEnabled(rewardsEnabled);
    ReloadQuestList();
}

void StoryQuestListPanel::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    Log::Info("STORING STORY QUESTS");
    StoryQuestController::Instance()->Store();
}

void StoryQuestListPanel::OnApplicationQuit() {
    StoryQuestController::Instance()->Store();
}

void StoryQuestListPanel::ReloadQuestList() {
    QList<StoryQuest*>& quests = StoryQuestController::Instance()->quests;
    // Sorts the controller's own list through the reference, so its order changes for other users
    // too. Quests that compare equal keep their order.
    std::ranges::stable_sort(quests, &QuestEntry::ListedBefore);
    QStringList ids;
    for (const StoryQuest* quest : std::as_const(quests))
        ids.append(quest->Id);
    content.Show(ids);
}

void StoryQuestListPanel::DealCard(const StoryQuest* quest) {
    GameController::Instance()->LockInput();
    // The quest is held by pointer and must outlive the delay. The unlock runs whether or not
    // ShowCard finds a view.
    After(kCardDelay, [quest] {
        ShowCard(quest, true);
        GameController::Instance()->UnlockInput();
    });
}

void StoryQuestListPanel::ShowCard(const StoryQuest* quest, bool isFirstOpen) {
    if (CardView* view = CardView::Get())
        view->Show(quest->Card, isFirstOpen);
}

void StoryQuestListPanel::ShowRecipePanel(const StoryQuest* quest) {
    RecipePanel::Instance()->ShowPanel(quest);
    OnStoryRecipePanelShow.Raise();
}
