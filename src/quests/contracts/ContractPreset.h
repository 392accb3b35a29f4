#pragma once

#include "engine/Assets.h"

struct ItemSO;

// What a contract is, and the assets that contracts come from. The enumerations are saved by number.

enum class ContractState { Unavailable, Available, InProgress, Reward, Finished };
enum class ContractType { Simple, Complex, Monetization };
enum class ContractGoalType { Bring, Defeat };
enum class RewardCategory { Experience, Potion1, Potion2, Arrow, Tnt, BuildingBlocks, Emeralds };

// The two places that hold a contract each.
enum class ContractSlotKind { Simple, Complex };

struct ContractGoal {
    ContractGoalType contractGoalType = ContractGoalType::Bring;
    QString monsterName;
    // None for a monster, and for a saved item that has left the catalogue.
    ItemSO* item = nullptr;
    int count = 0;
    int currentCount = 0;

    void Members(Record& record);

    bool IsBring() const { return contractGoalType == ContractGoalType::Bring; }
    bool IsMet() const { return currentCount >= count; }
    // The item's asset name or the monster's id.
    QString Name() const;
};

struct ContractReward {
    ItemSO* item = nullptr;
    int count = 0;
    RewardCategory category = RewardCategory::Experience;

    void Members(Record& record);
    QString Name() const;
};

// An entry of a slot's asset, or the live contract of a slot.
struct ContractPreset {
    static constexpr int kGeneratedId = -1;

    int Id = kGeneratedId;
    QString TitleLocalizationKey;
    QList<ContractGoal> ContractGoals;
    ::ContractType ContractType = ::ContractType::Simple;
    DateTime StartDateTime;
    // When all goals were last met.
    DateTime RewardDateTime;
    int TimeToFinish = 0;
    QList<ContractReward> Reward;
    int Experience = 0;
    ::ContractState ContractState = ::ContractState::Available;

    void Members(Record& record);

    bool Is(::ContractState state) const { return ContractState == state; }
    bool IsTaken() const { return Is(::ContractState::InProgress) || Is(::ContractState::Reward); }
    bool IsMonetization() const { return ContractType == ::ContractType::Monetization; }
};

// The entries of the generator's pools, each with its price in points.
struct GoalDefeatPreset {
    QString name;
    int cost = 0;

    void Members(Record& record);
};

struct GoalBringPreset {
    ItemSO* item = nullptr;
    int cost = 0;

    void Members(Record& record);
};

struct RewardPreset {
    ::RewardCategory RewardCategory = ::RewardCategory::Experience;
    ItemSO* Item = nullptr;
    int Cost = 0;
    int Amount = 0;

    void Members(Record& record);
};

template <class T> struct ContractAsset : Asset {
    QList<T> objects;

    void Members(Record& record) override { record("objects", objects); }
};

using ContractsCollection = ContractAsset<ContractPreset>;
using GoalsDefeatCollection = ContractAsset<GoalDefeatPreset>;
using GoalsBringCollection = ContractAsset<GoalBringPreset>;
using RewardCollection = ContractAsset<RewardPreset>;
