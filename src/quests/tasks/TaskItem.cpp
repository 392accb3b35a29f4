/*
 * Drives one row of the task list from a `Quest` that it borrows from `QuestController`.
 * `SetQuest` has to find a quest before the other methods run, since they dereference it
 * unchecked. `UpdateView` builds the whole row, while `UpdateState` refreshes what changes with
 * progress. Taking a reward runs from `TakeReward` through a callback made by `Payment` to
 * `OnRewardPaid`, which may then replace this row with the next quest of the chain.
 */
#include "quests/tasks/TaskItem.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "items/model/ItemsUtils.h"
#include "quests/tasks/QuestController.h"
#include "quests/tasks/TaskListPanel.h"
#include "quests/tasks/TaskTexts.h"
#include "store/offers/scheduler/GlobalOffersController.h"

namespace {

constexpr double kChainStepDelay = 0.5;
constexpr auto kArrowItem = "Arrow";

// Fills in what the collection may leave out.
void CompleteDefinition(Quest& quest) {
    // This writes to the controller's own quest, not to a copy. Repeating it is harmless, as the
    // same item is set again and a filled key is left alone.
    if (quest.rewardType == RewardType::Arrow)
        quest.rewardItem = ItemsUtils::Instance()->GetItemByName(kArrowItem);
    const bool wordsItsOwn = QStringList{"MineButton", "OvenButton", "Potion"}.contains(quest.Id);
    if (quest.Type == QuestType::Create && !wordsItsOwn && quest.ConditionKey.trimmed().isEmpty())
        quest.ConditionKey = "Quest.Crafting";
}

Sprite RewardIcon(const Quest& quest) {
    switch (quest.rewardType) {
    case RewardType::Income:
    case RewardType::Fix:
        return "icons/coin";
    case RewardType::Emerald:
        return "icons/emerald";
    case RewardType::Experience:
        return "icons/experience";
    default:
        // Arrow, item and block rewards all end here and need a non-null `rewardItem`, so
        // `CompleteDefinition` has to run first.
        return quest.rewardItem->itemSprite;
    }
}

QString RewardText(const Quest& quest, quint64 amount) {
    return quest.rewardType == RewardType::Block ? ToText(quest.rewardItemCount) : CounterText::UpdateText(amount);
}

QVariantList Materials(const Quest& quest) {
    QVariantList materials;
    for (const QuestResource& resource : quest.Resources) {
        const QString count = resource.Count > 1 ? Format("x{0}", resource.Count) : QString();
        materials.append(QVariantMap{{"sprite", resource.Sprite}, {"count", count}});
    }
    return materials;
}

} // namespace

void TaskItem::SetQuest(const QString& id) {
    _quest = QuestController::Instance()->questsById.value(id);
}

QuestEntry* TaskItem::Entry() const {
    return _quest;
}

void TaskItem::UpdateView() {
    CompleteDefinition(*_quest);
    UpdateState();
    rewardTypeIm = RewardIcon(*_quest);
    materials_ = Materials(*_quest);
    if (CanTranslate(_quest->NameKey, "header"))
        header = TaskTexts::Header(*_quest);
    if (CanTranslate(_quest->DescriptionKey, "AddDescription"))
        description = TaskTexts::Description(*_quest);
    if (CanTranslate(_quest->ConditionKey, "addCondition"))
        condition = TaskTexts::Condition(*_quest);
    offersHint_ = _quest->HasRecipe() && _quest->IsActive();
    Q_EMIT changed();
}

void TaskItem::UpdateState() {
    offersHint_ = _quest->HasRecipe() && (_quest->IsActive() || _quest->IsFinished());
    offersReward_ = _quest->IsFinished() && QuestController::Instance()->RewardAvailable(_quest);
    // An income reward has no amount until its quest is finished.
    const bool unpriced = _quest->rewardType == RewardType::Income && _quest->Reward == 0;
    rewardText = unpriced ? QString() : RewardText(*_quest, _quest->Reward);
    goal_ = _quest->Type == QuestType::DefeatCount ? _quest->goalValue : 0;
    progress_ = _quest->Progress(UserProgress::Current()->GetMonsterDefeatCount(_quest->goalKey));
    Q_EMIT changed();
}

void TaskItem::TakeReward() {
    // The flag goes up before anything is paid, so a second press does nothing. `OnRewardPaid`
    // lowers it only when the payment was refused.
    if (std::exchange(isRewardTaken, true))
        return;
    const bool coins = _quest->rewardType == RewardType::Income || _quest->rewardType == RewardType::Fix;
    if (coins && GlobalOffersController::Instance()->IsTasksRewardActive()) {
        OnDoubleRewardCheck.Raise(_quest->Reward, Payment(false), Payment(true));
    } else {
        Payment(false)();
    }
}

TaskItem::Callback TaskItem::Payment(bool doubled) {
    // The quest is captured by itself so that payment does not depend on the row. By the time this
    // runs the row may be gone or showing another quest, and then only the visual follow-up is
    // skipped.
    return [quest = _quest, doubled, item = QPointer(this)] {
        const std::optional<quint64> amount = QuestController::Instance()->TakeReward(quest, doubled);
        if (item && item->_quest == quest)
            item->OnRewardPaid(amount);
    };
}

void TaskItem::OnRewardPaid(std::optional<quint64> amount) {
    if (!amount) {
        isRewardTaken = false;
        return UpdateState();
    }
    // The effect shows the amount that was paid, which for a doubled reward need not match
    // `Reward`.
    PlayRewardEffect(RewardText(*_quest, *amount));
    UpdateState();
    // The row moves on when the next quest has already finished. A defeat count moves on
    // regardless, unless it ends its chain.
    if (_quest->isNextFinished || (_quest->Type == QuestType::DefeatCount && !_quest->isEndOfChain)) {
        Log::Info("@3@ {0}", _quest->NextIndex());
        StartRoutine(StepChain());
    }
}

Routine TaskItem::StepChain() {
    co_await RealSeconds(kChainStepDelay);
    const QString nextIndex = ToText(_quest->NextIndex());
    if (const Quest* successor = QuestController::Instance()->questsByIndex.value(nextIndex)) {
        // The successor takes over this row's own place, `countInList`, in the same panel, so the
        // rest of the list is not rebuilt.
        TaskListPanel::Instance()->DropSingleQuest(successor, _quest->questPanel, countInList);
    } else {
        Log::Error("error drop quest {0}", nextIndex);
    }
}

void TaskItem::OpenHint() {
    TaskListPanel::ShowRecipePanel(_quest);
}

void TaskItem::SwitchState() {
    if (!TaskListPanel::Instance()->TestMode)
        return;
    // Counting up relies on the states being numbered in sequence up to `Finished`, from where the
    // cycle returns to `Inactive`.
    const auto following = static_cast<QuestState>(static_cast<int>(State()) + 1);
    SetState(State() < QuestState::Finished ? following : QuestState::Inactive);
}
