#pragma once

#include "engine/Event.h"
#include "quests/contracts/ContractGenerator.h"
#include "quests/contracts/ContractTerms.h"

// One place for a contract, and that contract's life: offered, taken, met, rewarded, and after a wait replaced. One
// that runs out of time is replaced at once. Every change is saved as it happens.
class ContractSlot : public QObject {
public:
    explicit ContractSlot(const ContractTerms& terms) : terms_(terms), generator_(terms) {}

    const ContractTerms& Terms() const { return terms_; }
    const std::optional<ContractPreset>& Current() const { return contract_; }
    bool Is(ContractState state) const { return contract_ && contract_->Is(state); }
    bool IsUnlocked() const;
    bool NeedsAttention() const { return Is(ContractState::Available) || Is(ContractState::Reward); }
    // An item keeps its marker until it is handed over; a monster loses it once enough have fallen.
    bool WantsItem(const QString& name) const;
    bool WantsMonster(const QString& id) const;

    // The wait between two contracts, in whole seconds.
    int ContractDelay() const;
    // Until a running contract expires or, after a finished one, until the next.
    double SecondsLeft() const;

    void Restore();
    void SetCurrent(std::optional<ContractPreset> contract);
    void Next(bool reusable = false);
    void Take();
    // Whether it was paid.
    bool ReceiveReward();
    void OnSkipWaitingClick();
    void SkipWaiting();

    void Tick();
    void CountItems();
    void CountKill(const QString& id);

    Event<> OnChanged;
    Event<> OnTicked;

private:
    bool RecountItems();
    void CheckGoals();
    void Commit();

    const ContractTerms& terms_;
    ContractGenerator generator_;
    std::optional<ContractPreset> contract_;
};
