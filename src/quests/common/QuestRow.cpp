/*
 * Ties a list row to its quest and publishes what the row shows. SetRow clears the row's own
 * state, has the subclass look the quest up through SetQuest, and then has it fill the texts in
 * UpdateView. Look gathers those fields into one map and reads the state live from the entry.
 */
#include "quests/common/QuestRow.h"

#include "core/settings/PlaySfx.h"
#include "core/text/CounterText.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"

void QuestRow::SetRow(const QVariantMap& row) {
    StopAllRoutines();
    row_ = row;
    countInList = row.value("place").toInt();
    isRewardTaken = false;
    SetQuest(row.value("id").toString());
    // The id may leave the row without an entry; UpdateView is then not called and State() reports
    // Hidden.
    if (Entry())
        UpdateView();
}

QVariantMap QuestRow::Look() const {
    const bool finished = State() == QuestState::Finished;
    // True only when there is an entry, because State() falls back to Hidden; reading
    // Entry()->Icon below relies on that. With progress 3 and goal 12, goalShare is 0.25; without
    // a goal it is 1 and goalText is empty.
    const bool revealed = finished || State() == QuestState::Active;
    return {
        {"revealed", revealed},
        {"finished", finished},
        {"icon", revealed ? Entry()->Icon : Sprite()},
        {"header", revealed ? header : QString()},
        {"description", description},
        {"condition", condition},
        {"materials", materials_},
        {"goalText", goal_ > 0 ? CounterText::UpdateText(progress_) + '/' + CounterText::UpdateText(goal_) : QString()},
        {"goalShare", goal_ > 0 ? static_cast<double>(progress_) / goal_ : 1},
        {"rewardText", rewardText},
        {"rewardIcon", rewardTypeIm},
        {"offersReward", offersReward_},
        {"offersHint", offersHint_},
    };
}

QuestState QuestRow::State() const {
    return Entry() ? Entry()->State : QuestState::Hidden;
}

void QuestRow::SetState(QuestState state) {
    if (!Entry())
        return Log::Error("Quest is not set");
    Entry()->State = state;
    UpdateState();
}

void QuestRow::ShowRecipePanel() {
    GameController::Instance()->Sounds().menuClickSfx->Play();
    OpenHint();
}

void QuestRow::PlayRewardEffect(const QString& amount) {
    Q_EMIT paid(amount);
    GameController::Instance()->Sounds().giftGotSfx->Play();
}

bool QuestRow::CanTranslate(const QString& key, const char* part) {
    // An empty key means that there is no text to look up, so it is not logged.
    const bool known = key.isEmpty() || Localization::HasTerm(key);
    if (!known)
        Log::Error("@4@  {0} localization error {1}", part, key);
    return known;
}
