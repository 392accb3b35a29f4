#pragma once

#include "quests/contracts/ContractPreset.h"

struct ContractTerms;

// Decides which contract a slot gets next: its presets in turn, and once they are all done, one drawn from the pools.
class ContractGenerator {
public:
    explicit ContractGenerator(const ContractTerms& terms);

    // `reusable` passes over the presets.
    ContractPreset GenerateNext(const std::optional<ContractPreset>& current, bool reusable) const;
    // The preset that would follow `current`, as a copy that starts from nothing.
    std::optional<ContractPreset> NextPreset(const std::optional<ContractPreset>& current) const;
    bool HasPreset(int id) const { return std::ranges::find(presets_, id, &ContractPreset::Id) != presets_.end(); }

private:
    bool MayOffer(const ContractPreset& preset) const;
    ContractPreset Build() const;
    void GenerateGoals(int totalPoints, ContractPreset& contract, bool oneType) const;
    void GenerateRewards(int totalPoints, ContractPreset& contract) const;
    ContractGoal GenerateDefeatGoal(int points, const QList<ContractGoal>& goals) const;
    ContractGoal GenerateBringGoal(int points, const QList<ContractGoal>& goals) const;
    RewardPreset GenerateReward(int points, const QList<ContractReward>& rewards) const;

    const ContractTerms& terms_;
    QList<ContractPreset> presets_;
    QList<GoalDefeatPreset> goalsDefeatPresets;
    QList<GoalBringPreset> goalsBringPresets;
    QList<RewardPreset> rewardPresets;
};
