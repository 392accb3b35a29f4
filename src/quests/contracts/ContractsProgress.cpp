#include "quests/contracts/ContractsProgress.h"

#include "core/progress/UserProgress.h"
#include "engine/Saturating.h"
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

std::optional<ContractPreset> ContractsProgress::RestoreContract(ContractSlotKind slot) const {
    const Contract& saved = Of(slot).contract;
    if (!saved.goals)
        return std::nullopt;

    const auto itemNamed = [](const QString& name) { return ItemsUtils::Instance()->GetItemByName(name); };
    QList<ContractGoal> goals;
    for (const Goal& goal : *saved.goals) {
        const bool bring = goal.type == ContractGoalType::Bring;
        goals.append({goal.type, bring ? QString() : goal.name, bring ? itemNamed(goal.name) : nullptr,
                      goal.requiredCount, goal.currentCount});
    }
    QList<ContractReward> rewards;
    for (const Reward& reward : saved.rewards)
        rewards.append({itemNamed(reward.item), reward.count, reward.category});

    return ContractPreset{
        .Id = saved.id,
        .TitleLocalizationKey = saved.title,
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

void ContractsProgress::SetContractState(ContractSlotKind slot, ContractState state) {
    Of(slot).contract.state = state;
    Save();
}

void ContractsProgress::SetContractLastTimer(ContractSlotKind slot, DateTime time) {
    Of(slot).lastTimer = time;
    Save();
}

void ContractsProgress::AddFinishedContract(ContractSlotKind slot, int id) {
    if (id == ContractPreset::kGeneratedId || IsFinishedContract(slot, id))
        return;
    Of(slot).finished.append(id);
    UserProgress* progress = UserProgress::Current();
    progress->SetContractsTotal(SaturatingAdd(progress->ContractsTotal(), 1));
    QuestController::Instance()->OnContractFinished();
    Save();
}

void ContractsProgress::AddExpiredMonetizationContract(int id) {
    const int count = SaturatingAdd(GetExpiredMonetizationContractCounter(id), 1);
    monetizationContractsExpired.removeIf([id](const ExpiredContract& entry) { return entry.id == id; });
    monetizationContractsExpired.append({id, count});
    Save();
}

int ContractsProgress::GetExpiredMonetizationContractCounter(int id) const {
    const auto found = std::ranges::find(monetizationContractsExpired, id, &ExpiredContract::id);
    return found == monetizationContractsExpired.end() ? 0 : found->expiredCount;
}

namespace {

const bool kListed = SavedTables::Declare("contract", [] {
    QStringList ids;
    for (const ContractTerms& terms : {kSimpleContracts, kComplexContracts}) {
        for (const ContractPreset& preset : Assets::Load<ContractsCollection>(terms.presets)->objects)
            ids.append(QString::number(preset.Id));
    }
    return ids;
});

} // namespace

void ContractsProgress::Members(Record& record) {
    record("simpleContract", simple_.contract);
    record("complexContract", complex_.contract);
    record("simpleContractLastTimer", simple_.lastTimer);
    record("complexContractLastTimer", complex_.lastTimer);
    record("simpleContractsFinished", simple_.finished, Saved::Id("contract"));
    record("complexContractsFinished", complex_.finished, Saved::Id("contract"));
    record("monetizationContractsExpired", monetizationContractsExpired);
}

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
    record("name", name);
    record("requiredCount", requiredCount);
    record("currentCount", currentCount);
}

void ContractsProgress::Reward::Members(Record& record) {
    record("category", category);
    record("item", item, Saved::Id("item"));
    record("count", count);
}

void ContractsProgress::ExpiredContract::Members(Record& record) {
    record("id", id, Saved::Id("contract"));
    record("expiredCount", expiredCount);
}
