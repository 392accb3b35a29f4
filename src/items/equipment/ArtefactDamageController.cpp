/*
 * Schedules one critical hit half a second after a monster spawns, provided that the HitMonster
 * stat is above zero, and listens for spawns only while enabled.
 */
#include "items/equipment/ArtefactDamageController.h"

#include "engine/Button.h"
#include "field/GameController.h"
#include "field/monsters/MonsterFight.h"
#include "field/stats/PlayerStats.h"

constexpr double kStrikeDelay = 0.5;

void ArtefactDamageController::OnEnable() {
    GameController::OnMonsterSpawn.Add(this, &ArtefactDamageController::OnMonsterSpawn);
}

void ArtefactDamageController::OnDisable() {
    GameController::OnMonsterSpawn.Remove(this);
}

void ArtefactDamageController::OnMonsterSpawn() {
    // A strike that was meant for the last monster must not land on this one.
    strike_.Stop();
    const GameController& game = *GameController::Instance();
    if (game.Stats().HitMonster > 0 && game.Fight().HasMonster())
        strike_ = After(kStrikeDelay, Strike);
}

// The fight may have ended during the delay, so it is checked again. The stat is also read afresh,
// and the hit lands at the centre of the tap button in scene coordinates.
void ArtefactDamageController::Strike() {
    const GameController& game = *GameController::Instance();
    if (!game.Fight().IsFighting())
        return;
    const QPointF pos = game.tapButton->mapToScene(game.tapButton->boundingRect().center());
    game.Fight().OnMonsterCriticalTap(pos, game.Stats().HitMonster);
}
