#include "core/progress/GameState.h"

#include "engine/Record.h"
#include "field/ladder/MergeController.h"

namespace {

constexpr int kStartingEnergy = 500;
constexpr int kStartingCells = 6;

} // namespace

void BrickState::Members(Record& record) {
    record("level", level);
    record("open", open);
    record("type", type);
}

void GameState::Members(Record& record) {
    record("score", score);
    record("topScore", topScore);
    record("bricksCount", bricksCount);
    record("bricks", bricks);
    record("presetPrices", presetPrices);
    record("maxOpenLevel", maxOpenLevel);
    record("expirience", expirience);
    record("expirienceLevel", expirienceLevel);
    record("currentExpirienceLevel", currentExpirienceLevel);
    record("energy", energy);
    record("levelMaxExpirience", levelMaxExpirience);
    record("prevLevelStats", prevLevelStats);
    record("rewardDateTime", rewardDateTime);
    record("lastExitTime", lastExitTime);
    record("meltingDateTime", meltingDateTime);
    record("brewingDateTime", brewingDateTime);
    record("mysteryChestDateTime", mysteryChestDateTime);
    record("dragonslayerChestDateTime", dragonslayerChestDateTime);
    record("skinChestDateTime", skinChestDateTime);
    record("rewardedSkinDateTime", rewardedSkinDateTime);
    record("incomeBoostExpirationTime", incomeBoostExpirationTime);
    record("damageBoostExpirationTime", damageBoostExpirationTime);
    record("blockBoostExpirationTime", blockBoostExpirationTime);
    record("saleExpirationTime", saleExpirationTime);
    record("superSaleExpirationTime", superSaleExpirationTime);
    record("meltingRecipeName", meltingRecipeName);
    record("brewingRecipeName", brewingRecipeName);
}

void GameState::SetScore(int value) {
    score = value;
    topScore = std::max(topScore, value);
    StateUpdate.Raise();
}

void GameState::SetMeltingTimer(DateTime time, const QString& recipeName) {
    meltingDateTime = time.ToString();
    meltingRecipeName = recipeName;
}

void GameState::SetBrewingTimer(DateTime time, const QString& recipeName) {
    brewingDateTime = time.ToString();
    brewingRecipeName = recipeName;
}

// The top score, a running brew and a running super sale outlast a restart.
void GameState::ResetState() {
    bricks.clear();
    bricksCount = kStartingCells;
    energy = kStartingEnergy;
    score = prevLevelStats = maxOpenLevel = expirience = expirienceLevel = currentExpirienceLevel = 0;
    for (QString* text :
         {&rewardDateTime, &lastExitTime, &meltingDateTime, &meltingRecipeName, &incomeBoostExpirationTime,
          &damageBoostExpirationTime, &blockBoostExpirationTime, &skinChestDateTime, &rewardedSkinDateTime,
          &mysteryChestDateTime, &dragonslayerChestDateTime, &saleExpirationTime})
        text->clear();
    presetPrices.fill(0);
    MergeController::Instance()->ResetPresets();
}
