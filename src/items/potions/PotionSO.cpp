/*
 * Carries out what a potion does when drunk. `Drink` passes each effect to `Apply`, which picks by
 * type the part of the game that acts on it. Timed kinds go to `TempBonusController`, which keeps
 * them running; the others act at once.
 */
#include "items/potions/PotionSO.h"

#include "core/progress/UserProgress.h"
#include "core/settings/PlaySfx.h"
#include "engine/Saturating.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/monsters/MonsterFight.h"
#include "field/stats/PlayerExperience.h"
#include "items/equipment/CharacterManager.h"
#include "items/potions/TempBonusController.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kMonstersSummoned = 3;
constexpr quint64 kGoldWithoutIncome = 1000;

void AddGold(int seconds) {
    UserProgress& progress = *UserProgress::Current();
    const quint64 income = progress.CoinsPerSecond();
    // The gold is worth that many seconds of income: at 50 a second, 60 seconds give 3000. Without
    // income the player gets a flat 1000, whatever the seconds.
    progress.AddCoins(income == 0 ? kGoldWithoutIncome : SaturatingMultiply(income, static_cast<quint64>(seconds)));
}

PotionOutcome Apply(const PotionBonus* effect) {
    using enum PotionBonus::PotionBonusType;
    GameController& game = *GameController::Instance();
    const int value = static_cast<int>(effect->value);
    switch (effect->type) {
    case AddEquipmentBlockLevel:
        return CharacterManager::UseEquipmentBlockLevel(effect);
    case AddSwordDamage:
        return CharacterManager::UseSwordDamage(effect);
    case SpawnChests:
        return {game.Spawner().SpawnChests(), {}};
    case AddExperience:
        game.Experience().AddExperience(value, true);
        break;
    case SpawnMonsters:
        // Adds to the present count, so 2 become 5; the effect's value plays no part.
        game.Fight().SetMonsterHunterCount(game.Fight().MonsterHunterCount() + kMonstersSummoned);
        break;
    // The enumerator hides the function of the same name here, so the call needs `::`.
    case AddGold:
        ::AddGold(value);
        break;
    case AddBuildingBlocks:
        VillageProgress::Instance()->AddBuildingBlocks(value);
        break;
    case TmpSwordDamage:
    case TmpDamage:
    case TmpBlockLvl:
    case TmpDecreaseTap:
        TempBonusController::Instance()->ApplyBonus(effect);
        break;
    }
    return {true, {}};
}

} // namespace

void PotionSO::Members(Record& record) {
    ItemSO::Members(record);
    record("PotionBonuses", PotionBonuses);
}

PotionOutcome PotionSO::Drink() const {
    PotionOutcome outcome;
    for (const PotionBonus* effect : PotionBonuses) {
        const PotionOutcome latest = Apply(effect);
        // Success is overwritten each time, but a piece stays until a later effect names another.
        // If the first effect upgrades a piece and the second fails, the outcome is a failure that
        // still names the piece. A potion without effects counts as failed.
        outcome = {latest.success, latest.piece.isEmpty() ? outcome.piece : latest.piece};
    }
    if (outcome.success)
        GameController::Instance()->Sounds().potionSipSfx->Play();
    return outcome;
}
