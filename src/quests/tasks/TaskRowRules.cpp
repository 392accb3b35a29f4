/*
 * Decides which quests get a row by filtering the controller's list and then sorting what is left.
 * `HasRow` picks the rule: plot chains have their own, and other chains are split into the head,
 * which has no prerequisite, and the links after it. The rules read quest states and untaken
 * rewards without changing them.
 */
#include "quests/tasks/TaskRowRules.h"

#include "core/progress/UserProgress.h"
#include "quests/tasks/QuestController.h"

namespace {

const Quest* ById(const QString& id) {
    return QuestController::Instance()->questsById.value(id);
}

bool IsStillHidden(const Quest* successor) {
    // A missing successor counts as not hidden, so it does not keep a quest listed.
    return successor && successor->IsHidden();
}

bool PlotHasRow(const Quest& quest) {
    QuestController* quests = QuestController::Instance();
    const Quest* prerequisite = ById(quest.HiddenBeforeId);
    if (quest.HiddenBeforeIdInPlot.isEmpty()) {
        const bool reached = !prerequisite || prerequisite->IsFinished() || quest.IsHidden();
        return reached && !quest.isEndOfChain &&
               (quest.RewardAvailable || IsStillHidden(quests->questsByIndex.value(ToText(quest.NextIndex()))));
    }
    // The quest named by `HiddenBeforeIdInPlot` must exist, as it is dereferenced unchecked. Its
    // untaken reward holds this one back.
    const bool reached = !IsStillHidden(prerequisite) && !ById(quest.HiddenBeforeIdInPlot)->RewardAvailable;
    return reached &&
           (quest.isEndOfChain || quest.RewardAvailable || IsStillHidden(quests->questIndex(quest.NextIndex())));
}

// A finished quest stays until its reward is taken and the next has finished too.
bool Lingers(const Quest& quest) {
    return quest.RewardAvailable || !quest.isNextFinished;
}

bool HeadHasRow(const Quest& quest) {
    if (quest.Type != QuestType::DefeatCount)
        return (quest.IsHidden() || quest.IsFinished()) && Lingers(quest);
    if (quest.IsActive())
        return UserProgress::Current()->GetMonsterDefeatCount(quest.goalKey) >= 1;
    return quest.IsHidden() || (quest.IsFinished() && quest.RewardAvailable);
}

bool LinkHasRow(const Quest& quest) {
    if (quest.isEndOfChain && !quest.RewardAvailable)
        return true;
    const Quest* prerequisite = ById(quest.HiddenBeforeId);
    // While the previous quest still has a reward to take, it keeps the place and this link waits.
    if (!prerequisite->IsFinished() || prerequisite->RewardAvailable)
        return false;
    return quest.Type == QuestType::DefeatCount ? quest.RewardAvailable : quest.IsFinished() && Lingers(quest);
}

bool HasRow(const Quest& quest) {
    if (!quest.isChain)
        return true;
    if (quest.Type == QuestType::Plot)
        return PlotHasRow(quest);
    return quest.HasPrerequisite() ? LinkHasRow(quest) : HeadHasRow(quest);
}

} // namespace

QStringList ListedTasks(QuestPanel panel, bool testMode) {
    QList<Quest*> listed = QuestController::Instance()->GetQuests(testMode);
    listed.removeIf([&](const Quest* quest) { return quest->questPanel != panel || !HasRow(*quest); });
    // Quests that compare equal keep the controller's order.
    std::ranges::stable_sort(listed, &QuestEntry::ListedBefore);

    QStringList ids;
    for (const Quest* quest : std::as_const(listed))
        ids.append(quest->Id);
    return ids;
}
