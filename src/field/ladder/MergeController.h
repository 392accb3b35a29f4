#pragma once

#include "engine/Event.h"
#include "engine/Single.h"
#include "field/blocks/BrickType.h"
#include "field/ladder/MergePreset.h"

class GameState;
struct RandomChestBlocksCollection;

// The block ladder and how far up it the player has come. It also holds, between saves, the time stamps of the
// features whose state is saved with the field.
class MergeController : public Lazy<MergeController> {
public:
    // None for a level outside the ladder.
    MergePreset* GetPresset(int level) const;
    MergePreset* GetMaxOpenPresset() const { return GetPresset(maxOpenLevel); }
    std::vector<MergePreset>& GetPresets() const { return ladder_->objects; }
    int MaxPossibleBlock() const { return static_cast<int>(GetPresets().size()) - 1; }

    // The rung that the block shop is selling.
    MergePreset* Current() const { return current; }
    void SetCurrent(MergePreset* preset) { current = preset; }

    int MaxOpenLevel() const { return maxOpenLevel; }
    void SetMaxOpenLevel(int level);
    // Announces a new highest level, unless it is the `initial` one of a load.
    void UpdateMaxOpenLevel(int level, bool initial);
    // Announces a level without opening it.
    void ForceBlockOpen(int level) { UnlockedNewLevel.Raise(true, level); }

    void UpdateState(const GameState& state, bool initial);
    void UpdateChestTimers(const GameState& state);
    void WriteState(GameState& state) const;
    void UpdatePresets(const QList<quint64>& prices);
    void ResetPresets();

    void OnPurchaseCompleted(MergePreset* preset);
    void OnRewardUsed(int level);

    // The level inside a surprise box, if this block is to be one.
    std::optional<int> CheckForRandomPreset(float probability) const;
    int GenerateLuckyChestBlockLvl() const;

    DateTime MeltingTimer() const { return meltingTimer_; }
    void UpdateMeltingTimer(DateTime time) { meltingTimer_ = time; }
    DateTime BrewingTimer() const { return brewingTimer_; }
    void UpdateBrewingTimer(DateTime time) { brewingTimer_ = time; }
    DateTime IncomeBoostExpirationTimer() const { return incomeBoostExpirationTimer_; }
    void UpdateIncomeBoostExpirationTimer(DateTime time) { incomeBoostExpirationTimer_ = time; }
    DateTime DamageBoostExpirationTimer() const { return damageBoostExpirationTimer_; }
    void UpdateDamageBoostExpirationTimer(DateTime time) { damageBoostExpirationTimer_ = time; }
    DateTime BlockBoostExpirationTimer() const { return blockBoostExpirationTimer_; }
    void UpdateBlockBoostExpirationTimer(DateTime time) { blockBoostExpirationTimer_ = time; }
    DateTime SaleExpirationTimer() const { return saleExpirationTimer_; }
    void UpdateSaleExpirationTimer(DateTime time) { saleExpirationTimer_ = time; }
    DateTime SuperSaleExpirationTimer() const { return superSaleExpirationTimer_; }
    void UpdateSuperSaleExpirationTimer(DateTime time) { superSaleExpirationTimer_ = time; }
    DateTime LastExitTimer() const { return lastExitTimer_; }
    void UpdateLastExitTimer(DateTime time) { lastExitTimer_ = time; }
    DateTime MysteryChestTimer() const { return mysteryChestTimer_; }
    void UpdateMysteryChestTimer(DateTime time) { mysteryChestTimer_ = time; }
    DateTime DragonslayerChestTimer() const { return dragonslayerChestTimer_; }
    void UpdateDragonslayerChestTimer(DateTime time) { dragonslayerChestTimer_ = time; }
    DateTime SkinChestTimer() const { return skinChestTimer_; }
    void UpdateSkinChestTimer(DateTime time) { skinChestTimer_ = time; }
    DateTime RewardedSkinTimer() const { return rewardedSkinTimer_; }
    void UpdateRewardedSkinTimer(DateTime time) { rewardedSkinTimer_ = time; }
    QString MeltingRecipeName() const { return meltingRecipeName_; }
    void UpdateMeltingrecipeName(const QString& name) { meltingRecipeName_ = name; }
    QString BrewingRecipeName() const { return brewingRecipeName_; }
    void UpdateBrewingRecipeName(const QString& name) { brewingRecipeName_ = name; }

    // Whether the field has a free cell.
    bool FreeSpace = false;

    static inline Event<int, BrickType> Purchased;
    static inline Event<int, BrickType> RewardUsed;
    // (true, level) for a new highest level; (false, 0) when the shop sells the current highest.
    static inline Event<bool, int> UnlockedNewLevel;

private:
    void OnCreated() override;

    MergeCollection* ladder_ = nullptr;
    RandomChestBlocksCollection* randomChests_ = nullptr;
    MergePreset* current = nullptr;
    int maxOpenLevel = 0;

    DateTime meltingTimer_;
    DateTime brewingTimer_;
    DateTime incomeBoostExpirationTimer_;
    DateTime damageBoostExpirationTimer_;
    DateTime blockBoostExpirationTimer_;
    DateTime saleExpirationTimer_;
    DateTime superSaleExpirationTimer_;
    DateTime lastExitTimer_;
    DateTime mysteryChestTimer_;
    DateTime dragonslayerChestTimer_;
    DateTime skinChestTimer_;
    DateTime rewardedSkinTimer_;
    QString meltingRecipeName_;
    QString brewingRecipeName_;
};
