/*
 * Moves one contract through its states and keeps the saved copy in step. Taking, counting,
 * rewarding and replacing all end in Commit, which judges the goals again, saves the contract and
 * then raises OnChanged. Tick is the clock: it brings the next contract once a running one has
 * expired or the wait after a finished one is over. Goal counts come in through CountItems and
 * CountKill, and may carry a contract to Reward. At startup Restore has to run before Next, or the
 * saved contract would be written over.
 */
#include "quests/contracts/ContractSlot.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/progress/UserProgress.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "engine/SavedNames.h"
#include "field/ChestRoom.h"
#include "quests/contracts/ContractAnalytics.h"
#include "quests/contracts/ContractPayment.h"
#include "quests/contracts/ContractsController.h"
#include "quests/contracts/ContractsProgress.h"

bool ContractSlot::IsUnlocked() const {
    return UserProgress::Current()->IsButtonUnlocked(terms_.button);
}

bool ContractSlot::WantsItem(const QString& name) const {
    const auto asksForIt = [&](const ContractGoal& goal) { return goal.item && goal.Name() == name; };
    return contract_ && contract_->IsTaken() && std::ranges::any_of(contract_->ContractGoals, asksForIt);
}

bool ContractSlot::WantsMonster(const QString& id) const {
    if (!contract_ || !contract_->IsTaken())
        return false;
    const auto goal = std::ranges::find(contract_->ContractGoals, id, &ContractGoal::monsterName);
    return goal != contract_->ContractGoals.end() && !goal->IsMet();
}

// The controller gives the share taken off, so with 0.25 a delay of 1200 becomes 0.75 * 1200 = 900
// seconds, and with 0 it stays 1200. The cast drops any fraction.
int ContractSlot::ContractDelay() const {
    const float share = 1 - ContractsController::Instance()->ContractWaitingDelay();
    return static_cast<int>(share * static_cast<float>(terms_.timeDelay));
}

// Goes below zero once the end has passed, which is what Tick waits for. A finished contract
// counts from the slot's last timer, any other from its own start, so the result means little
// before a contract is taken.
double ContractSlot::SecondsLeft() const {
    if (!contract_)
        return 0;
    const DateTime end =
        Is(ContractState::Finished)
            ? ContractsProgress::Current()->GetContractLastTimer(terms_.kind).AddSeconds(ContractDelay())
            : contract_->StartDateTime.AddSeconds(contract_->TimeToFinish);
    return end - Clock::UtcNow();
}

void ContractSlot::Restore() {
    ContractsProgress* progress = ContractsProgress::Current();
    std::optional<ContractPreset> saved = progress->RestoreContract(terms_.kind);
    // A time ahead of the clock, from a clock set back or a damaged save, would hold the slot for as long; so a
    // contract's time and a waiting delay start again now, and cost one period at most.
    const DateTime now = Clock::UtcNow();
    // Corrects the time in place and tells whether it did, so that the last timer is saved again
    // only when it was changed.
    const auto notAhead = [&](const char* what, DateTime& time) {
        if (time <= now)
            return false;
        Log::Warning("The saved {0} {1} is ahead of the clock, and now stands for it", what, time.ToString());
        time = now;
        return true;
    };
    if (DateTime last = progress->GetContractLastTimer(terms_.kind); notAhead("end of a contract", last))
        progress->SetContractLastTimer(terms_.kind, last);
    // The presets that another build of the data had stay counted, for a build that has them again.
    QList<int> counted = progress->FinishedContracts(terms_.kind);
    // The list is a copy, so adding the expired ids here leaves the saved list of finished
    // contracts alone.
    if (terms_.IsComplex())
        counted += progress->ExpiredMonetizationContracts();
    for (const int id : std::as_const(counted)) {
        if (!generator_.HasPreset(id))
            Saved::Unknown("contract preset", id);
    }
    if (saved) {
        // These two are corrected only in the restored preset; the Commit within SetCurrent writes
        // them back.
        notAhead("start of a contract", saved->StartDateTime);
        notAhead("moment a contract was met", saved->RewardDateTime);
    }
    // One whose every goal the game lacks could never be met, so the next contract takes its place.
    if (saved && saved->ContractGoals.isEmpty() && progress->HasSavedGoals(terms_.kind)) {
        Log::Warning("The saved contract {0} has none of its goals left, and the next one takes its place", saved->Id);
        // Next works from contract_, so the emptied contract is put there first: the generator
        // goes on from it, and unless it was finished it is logged as replaced.
        contract_ = std::move(saved);
        return Next();
    }
    SetCurrent(std::move(saved));
}

void ContractSlot::SetCurrent(std::optional<ContractPreset> contract) {
    contract_ = std::move(contract);
    if (!contract_)
        return OnChanged.Raise();
    // Counts come before Commit, which judges the goals by them. What RecountItems returns does
    // not matter here, since a new contract is saved anyway.
    RecountItems();
    Commit();
    // A monetization contract is never left on offer: its time starts as soon as it is set.
    if (contract_->IsMonetization() && Is(ContractState::Available))
        Take();
}

// ReceiveReward has already logged a finished contract, so only the others are logged as replaced
// here, including one that Tick found expired.
void ContractSlot::Next(bool reusable) {
    if (contract_ && !Is(ContractState::Finished))
        LogContract(AnalyticsEventKeys::ContractFinished, *contract_, ContractResult::Replaced);
    SetCurrent(generator_.GenerateNext(contract_, reusable));
    LogContract(AnalyticsEventKeys::ContractNew, *contract_);
}

