/*
 * Shows a quest's icon as a toast, where only the variation tells opening from finishing. Neither
 * show function consults MayAnnounce, so a caller that wants its answer asks first; a refused
 * notice is logged and not kept for later.
 */
#include "quests/common/QuestToast.h"

#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "quests/common/QuestEntry.h"
#include "ui/Toasts.h"

namespace {

constexpr auto kStyle = "HorizontalAlert";
constexpr int kOpened = 0;
constexpr int kFinished = 1;

} // namespace

void QuestToast::ShowOpened(const QuestEntry& quest) {
    Toasts::Instance()->Show({.style = kStyle, .sprite = quest.Icon, .variation = kOpened});
}

void QuestToast::ShowFinished(const QuestEntry& quest) {
    Toasts::Instance()->Show({.style = kStyle, .sprite = quest.Icon, .variation = kFinished});
}

bool QuestToast::MayAnnounce(const QuestEntry& quest) {
    const bool passed = UserProgress::Current()->TutorialPassed();
    if (!passed)
        Log::Info("Ignore notification for {0}", quest.Id);
    return passed;
}
