/*
 * Chooses a slot's next contract. GenerateNext tries the presets through NextPreset; when none may
 * be offered, or `reusable` is set, Build makes one up. It draws a total of points and splits that
 * total once for goals and once for rewards, and each share buys an entry from a pool. Finished
 * and expired contracts are looked up in ContractsProgress and the emerald balance in
 * VillageProgress at the time of the call; the generator keeps no record of what it gave out.
 */
#include "quests/contracts/ContractGenerator.h"

#include "engine/Random.h"
#include "quests/contracts/ContractPoints.h"
#include "quests/contracts/ContractTerms.h"
#include "quests/contracts/ContractsProgress.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kCycleTitles = 10;
constexpr int kMaxExpiries = 2;

// A monetization contract always asks for more emeralds than the player holds.
struct Stake {
    int maxBalance;
    int asked;
    int paid;
};
// Ordered by maxBalance, as CurrentStake takes the first that covers the balance: 400 emeralds
// skip the 300 stake and get the one that asks 1000 and pays 2000. Above 3200 there is none, and
// monetization contracts are not offered.
constexpr std::array<Stake, 4> kStakes{{{300, 500, 1000}, {500, 1000, 2000}, {1200, 2000, 4000}, {3200, 4000, 8000}}};

const Stake* CurrentStake() {
    const int balance = VillageProgress::Instance()->Emeralds();
    const auto found = std::ranges::find_if(kStakes, [&](const Stake& stake) { return balance <= stake.maxBalance; });
    return found == kStakes.end() ? nullptr : &*found;
}

void SetStake(ContractPreset& contract, const Stake& stake) {
    // The preset must have a goal and an Emeralds reward, since neither lookup is checked.
    contract.ContractGoals.first().count = stake.asked;
    std::ranges::find(contract.Reward, RewardCategory::Emeralds, &ContractReward::category)->count = stake.paid;
}

void SortRewards(ContractPreset& contract) {
    std::ranges::stable_sort(contract.Reward, std::greater(), &ContractReward::count);
}

bool Heads() {
    return Random::Int(0, 2) == 1;
}

const ContractPoints::Split& DrawSplit(const ContractPoints::Table& table, int totalPoints) {
    // The total must be a key of the table, because the result of `find` is dereferenced
    // unchecked.
    return Random::Pick(*table.find(totalPoints));
}

// An unused entry of the pool that costs `points`, or failing that, any unused one.
template <class Entry, class IsUsed> Entry Draw(QList<Entry> pool, int Entry::*cost, int points, IsUsed isUsed) {
    // `pool` is a copy, so the generator's lists stay whole. It has to hold more entries than are
    // already used, or nothing is left to pick.
    pool.removeIf(isUsed);
    // With 15 points and no unused entry at 15, the filter is skipped; filtering anyway would
    // empty the pool.
    if (std::ranges::count(pool, points, cost) > 0)
        pool.removeIf([&](const Entry& entry) { return entry.*cost != points; });
    return Random::Pick(pool);
}

} // namespace

// `terms` is kept by reference and must outlive the generator.
ContractGenerator::ContractGenerator(const ContractTerms& terms)
    : terms_(terms), presets_(Assets::Load<ContractsCollection>(terms.presets)->objects),
      goalsDefeatPresets(Assets::Load<GoalsDefeatCollection>("Contracts/GoalsDefeatCollection")->objects),
      goalsBringPresets(Assets::Load<GoalsBringCollection>("Contracts/GoalsBringCollection")->objects),
      rewardPresets(Assets::Load<RewardCollection>("Contracts/RewardCollection")->objects) {}

ContractPreset ContractGenerator::GenerateNext(const std::optional<ContractPreset>& current, bool reusable) const {
    const std::optional<ContractPreset> preset = reusable ? std::nullopt : NextPreset(current);
    return preset ? *preset : Build();
}

std::optional<ContractPreset> ContractGenerator::NextPreset(const std::optional<ContractPreset>& current) const {
    // First the ids that follow the current one, for as long as they run on; then the whole list.
    QList<ContractPreset> candidates;
    if (current) {
        // With presets 1 to 5 and current 3, this adds 4 and 5, and the whole list follows, so the
        // search wraps round to 1. The 64-bit id keeps `+ 1` from overflowing. A generated
        // contract has Id -1, so its run starts at 0.
        for (qint64 id = qint64{current->Id} + 1; id <= presets_.size(); ++id) {
            const auto following = std::ranges::find(presets_, id, &ContractPreset::Id);
            if (following == presets_.end())
                break;
            candidates.append(*following);
        }
    }
    candidates += presets_;

    for (ContractPreset& preset : candidates) {
        if ((current && preset.Id == current->Id) || !MayOffer(preset))
            continue;
        // MayOffer has already found a stake, so the pointer is not null here. Sorting follows
        // because the stake changes a reward's count.
        if (preset.IsMonetization())
            SetStake(preset, *CurrentStake());
        SortRewards(preset);
        return preset;
    }
    return std::nullopt;
}

