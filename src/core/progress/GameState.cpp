/*
 * Maps the merge field's state to named entries of a record, and holds the changes that touch more
 * than one member: the score with its record, a station's timer with its recipe, and the restart.
 * Time stamps are kept as text, and an empty one means that the timer is unset. The names passed
 * to the record identify the saved values, so renaming one cuts existing saves off from its value.
 */
#include "core/progress/GameState.h"

#include "engine/Record.h"
#include "field/ladder/MergeController.h"

namespace {

constexpr int kStartingEnergy = 500;
constexpr int kStartingCells = 6;

} // namespace

void BrickState::Members(Record& record) {
    record("level", level, Saved::IndexOf("rung"));
    record("open", open);
    record("type", type);
}

void GameState::Members(Record& record) {
    record("score", score);
    record("topScore", topScore);
    record("bricksCount", bricksCount);
    // Asks for exactly 25 cells, because a cell's place in the list is all that says where it
    // lies: BrickState holds no position.
    record("bricks", bricks, Saved::Length(kFieldCells));
    record("presetPrices", presetPrices);
    record("maxOpenLevel", maxOpenLevel, Saved::IndexOf("rung"));
    record("expirience", expirience);
    record("expirienceLevel", expirienceLevel, Saved::IndexOf("level"));
    record("currentExpirienceLevel", currentExpirienceLevel, Saved::IndexOf("level"));
    record("energy", energy);
    record("levelMaxExpirience", levelMaxExpirience);
    record("prevLevelStats", prevLevelStats);
    record("rewardDateTime", rewardDateTime, Saved::kTime);
    record("lastExitTime", lastExitTime, Saved::kTime);
    record("meltingDateTime", meltingDateTime, Saved::kTime);
    record("brewingDateTime", brewingDateTime, Saved::kTime);
    record("mysteryChestDateTime", mysteryChestDateTime, Saved::kTime);
    record("dragonslayerChestDateTime", dragonslayerChestDateTime, Saved::kTime);
    record("skinChestDateTime", skinChestDateTime, Saved::kTime);
    record("rewardedSkinDateTime", rewardedSkinDateTime, Saved::kTime);
    record("incomeBoostExpirationTime", incomeBoostExpirationTime, Saved::kTime);
    record("damageBoostExpirationTime", damageBoostExpirationTime, Saved::kTime);
    record("blockBoostExpirationTime", blockBoostExpirationTime, Saved::kTime);
    record("saleExpirationTime", saleExpirationTime, Saved::kTime);
    record("superSaleExpirationTime", superSaleExpirationTime, Saved::kTime);
    record("meltingRecipeName", meltingRecipeName, Saved::Id("melting recipe"));
    record("brewingRecipeName", brewingRecipeName, Saved::Id("brewing recipe"));
}

// The top score only ever rises here: with a top of 900, setting 300 leaves it at 900, and setting
// 1200 lifts both. The event comes last so that listeners read both new values; it is raised even
// if the score stays the same.
void GameState::SetScore(int value) {
    score = value;
    topScore = std::max(topScore, value);
    StateUpdate.Raise();
}

// Time and recipe are set together because GetMeltingTime returns them as a pair.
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
    // Leaves no cells at all, not 25 empty ones, so the list does not pass for a complete field
    // and a new one is started.
    bricks.clear();
    bricksCount = kStartingCells;
    energy = kStartingEnergy;
    // The current level becomes 0 and not its initial -1, which would mark a save from before it
    // was recorded.
    score = prevLevelStats = maxOpenLevel = expirience = expirienceLevel = currentExpirienceLevel = 0;
    // What a cleared stamp means depends on its getter: the reward, boost and melting timers read
    // as just run out, while the chests, the rewarded skin, the last exit and the sale read as the
    // earliest date. The melting recipe goes along with its timer.
    for (QString* text :
         {&rewardDateTime, &lastExitTime, &meltingDateTime, &meltingRecipeName, &incomeBoostExpirationTime,
          &damageBoostExpirationTime, &blockBoostExpirationTime, &skinChestDateTime, &rewardedSkinDateTime,
          &mysteryChestDateTime, &dragonslayerChestDateTime, &saleExpirationTime})
        text->clear();
    // Keeps the number of entries and zeroes each price; an empty list stays empty.
    presetPrices.fill(0);
    // The field's MergeController must exist by now, so a state cannot be reset before the field
    // is there.
    MergeController::Instance()->ResetPresets();
}
