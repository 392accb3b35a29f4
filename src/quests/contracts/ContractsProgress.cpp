/*
 * Translates contracts between their form in play, which points at items, and their saved form,
 * which holds names and numbers. SaveContract flattens a preset, and RestoreContract looks each
 * name up again and leaves out what it cannot find. Beside the contract, each slot keeps its last
 * timer and its finished ids, while expired monetization contracts share one list. The Members
 * functions give every saved field its name.
 */
#include "quests/contracts/ContractsProgress.h"

#include "core/progress/UserProgress.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Saturating.h"
#include "engine/SavedNames.h"
#include "field/monsters/MonsterPreset.h"
#include "items/model/ItemsUtils.h"
#include "quests/contracts/ContractPreset.h"
#include "quests/contracts/ContractTerms.h"
#include "quests/tasks/QuestController.h"

void ContractsProgress::SaveContract(ContractSlotKind slot, const ContractPreset& preset) {
    QList<Goal> goals;
    for (const ContractGoal& goal : preset.ContractGoals)
        goals.append({goal.contractGoalType, goal.Name(), goal.count, goal.currentCount});
    QList<Reward> rewards;
    for (const ContractReward& reward : preset.Reward)
        rewards.append({reward.category, reward.Name(), reward.count});

    // The whole record is replaced, so nothing of the slot's former contract remains. The goals
    // are set even when the list is empty, which keeps a contract without goals apart from an
    // empty slot.
    Of(slot).contract = {
        .id = preset.Id,
        .type = preset.ContractType,
        .title = preset.TitleLocalizationKey,
        .startTimer = preset.StartDateTime,
        .rewardTimer = preset.RewardDateTime,
        .duration = preset.TimeToFinish,
        .experience = preset.Experience,
        .state = preset.ContractState,
        .goals = goals,
        .rewards = rewards,
    };
    Save();
}

namespace {

// A number from a save can lie outside the enum. Everything from zero to last passes, so an
// enumerator added after the one given as last would be refused until the call is changed.
template <class Enum> bool Names(Enum value, Enum last) {
    return value >= Enum{} && value <= last;
}

} // namespace

// A contract is taken into play with only what this build of the game has: a goal or a reward whose item or monster it
// lacks is left out, and so is a contract in a state or of a type that it does not know.
std::optional<ContractPreset> ContractsProgress::RestoreContract(ContractSlotKind slot) const {
    const Contract& saved = Of(slot).contract;
    // No list at all means that the slot is empty, which is no error and is not reported.
    if (!saved.goals)
        return std::nullopt;
    if (!Names(saved.state, ContractState::Finished)) {
        Saved::Unknown("contract state", static_cast<int>(saved.state));
        return std::nullopt;
    }
    if (!Names(saved.type, ContractType::Monetization)) {
        Saved::Unknown("contract type", static_cast<int>(saved.type));
        return std::nullopt;
    }

    // Reports a name that the game lacks and returns null, on which the callers leave that goal or
    // reward out.
    const auto itemNamed = [](const QString& name) {
        ItemSO* item = ItemsUtils::Instance()->GetItemByName(name);
        if (!item)
            Saved::Unknown("item", name);
        return item;
    };
    QList<ContractGoal> goals;
    for (const Goal& goal : *saved.goals) {
        // A bring goal carries its item and an empty monster name, a defeat goal the monster's
        // name and no item. Other code tells the two apart by whether the item is there.
        if (goal.type == ContractGoalType::Bring) {
            if (ItemSO* item = itemNamed(goal.name))
                goals.append({goal.type, QString(), item, goal.requiredCount, goal.currentCount});
        } else if (goal.type != ContractGoalType::Defeat) {
            Saved::Unknown("contract goal", static_cast<int>(goal.type));
        } else if (!MonstersCollection::Find(goal.name)) {
            Saved::Unknown("monster", goal.name);
        } else {
            goals.append({goal.type, goal.name, nullptr, goal.requiredCount, goal.currentCount});
        }
    }
    QList<ContractReward> rewards;
    for (const Reward& reward : saved.rewards) {
        // A reward left out gets no substitute; the other rewards and the experience stay as
        // saved.
        if (ItemSO* item = itemNamed(reward.item))
            rewards.append({item, reward.count, reward.category});
    }

    QString title = saved.title;
    if (!Localization::HasTerm(title)) {
        Saved::Unknown("contract title", title);
        // Falls back on the first generated title of the slot's kind: for the simple slot,
        // "Contract.CycleEasyTitle{0}" with 1 gives "Contract.CycleEasyTitle1".
        title =
            Format(slot == ContractSlotKind::Simple ? kSimpleContracts.cycleTitle : kComplexContracts.cycleTitle, 1);
    }
    return ContractPreset{
        .Id = saved.id,
        .TitleLocalizationKey = title,
        .ContractGoals = goals,
        .ContractType = saved.type,
        .StartDateTime = saved.startTimer,
        .RewardDateTime = saved.rewardTimer,
        .TimeToFinish = saved.duration,
        .Reward = rewards,
        .Experience = saved.experience,
        .ContractState = saved.state,
    };
}

