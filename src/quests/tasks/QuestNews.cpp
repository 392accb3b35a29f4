/*
 * Turns quest changes into panel alerts, toasts and analytics events. QuestController calls it
 * while a state changes, when a prerequisite opens a quest and after a reward is paid. The quests
 * are only read here, so the caller stays in charge of their state.
 */
#include "quests/tasks/QuestNews.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "quests/common/QuestToast.h"
#include "quests/tasks/QuestController.h"

namespace {

EventParameters Describe(const Quest& quest) {
    return {{"Type", quest.GetQuestType()}, {"ID", quest.Id}};
}

void AnnounceOpened(const Quest& quest) {
    QuestController::OnAlertEnable.Raise(quest.questPanel);
    QuestToast::ShowOpened(quest);
}

void AnnounceFinished(const Quest& quest) {
    QuestController::OnAlertEnable.Raise(quest.questPanel);
    QuestToast::ShowFinished(quest);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::QuestsTaskCompleted, {{"id", quest.Id}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::TaskDone, Describe(quest));
}

} // namespace

void QuestNews::StateChanging(const Quest& quest, QuestState state) {
    // A monster quest without a prerequisite opens without a toast or an alert, but its finish is
    // still announced.
    const bool firstHunt = quest.Type == QuestType::DefeatCount && !quest.HasPrerequisite();
    if (state == QuestState::Finished) {
        AnnounceFinished(quest);
    } else if (state == QuestState::Active && QuestToast::MayAnnounce(quest) && !firstHunt) {
        AnnounceOpened(quest);
    }
}

void QuestNews::OpenedByPrerequisite(const Quest& quest) {
    // Limits the toast and the alert only. The TaskGet event below is logged for the other quests
    // as well.
    const bool notable = quest.HasRecipe() || quest.Type == QuestType::DefeatCount || quest.Type == QuestType::Plot;
    if (QuestToast::MayAnnounce(quest) && notable)
        AnnounceOpened(quest);
    SkyconfInitializer::LogEvent(SkyconfEventKeys::TaskGet, Describe(quest));
}

void QuestNews::RewardTaken(const Quest& quest, quint64 amount) {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::QuestsRewardGained, {{"id", quest.Id}});
    EventParameters parameters = Describe(quest);
    // Uses the amount paid, which can be twice the quest's own Reward.
    parameters.append({"Gold", static_cast<qint64>(amount)});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::TaskReward, parameters);
}
