/*
 * Keeps the player's place on the block ladder, the price of each rung and the time stamps saved
 * with the field. UpdateState copies a saved GameState in and WriteState copies it back out, while
 * merges and purchases change the values in between. New highest rungs pass through
 * UpdateMaxOpenLevel, which raises the event that other parts listen to and reports to analytics.
 * The presets are shared, mutable objects: prices are changed in place in the loaded ladder.
 */
#include "field/ladder/MergeController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/AttributionEvents.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/GameState.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Random.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"
#include "field/GameController.h"
#include "field/ladder/RandomChestBlocksCollection.h"
#include "field/stats/PlayerStats.h"
#include "services/Services.h"
#include "services/analytics/AttributionService.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kMilestoneRung = 29;

// Sends a snapshot of the player's economy along with the level. It is called after the new
// highest rung is stored and its listeners have run, so the figures include whatever those
// listeners changed.
void ReportNewRung(int level) {
    const UserProgress* progress = UserProgress::Current();
    const VillageProgress* village = VillageProgress::Instance();
    const auto unlocked = [&](const char* button) { return progress->IsButtonUnlocked(button) ? 1 : 0; };
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MaxOpenBlock,
                                    {{"level", level},
                                     {"coins", progress->Coins()},
                                     {"buildingBlocks", village->BuildingBlocks()},
                                     {"emeralds", village->Emeralds()},
                                     {"merges", progress->MergeCount()},
                                     {"furnance", unlocked("OvenButton")},
                                     {"mine", unlocked("MineButton")},
                                     {"brewing", unlocked("BrewingStandButton")},
                                     {"enchant", unlocked("EnchantmentTableButton")},
                                     {"buildFreeLvl1", village->FreeBuildingsLvl1Count()},
                                     {"buildFree", village->FreeBuildingsCount()},
                                     {"buildPaid", village->PremiumBuildingsCount()}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::NewBlock, {{"ID", level}});
    if (level == kMilestoneRung)
        Services::Attribution().TrackEvent(AttributionEvents::kBlockLevel29);
}

} // namespace

namespace {

const bool kListed = SavedTables::Declare("rung", [] {
    QStringList rungs;
    // Titles go in ladder order, so a title's position in the list is its block level.
    for (const MergePreset& preset : MergeController::Instance()->GetPresets())
        rungs.append(preset.EngTitle);
    return rungs;
});

} // namespace

void MergeController::OnCreated() {
    ladder_ = Assets::Load<MergeCollection>("BlocksCollection");
    randomChests_ = Assets::Load<RandomChestBlocksCollection>("RandomChestBlocksCollection");
    // Must follow the loading of the ladder, which GetPresset reads.
    current = GetPresset(0);
}

// The result points into the ladder itself, so a price set through it is seen everywhere. On a
// ladder of 30 rungs, levels 0 to 29 give a preset, while -1 and 30 give null.
MergePreset* MergeController::GetPresset(int level) const {
    return level >= 0 && level <= MaxPossibleBlock() ? &GetPresets()[level] : nullptr;
}

void MergeController::SetMaxOpenLevel(int level) {
    // Never past the last rung, so that GetMaxOpenPresset always has one to give.
    maxOpenLevel = std::clamp(level, 0, MaxPossibleBlock());
}

// Only ever raises the level. From 7, a call with 5 changes nothing and stays silent, while a call
// with 9 stores 9 and announces it.
void MergeController::UpdateMaxOpenLevel(int level, bool initial) {
    const int before = maxOpenLevel;
    SetMaxOpenLevel(std::max(before, level));
    // Compared after clamping, so a level beyond the top announces nothing once the top rung is
    // open.
    if (initial || maxOpenLevel == before)
        return;
    UnlockedNewLevel.Raise(true, maxOpenLevel);
    ReportNewRung(maxOpenLevel);
}

// Brings in a saved state. Each value read here is written by WriteState, so a new timer has to be
// added to both or it is lost between saves.
void MergeController::UpdateState(const GameState& state, bool initial) {
    meltingTimer_ = state.GetMeltingTime().time;
    meltingRecipeName_ = state.GetMeltingTime().recipeName;
    brewingTimer_ = state.GetBrewingTime().time;
    brewingRecipeName_ = state.GetBrewingTime().recipeName;
    incomeBoostExpirationTimer_ = state.GetIncomeBoostExpirationTime();
    damageBoostExpirationTimer_ = state.GetDamageBoostExpirationTime();
    blockBoostExpirationTimer_ = state.GetBlockBoostExpirationTime();
    saleExpirationTimer_ = state.GetSaleExpirationTime();
    superSaleExpirationTimer_ = state.GetSuperSaleExpirationTime();
    lastExitTimer_ = state.GetLastExitTime();
    UpdateChestTimers(state);
    // This cannot lower the highest rung; a state with a lower one takes effect only after
    // ResetPresets.
    UpdateMaxOpenLevel(state.MaxOpenLevel(), initial);
    QList<quint64> prices = state.GetPresetsPrices();
    // A longer ladder's prices; a shorter one's leave the rungs beyond it at their first price.
    for (qsizetype rung = GetPresets().size(); rung < prices.size(); ++rung)
        Saved::Index("block level of a price", rung, GetPresets().size());
    prices.resize(std::min(prices.size(), qsizetype(GetPresets().size())));
    UpdatePresets(prices);
}