// Reads the saved list before any filtering. Together with an empty list from RestoreContract, it
// shows that the goals were lost in restoring rather than never there.
bool ContractsProgress::HasSavedGoals(ContractSlotKind slot) const {
    const std::optional<QList<Goal>>& goals = Of(slot).contract.goals;
    return goals && !goals->isEmpty();
}

void ContractsProgress::SetContractState(ContractSlotKind slot, ContractState state) {
    Of(slot).contract.state = state;
    Save();
}

void ContractsProgress::SetContractLastTimer(ContractSlotKind slot, DateTime time) {
    Of(slot).lastTimer = time;
    Save();
}

// Leaves early for a repeated id, so the total, the quests and the finished list each move once
// for a preset in a slot, however often it is completed.
void ContractsProgress::AddFinishedContract(ContractSlotKind slot, int id) {
    if (id == ContractPreset::kGeneratedId || IsFinishedContract(slot, id))
        return;
    Of(slot).finished.append(id);
    UserProgress* progress = UserProgress::Current();
    progress->SetContractsTotal(SaturatingAdd(progress->ContractsTotal(), 1));
    // Told only after the total has gone up, so a quest that reads the total finds this contract
    // in it.
    QuestController::Instance()->OnContractFinished();
    Save();
}

void ContractsProgress::AddExpiredMonetizationContract(int id) {
    // The old count is read before its entry is removed, or it would start from zero again. An
    // entry {7, 2} is taken out and {7, 3} goes to the end, which keeps one entry for each id.
    const int count = SaturatingAdd(GetExpiredMonetizationContractCounter(id), 1);
    monetizationContractsExpired.removeIf([id](const ExpiredContract& entry) { return entry.id == id; });
    monetizationContractsExpired.append({id, count});
    Save();
}

// An id that has never expired has no entry and gives 0, from which the first expiry counts up to
// 1.
int ContractsProgress::GetExpiredMonetizationContractCounter(int id) const {
    const auto found = std::ranges::find(monetizationContractsExpired, id, &ExpiredContract::id);
    return found == monetizationContractsExpired.end() ? 0 : found->expiredCount;
}

QList<int> ContractsProgress::ExpiredMonetizationContracts() const {
    QList<int> ids;
    for (const ExpiredContract& entry : monetizationContractsExpired)
        ids.append(entry.id);
    return ids;
}

namespace {

// The constant exists for its initializer, which declares the table as the program's statics are
// set up. The function lists the preset ids of both collections under "contract", the name that
// Saved::Id uses for the id fields below.
const bool kListed = SavedTables::Declare("contract", [] {
    QStringList ids;
    for (const ContractTerms& terms : {kSimpleContracts, kComplexContracts}) {
        for (const ContractPreset& preset : Assets::Load<ContractsCollection>(terms.presets)->objects)
            ids.append(QString::number(preset.Id));
    }
    return ids;
});

} // namespace

// Both slots are written side by side under separate names, not as nested records. The strings are
// what the record is given, so a member can be renamed freely, but a changed string asks for a
// different field.
void ContractsProgress::Members(Record& record) {
    record("simpleContract", simple_.contract);
    record("complexContract", complex_.contract);
    record("simpleContractLastTimer", simple_.lastTimer);
    record("complexContractLastTimer", complex_.lastTimer);
    record("simpleContractsFinished", simple_.finished, Saved::Id("contract"));
    record("complexContractsFinished", complex_.finished, Saved::Id("contract"));
    record("monetizationContractsExpired", monetizationContractsExpired);
}

// The goals are optional, and their absence has to survive saving and loading, since
// RestoreContract takes it for an empty slot.
void ContractsProgress::Contract::Members(Record& record) {
    record("id", id, Saved::Id("contract"));
    record("type", type);
    record("title", title);
    record("startTimer", startTimer);
    record("rewardTimer", rewardTimer);
    record("duration", duration);
    record("experience", experience);
    record("state", state);
    record("goals", goals);
    record("rewards", rewards);
}

void ContractsProgress::Goal::Members(Record& record) {
    record("type", type);
    // Holds an item's name or a monster's, depending on the type, and so is recorded without a
    // Saved::Id, unlike the item of a reward.
    record("name", name);
    record("requiredCount", requiredCount);
    record("currentCount", currentCount);
}

void ContractsProgress::Reward::Members(Record& record) {
    record("category", category);
    record("item", item, Saved::Id("item"));
    record("count", count);
}

// The id refers to the same "contract" table as the finished lists.
void ContractsProgress::ExpiredContract::Members(Record& record) {
    record("id", id, Saved::Id("contract"));
    record("expiredCount", expiredCount);
}
