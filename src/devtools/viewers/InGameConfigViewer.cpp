/*
 * Builds a table of the player's current bonuses from the game, the village and the monsters.
 * OnOpen runs whenever the object is enabled and formats the values into text on the spot, so a
 * bonus that changes later is not seen until the next opening. Two helpers write percentages, and
 * the right one depends on how the source stores its number.
 */
#include "devtools/viewers/InGameConfigViewer.h"

#include "engine/Format.h"
#include "field/GameController.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "village/VillageProgress.h"

namespace {

constexpr double kScrollDelay = 0.3;

// For a value that is already in percent: 25 gives "25%". It is a template so that whole and
// fractional numbers can both be passed.
template <class T> QString Percent(T value) {
    return Format("{0}%", value);
}

// For a fraction, where 0.25 gives "25%". Passing a value that is already in percent would show it
// a hundred times too large.
QString Share(float fraction) {
    return Percent(fraction * 100);
}

// The keys are the names by which the view reads a row, so renaming one here means renaming it
// there too.
QVariantMap Row(const char* label, const char* caption, const QString& value) {
    return {{"label", label}, {"caption", caption}, {"value", value}};
}

} // namespace

// The game, the village and the monsters' controller must exist before this object is enabled,
// since their instances are dereferenced here.
void InGameConfigViewer::OnOpen() {
    const GameController& game = *GameController::Instance();
    const PlayerStats& stats = game.Stats();
    const VillageProgress& village = *VillageProgress::Instance();
    // In the surprise box row a positive bonus replaces the base probability and is not added to
    // it: a base of 0.25 with a bonus of 0.5 shows 50%, not 75%. Without a bonus the base is
    // shown.
    rows_.Set({
        Row("monsterProbText", "Monster chance", Share(MonstersController::Instance()->MonsterSpawnChance())),
        Row("doubleTapText", "Double tap", Percent(stats.DoubleTapChance)),
        Row("randomBoxProbText", "Surprise box chance",
            Share(stats.RandomBoxProbBonus > 0 ? stats.RandomBoxProbBonus : game.randomIconProbability)),
        Row("decreaseMonsterHPText", "Less monster health", Share(stats.DecreaseMonsterHPBonus)),
        Row("increaseBlockDropLevelText", "Higher mined block", Percent(stats.IncreaseBlockDropLevel)),
        Row("addEmeraldsMergeText", "Emerald chance on a merge", Percent(stats.AdditionalEmeraldsChance())),
        Row("addEmeraldsValueText", "Extra emeralds", ToText(stats.AdditionalEmeralds)),
        Row("decreaseBuildCostText", "Building discount", Share(village.BuildingCostBonus())),
        Row("monsterRewardBonusText", "Monster coins", Percent(stats.MonsterGoldRewardBonus())),
        Row("monsterExpBonusText", "Monster reward", Share(stats.MonsterWinRewardPerc)),
        Row("goldBlockBonusText", "Income", Percent(stats.IncomePercentage())),
        Row("addEmeraldsOpenText", "Emeralds in surprise boxes", ToText(stats.RandomChestEmeraldsDrop)),
        Row("mergeExpBonusText", "Merge experience", Percent(stats.MergeExperienceBonus)),
        Row("gatherEmeraldsBonusText", "Emeralds on a harvest", Percent(village.EmeraldsOnGatherBonus())),
        Row("addBuildingBlockText", "Extra brick chance", Percent(stats.AdditionalBlockChanceValue)),
        Row("addBuildingBlockEvery5Text", "Bricks every fifth merge", ToText(stats.AdditionalBlockEvery5())),
        Row("addBuildingBlockValueText", "Extra bricks", ToText(stats.AdditionalBuildingBlocks)),
        Row("criticalHitText", "Critical hit factor", ToText(stats.CritMultiplier())),
        Row("doubleChestsChanceText", "Second box chance", Percent(stats.AdditionalChestChance())),
    });
    // The scrollbar is moved after a delay and not together with the rows, so `_scrollbar` must
    // still be set when the callback runs.
    After(kScrollDelay, [this] { _scrollbar->SetValue(1); });
}
