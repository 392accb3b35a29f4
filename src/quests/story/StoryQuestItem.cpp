/*
 * Fills one story row with its texts, goal and progress, and carries out its buttons. SetQuest has
 * to come first, because the other methods work on the quest it looks up. UpdateView rewrites the
 * texts and ends in UpdateState, which refreshes the numbers and signals the change.
 */
#include "quests/story/StoryQuestItem.h"

#include "core/text/CounterText.h"
#include "core/text/TextUtils.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "quests/story/StoryQuestController.h"
#include "quests/story/StoryQuestListPanel.h"

void StoryQuestItem::SetQuest(const QString& id) {
    _quest = StoryQuestController::Instance()->questsById.value(id);
}

QuestEntry* StoryQuestItem::Entry() const {
    return _quest;
}

void StoryQuestItem::UpdateView() {
    rewardTypeIm = "icons/experience";
    header = Translated(_quest->NameKey);
    // Emptied first, so a hidden chapter shows its header alone and keeps no text from an earlier
    // view.
    description.clear();
    condition.clear();
    if (!_quest->IsHidden()) {
        if (CanTranslate(_quest->DescriptionKey, "AddDescription"))
            description = Translated(_quest->DescriptionKey);
        condition = Translated(_quest->ConditionKey, Translated(_quest->goalItem->localizationKey));
    }
    UpdateState();
}

void StoryQuestItem::UpdateState() {
    offersReward_ = _quest->IsActive();
    offersHint_ = _quest->IsActive() && (_quest->CraftRecipe || _quest->MeltRecipe);
    goal_ = _quest->IsActive() ? _quest->goalValue : 0;
    // Owning 30 of a goal of 20 shows 20. A quest that is not active has goal 0, and so progress
    // 0.
    progress_ = std::min(goal_, InventoryService::Instance()->GetItemAmount(_quest->goalItem));
    rewardText = CounterText::UpdateText(_quest->Reward);
    Q_EMIT changed();
}

void StoryQuestItem::TakeReward() {
    // Checked here as well as in HandIn, whose plain false could not tell the player which item is
    // short.
    if (!StoryQuestController::HasGoalItems(_quest)) {
        // The picture alone is the size of a letter, so the item is named beside it.
        const QString item = Format(R"(<sprite="StoryQuests" name="{0}"> {1})", _quest->IndexText(),
                                    Translated(_quest->goalItem->localizationKey));
        GameController::Instance()->ShowNotificationPopup(Translated("Quest.NotEnoughNotification", item));
        return;
    }
    if (!StoryQuestController::Instance()->HandIn(_quest))
        return;
    PlayRewardEffect(rewardText);
    UpdateView();
    StoryQuestListPanel::Instance()->DealCard(_quest);
}

void StoryQuestItem::ShowCard(bool isFirstOpen) {
    StoryQuestListPanel::ShowCard(_quest, isFirstOpen);
}

void StoryQuestItem::OpenHint() {
    StoryQuestListPanel::ShowRecipePanel(_quest);
}
