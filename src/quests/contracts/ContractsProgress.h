#pragma once

#include "engine/SavedDocument.h"
#include "quests/contracts/ContractPreset.h"

// The saved state of both contract slots. A progress reset leaves it as it is.
class ContractsProgress : public SavedDocument<ContractsProgress> {
public:
    static constexpr auto kKey = "ContractsProgress";

    static ContractsProgress* Current() { return Instance(); }
    void Members(Record& record);

    void SaveContract(ContractSlotKind slot, const ContractPreset& preset);
    std::optional<ContractPreset> RestoreContract(ContractSlotKind slot) const;
    // Whether the slot's saved contract has any goals, known or not.
    bool HasSavedGoals(ContractSlotKind slot) const;

    DateTime GetContractStartTimer(ContractSlotKind slot) const { return Of(slot).contract.startTimer; }
    DateTime GetContractRewardTimer(ContractSlotKind slot) const { return Of(slot).contract.rewardTimer; }
    // Waits for the next save.
    void SetContractRewardTimer(ContractSlotKind slot, DateTime time) { Of(slot).contract.rewardTimer = time; }
    void SetContractState(ContractSlotKind slot, ContractState state);

    // When the slot's last contract was rewarded, which starts its waiting delay.
    DateTime GetContractLastTimer(ContractSlotKind slot) const { return Of(slot).lastTimer; }
    void SetContractLastTimer(ContractSlotKind slot, DateTime time);

    // Counts a preset once; generated contracts do not count.
    void AddFinishedContract(ContractSlotKind slot, int id);
    bool IsFinishedContract(ContractSlotKind slot, int id) const { return Of(slot).finished.contains(id); }
    const QList<int>& FinishedContracts(ContractSlotKind slot) const { return Of(slot).finished; }

    void AddExpiredMonetizationContract(int id);
    int GetExpiredMonetizationContractCounter(int id) const;
    QList<int> ExpiredMonetizationContracts() const;

private:
    struct Goal {
        ContractGoalType type = ContractGoalType::Bring;
        QString name;
        int requiredCount = 0;
        int currentCount = 0;

        void Members(Record& record);
    };

    struct Reward {
        RewardCategory category = RewardCategory::Experience;
        QString item;
        int count = 0;

        void Members(Record& record);
    };

    struct Contract {
        int id = 0;
        ContractType type = ContractType::Simple;
        QString title;
        DateTime startTimer;
        DateTime rewardTimer;
        int duration = 0;
        int experience = 0;
        ContractState state = ContractState::Unavailable;
        // None while the slot is empty.
        std::optional<QList<Goal>> goals;
        QList<Reward> rewards;

        void Members(Record& record);
    };

    struct ExpiredContract {
        int id = 0;
        int expiredCount = 0;

        void Members(Record& record);
    };

    struct Slot {
        Contract contract;
        DateTime lastTimer;
        QList<int> finished;
    };

    Slot& Of(ContractSlotKind slot) { return slot == ContractSlotKind::Simple ? simple_ : complex_; }
    const Slot& Of(ContractSlotKind slot) const { return slot == ContractSlotKind::Simple ? simple_ : complex_; }

    Slot simple_;
    Slot complex_;
    QList<ExpiredContract> monetizationContractsExpired;
};