bool ContractGenerator::MayOffer(const ContractPreset& preset) const {
    const ContractsProgress* progress = ContractsProgress::Current();
    if (progress->IsFinishedContract(terms_.kind, preset.Id))
        return false;
    return !preset.IsMonetization() ||
           (CurrentStake() && progress->GetExpiredMonetizationContractCounter(preset.Id) < kMaxExpiries);
}

ContractPreset ContractGenerator::Build() const {
    const bool complex = terms_.IsComplex();
    ContractPreset contract;
    contract.ContractType = complex ? ContractType::Complex : ContractType::Simple;
    contract.TitleLocalizationKey = Format(terms_.cycleTitle, Random::Int(1, kCycleTitles + 1));
    contract.TimeToFinish = terms_.cycleTimeToFinish;

    // One total pays for both sides; drawing it twice could match 50 points of goals with 65
    // points of rewards.
    const int totalPoints = Random::Pick(complex ? ContractPoints::complexPoints : ContractPoints::simplePoints);
    GenerateGoals(totalPoints, contract, complex);
    GenerateRewards(totalPoints, contract);
    return contract;
}

void ContractGenerator::GenerateGoals(int totalPoints, ContractPreset& contract, bool oneType) const {
    const bool allDefeat = oneType && Heads();
    // A mixed contract uses the bring table; for its totals of 20, 25 and 30 both tables hold the
    // same splits.
    const auto& table = allDefeat ? ContractPoints::goalsMonstersPoints : ContractPoints::goalsBringPoints;
    QList<ContractGoal>& goals = contract.ContractGoals;
    for (const int points : DrawSplit(table, totalPoints)) {
        // In a mixed contract the first goal is a monster and the others are tossed for.
        const bool defeat = oneType ? allDefeat : goals.isEmpty() || Heads();
        goals.append(defeat ? GenerateDefeatGoal(points, goals) : GenerateBringGoal(points, goals));
    }
    // false sorts before true, so monsters come first; goals of one kind keep the order in which
    // they were drawn.
    std::ranges::stable_sort(goals, {}, &ContractGoal::IsBring);
}

void ContractGenerator::GenerateRewards(int totalPoints, ContractPreset& contract) const {
    for (const int points : DrawSplit(ContractPoints::rewardPoints, totalPoints)) {
        const RewardPreset drawn = GenerateReward(points, contract.Reward);
        if (drawn.RewardCategory == RewardCategory::Experience) {
            contract.Experience = drawn.Amount;
        } else {
            contract.Reward.append({drawn.Item, drawn.Amount, drawn.RewardCategory});
        }
    }
    SortRewards(contract);
}

ContractGoal ContractGenerator::GenerateDefeatGoal(int points, const QList<ContractGoal>& goals) const {
    // Monsters drawn so far are ruled out by name, so none is asked for twice.
    const auto drawn = Draw(goalsDefeatPresets, &GoalDefeatPreset::cost, points, [&](const GoalDefeatPreset& entry) {
        return std::ranges::count(goals, entry.name, &ContractGoal::monsterName) > 0;
    });
    return {ContractGoalType::Defeat, drawn.name, nullptr, 1};
}

ContractGoal ContractGenerator::GenerateBringGoal(int points, const QList<ContractGoal>& goals) const {
    const auto drawn = Draw(goalsBringPresets, &GoalBringPreset::cost, points, [&](const GoalBringPreset& entry) {
        return std::ranges::count(goals, entry.item, &ContractGoal::item) > 0;
    });
    return {ContractGoalType::Bring, {}, drawn.item, 1};
}

RewardPreset ContractGenerator::GenerateReward(int points, const QList<ContractReward>& rewards) const {
    // Compares categories rather than items, so a second Arrow reward is ruled out even if its
    // item differs.
    return Draw(rewardPresets, &RewardPreset::Cost, points, [&](const RewardPreset& entry) {
        return std::ranges::count(rewards, entry.RewardCategory, &ContractReward::category) > 0;
    });
}