void ContractSlot::Take() {
    if (!Is(ContractState::Available))
        return;
    contract_->ContractState = ContractState::InProgress;
    contract_->StartDateTime = Clock::UtcNow();
    // The chest may already hold enough, and then Commit moves the contract from InProgress to
    // Reward within this same call.
    RecountItems();
    Commit();
    LogContract(AnalyticsEventKeys::ContractStarted, *contract_);
}

// The chest is counted first, because items may have left it since the goals were met, and then
// the contract falls back to InProgress and nothing is paid. Room is checked before any state
// changes, so a refused reward can be asked for again.
bool ContractSlot::ReceiveReward() {
    CountItems();
    if (!Is(ContractState::Reward))
        return false;
    if (!ContractPayment::HasRoom(*contract_)) {
        ShowNoChestRoomNotice();
        return false;
    }

    ContractsProgress* progress = ContractsProgress::Current();
    // Finished has to be set before paying. Paying changes the chest, and CheckGoals would send a
    // contract still in Reward back to InProgress, while it leaves a finished one alone.
    contract_->ContractState = ContractState::Finished;
    progress->AddFinishedContract(terms_.kind, contract_->Id);
    // A monetization contract does not make the player wait again.
    const std::optional<ContractPreset> following = generator_.NextPreset(contract_);
    // Otherwise the timer stays at its older time, so that the Tick below can find the delay
    // already over and bring the next contract at once.
    if (!following || !following->IsMonetization())
        progress->SetContractLastTimer(terms_.kind, Clock::UtcNow());
    Commit();

    LogContract(AnalyticsEventKeys::ContractFinished, *contract_, ContractResult::Rewarded);
    // A copy, since paying changes the chest and so has the goals counted again.
    ContractPayment::Settle(ContractPreset(*contract_));
    Tick();
    return true;
}

void ContractSlot::OnSkipWaitingClick() {
    AdwellController::Instance()->ShowRewardedAd(
        this, [this] { SkipWaiting(); }, terms_.skipPlacement);
}

// Moves the timer back by a whole delay, so the wait ends now: with 1200 seconds at 12:00:00 it
// becomes 11:40:00. The contract itself is replaced by a later Tick.
void ContractSlot::SkipWaiting() {
    ContractsProgress::Current()->SetContractLastTimer(terms_.kind, Clock::UtcNow().AddSeconds(-ContractDelay()));
}

// Offered and met contracts do not run out, so only InProgress and Finished go further. Zero
// seconds left still counts as time remaining.
void ContractSlot::Tick() {
    const bool running = Is(ContractState::InProgress);
    if (!running && !Is(ContractState::Finished))
        return;
    if (SecondsLeft() >= 0)
        return OnTicked.Raise();
    // Recorded before Next, which puts another contract in contract_.
    if (running && contract_->IsMonetization())
        ContractsProgress::Current()->AddExpiredMonetizationContract(contract_->Id);
    Next();
}

// Commits only when a count differs, so chest events that do not touch this contract cause no save
// and no redraw.
void ContractSlot::CountItems() {
    if (contract_ && RecountItems())
        Commit();
}

void ContractSlot::CountKill(const QString& id) {
    if (!WantsMonster(id))
        return;
    // WantsMonster has just found an unmet goal for this id, so the result of the search needs no
    // check.
    int& killed = std::ranges::find(contract_->ContractGoals, id, &ContractGoal::monsterName)->currentCount;
    killed = SaturatingAdd(killed, 1);
    Commit();
}

// Whether any count has changed.
bool ContractSlot::RecountItems() {
    bool changed = false;
    for (ContractGoal& goal : contract_->ContractGoals) {
        if (!goal.IsBring())
            continue;
        const int held = ContractPayment::Held(goal.item, terms_.kind);
        // Holds what is in stock now, so a count can fall as well as rise. The |= still runs the
        // exchange for every bring goal after one has changed.
        changed |= std::exchange(goal.currentCount, held) != held;
    }
    return changed;
}

void ContractSlot::CheckGoals() {
    // Works both ways, since bring goals can be lost again. all_of is true for an empty list, so a
    // running contract without goals counts as met.
    const bool allMet = std::ranges::all_of(contract_->ContractGoals, &ContractGoal::IsMet);
    if (allMet && Is(ContractState::InProgress)) {
        contract_->ContractState = ContractState::Reward;
        contract_->RewardDateTime = Clock::UtcNow();
    } else if (!allMet && Is(ContractState::Reward)) {
        // The clock goes on from where it stood when the goals were met.
        contract_->ContractState = ContractState::InProgress;
        // Started at 12:00, met at 12:05 and lost at 12:30, the difference is -300 seconds and the
        // new start is 12:25: five minutes are used up, as before.
        contract_->StartDateTime = Clock::UtcNow().AddSeconds(contract_->StartDateTime - contract_->RewardDateTime);
    }
}

// Needs a contract in the slot. The goals are judged before saving, so the saved state agrees with
// the saved counts, and listeners are told last, when both are settled.
void ContractSlot::Commit() {
    CheckGoals();
    ContractsProgress::Current()->SaveContract(terms_.kind, *contract_);
    OnChanged.Raise();
}
