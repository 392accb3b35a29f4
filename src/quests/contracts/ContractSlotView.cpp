/*
 * Turns the state of one slot into the properties that the screen binds to. OnChanged rebuilds the
 * face, title, goals and rewards, while the more frequent OnTicked renews only the time. Button
 * presses go straight to the slot, and their effect comes back through OnChanged.
 */
#include "quests/contracts/ContractSlotView.h"

#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/monsters/MonsterPreset.h"
#include "items/model/ItemSO.h"
#include "quests/contracts/ContractSlot.h"
#include "quests/contracts/ContractsController.h"

namespace {

constexpr auto kExperienceIcon = "icons/experience";

QVariantMap GoalCell(const ContractGoal& goal) {
    Sprite icon;
    QString nameKey;
    if (goal.item) {
        icon = goal.item->itemSprite;
        nameKey = goal.item->localizationKey;
    } else if (const MonsterPreset* monster = MonstersCollection::Find(goal.monsterName)) {
        icon = monster->Icon;
        nameKey = monster->NameLocalizationKey;
    }
    // The counter stops at the goal: 7 held of 5 shows as 5/5. A monster that is not found leaves
    // the icon and the name key empty.
    return {
        {"icon", icon},
        {"name", Translated(nameKey)},
        {"counter", Format("{0}/{1}", std::min(goal.currentCount, goal.count), goal.count)},
        {"done", goal.IsMet()},
        {"bring", goal.IsBring()},
    };
}

QVariantMap RewardCell(const Sprite& icon, int count) {
    return {{"icon", icon}, {"counter", ToText(count)}};
}

} // namespace

void ContractSlotView::SetComplex(bool complex) {
    complex_ = complex;
    // The property may be set before the controller exists. Slot() could not be used then, and
    // OnEnable does the refresh later.
    if (ContractsController::Instance())
        Refresh();
}

// Subscribes to the slot that complex_ picks at this moment, and OnDisable leaves the one it picks
// then, so complex_ must stay the same in between.
void ContractSlotView::OnEnable() {
    Slot().OnChanged.Add(this, &ContractSlotView::Refresh);
    Slot().OnTicked.Add(this, &ContractSlotView::RefreshTime);
    Refresh();
}

void ContractSlotView::OnDisable() {
    Slot().OnChanged.Remove(this);
    Slot().OnTicked.Remove(this);
}

void ContractSlotView::TakeContract() {
    Slot().Take();
}

// The sound and the signal belong to a paid reward only; a contract not met or a chest without
// room gives false.
void ContractSlotView::ReceiveReward() {
    if (!Slot().ReceiveReward())
        return;
    GameController::Instance()->Sounds().giftGotSfx->Play();
    Q_EMIT paid();
}

void ContractSlotView::OnSkipWaitingClick() {
    Slot().OnSkipWaitingClick();
}

ContractSlot& ContractSlotView::Slot() const {
    const ContractsController* contracts = ContractsController::Instance();
    return complex_ ? contracts->Complex() : contracts->Simple();
}

// The order matters: the lock hides whatever contract the complex slot holds, and an empty slot
// looks the same as one waiting after a finished contract.
ContractSlotView::Face ContractSlotView::CurrentFace() const {
    const ContractSlot& slot = Slot();
    if (complex_ && !slot.IsUnlocked())
        return Face::Locked;
    if (!slot.Current() || slot.Is(ContractState::Finished))
        return Face::Waiting;
    if (slot.Is(ContractState::Available))
        return Face::Offered;
    return slot.Is(ContractState::Reward) ? Face::Met : Face::Running;
}

void ContractSlotView::Refresh() {
    Publish(face_, CurrentFace());
    RefreshTime();
    const std::optional<ContractPreset>& contract = Slot().Current();
    // The old title and lists stay in place, and the Waiting face published above tells the screen
    // that there is no contract.
    if (!contract)
        return;

    Publish(title_, Translated(contract->TitleLocalizationKey));
    QVariantList goals;
    for (const ContractGoal& goal : contract->ContractGoals)
        goals.append(GoalCell(goal));
    QVariantList rewards;
    if (contract->Experience > 0)
        rewards.append(RewardCell(kExperienceIcon, contract->Experience));
    for (const ContractReward& reward : contract->Reward)
        rewards.append(RewardCell(reward.item ? reward.item->itemSprite : Sprite(), reward.count));
    // New lists make every goal and reward again, so the same ones are not handed on.
    if (goals == goals_ && rewards == rewards_)
        return;
    goals_ = goals;
    rewards_ = rewards;
    Q_EMIT contentChanged();
}

void ContractSlotView::RefreshTime() {
    // An expired contract has a negative time until the next Tick replaces it, so the display
    // stops at zero.
    time_ = FormatHoursMinutesSeconds(std::max(0.0, Slot().SecondsLeft()));
    Q_EMIT timeChanged();
}