void MergeController::UpdateChestTimers(const GameState& state) {
    mysteryChestTimer_ = state.GetMysteryChestTime();
    dragonslayerChestTimer_ = state.GetDragonslayerChestTime();
    skinChestTimer_ = state.GetSkinChestTime();
    rewardedSkinTimer_ = state.GetRewardedSkinTime();
}

void MergeController::WriteState(GameState& state) const {
    QList<quint64> prices;
    for (const MergePreset& preset : GetPresets())
        prices.append(preset.Price());
    state.SetPresetsPrices(prices);
    state.SetMaxOpenLevel(maxOpenLevel);

    state.SetMysteryChestTimer(mysteryChestTimer_);
    state.SetDragonslayerChestTimer(dragonslayerChestTimer_);
    state.SetSkinChestTimer(skinChestTimer_);
    state.SetRewardedSkinTimer(rewardedSkinTimer_);
    state.SetIncomeBoostExpirationTimer(incomeBoostExpirationTimer_);
    state.SetDamageBoostExpirationTimer(damageBoostExpirationTimer_);
    state.SetBlockBoostExpirationTimer(blockBoostExpirationTimer_);
    state.SetSaleExpirationTimer(saleExpirationTimer_);
    state.SetSuperSaleExpirationTimer(superSaleExpirationTimer_);
    state.SetLastExitTimer(lastExitTimer_);
    state.SetBrewingTimer(brewingTimer_, brewingRecipeName_);
    state.SetMeltingTimer(meltingTimer_, meltingRecipeName_);
}

// Prices are matched to rungs by position. Both bounds are checked, so a list of another length
// than the ladder can be passed directly.
void MergeController::UpdatePresets(const QList<quint64>& prices) {
    for (int level = 0; level < prices.size() && level <= MaxPossibleBlock(); ++level)
        GetPresset(level)->SetPrice(prices[level]);
}

// A stored price of 0 makes Price fall back to RawPrice.
void MergeController::ResetPresets() {
    for (MergePreset& preset : GetPresets())
        preset.SetPrice(0);
    // Set directly, because UpdateMaxOpenLevel would keep the old, higher value. No event is
    // raised.
    maxOpenLevel = 0;
    current = GetPresset(0);
}

// The preset must be an element of the ladder, not a copy, because its level is worked out from
// its address.
void MergeController::OnPurchaseCompleted(MergePreset* preset) {
    const int level = static_cast<int>(preset - GetPresets().data());
    // Raised before the events, so listeners that ask for the price get the next one.
    preset->UpdatePrice();
    Purchased.Raise(level, BrickType::Store);
    if (level == maxOpenLevel)
        UnlockedNewLevel.Raise(false, 0);
}

// A rewarded block arrives like a bought one, but its price stays as it is.
void MergeController::OnRewardUsed(int level) {
    RewardUsed.Raise(level, BrickType::Store);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ShopGiftBox, {{"level", level}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::BlockBuy, {{"Type", "RV"}, {"ID", level}});
}

std::optional<int> MergeController::CheckForRandomPreset(float probability) const {
    const float bonus = GameController::Instance()->Stats().RandomBoxProbBonus;
    // A nonzero bonus replaces the given probability and is not added to it: with 0.1 passed in
    // and a bonus of 0.3, the chance is 0.3. Until rung 2 is open there are no surprise boxes.
    if (Random::Real(0, 1) >= (bonus != 0 ? bonus : probability) || maxOpenLevel <= 1)
        return std::nullopt;
    return GenerateLuckyChestBlockLvl();
}

// Rows start at rung 1, so a highest rung of 5 reads row 4. The collection needs a row for each
// rung that can be the highest.
int MergeController::GenerateLuckyChestBlockLvl() const {
    // After a progress reset the market is still open while no rung is.
    const RandomChestBlocksPreset& row = randomChests_->objects.at(std::max(maxOpenLevel - 1, 0));
    // The added 1 keeps MaxBlock itself within the draw.
    return Random::Int(row.MinBlock, row.MaxBlock + 1);
}
