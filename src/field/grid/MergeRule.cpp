/*
 * Decides whether two blocks may merge, raises one of them, destroys the other and pays out the
 * rewards. MergeBricks checks CanMerge first, then counts the merge, works out how many rungs to
 * climb, opens the new rung on the shared ladder, and only then draws emeralds and building
 * blocks. The merge counter in PlayerStats is shared state: it has to rise before the payout,
 * which reads it.
 */
#include "field/grid/MergeRule.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "engine/Scene.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/ladder/MergeController.h"
#include "field/stats/PlayerStats.h"
#include "tutorials/WalkthroughFlags.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kMergesPerBonus = 5;

// Luck can skip a rung, but never onto one that the player has not reached.
int LevelStep(const PlayerStats& stats, int level) {
    // A skip lands on level + 2, so this holds only when that rung is already open. From level 3
    // with highest rung 5 a skip may reach 5; with highest rung 4 the step stays 1. The chance
    // must be at least 1 because a roll of 0 would pass the comparison below even at a chance of
    // 0.
    const bool canSkip = level + 1 < MergeController::Instance()->MaxOpenLevel() && stats.BlockUpgradeChance >= 1;
    return canSkip && Random::Int(0, 100) <= stats.BlockUpgradeChance ? 2 : 1;
}

void PayEmeralds(int amount) {
    VillageProgress* village = VillageProgress::Instance();
    village->AddEmeralds(amount);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::EmeraldsBalanceUpdate,
                                    {{"source", "merge"}, {"amount", amount}, {"balance", village->Emeralds()}});
}

void PayBuildingBlocks(const PlayerStats& stats) {
    // With AdditionalBuildingBlocks at 2, a merge pays 3, or 5 when the chance also hits.
    int amount = 1 + stats.AdditionalBuildingBlocks;
    if (Random::Real(0, 100) < static_cast<float>(stats.AdditionalBlockChanceValue))
        amount += stats.AdditionalBuildingBlocks;
    // MergeBricks has already counted this merge, so the bonus falls on counts 5, 10, 15 and so
    // on.
    if (stats.mergeCounterEvery5 % kMergesPerBonus == 0)
        amount += stats.AdditionalBlockEvery5();
    VillageProgress::Instance()->AddBuildingBlocks(amount);
}

} // namespace

bool MergeRule::CanMerge(const BrickController& block, const BrickController& target) {
    return !VillageTutorialInProgress.Value() && block.Open() && target.Open() && block.Level() == target.Level() &&
           block.Level() < MergeController::Instance()->MaxPossibleBlock();
}

bool MergeRule::MergeBricks(PlayerStats& stats, BrickController& block, BrickController& target) {
    if (!CanMerge(block, target))
        return false;
    ++stats.mergeCounterEvery5;
    UserProgress::Current()->SetMergeCount(SaturatingAdd(UserProgress::Current()->MergeCount(), 1));

    MergeController* ladder = MergeController::Instance();
    // Taken before the block rises, against the highest rung as it stood before this merge.
    const int step = LevelStep(stats, block.Level());
    // The preset exists for either step: CanMerge keeps the level below the top rung, and a skip
    // stays within the open rungs.
    block.LevelUp(*ladder->GetPresset(block.Level() + step), step);
    ladder->UpdateMaxOpenLevel(block.Level(), false);
    Scene::Destroy(target.Object());
    GameController::OnMerge.Raise();

    if (stats.AdditionalEmeralds > 0)
        PayEmeralds(stats.AdditionalEmeralds);
    // Independent of the fixed payment above, so one merge can pay emeralds twice, each with its
    // own event.
    if (stats.AdditionalEmeraldsChance() > Random::Real(0, 100))
        PayEmeralds(stats.AdditionalEmeraldsChanceValue());
    PayBuildingBlocks(stats);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MergeBlock, {{"level", block.Level()}});
    return true;
}
