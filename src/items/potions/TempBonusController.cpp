/*
 * Runs the timed bonuses: `ApplyBonus` starts one, `FixedUpdate` ends it and `Start` brings it
 * back from the save. The first two change the map and the save together, then call `ShowTotal` so
 * that the matching figure is refreshed. The getters read the map alone and take a missing kind as
 * 0.
 */
#include "items/potions/TempBonusController.h"

#include "engine/Clock.h"
#include "engine/SavedNames.h"
#include "field/GameController.h"
#include "field/mining/MiningTaps.h"
#include "field/stats/PlayerStats.h"
#include "items/equipment/CharacterManager.h"
#include "items/potions/BonusState.h"

namespace {

void ShowTotal(PotionBonus::PotionBonusType kind) {
    const GameController& game = *GameController::Instance();
    if (kind == PotionBonus::PotionBonusType::TmpDecreaseTap) {
        game.Mining().SetTapCounter();
    } else if (kind == PotionBonus::PotionBonusType::TmpBlockLvl) {
        game.Stats().UpdateBlockStat();
    } else {
        game.Stats().UpdateDamageStat();
    }
}

} // namespace

void TempBonusController::Start() {
    const QList<PotionBonus*> presets = Assets::LoadAll<PotionBonus>("PotionBonuses");
    BonusState& state = *BonusState::Instance();
    // A damaged save may list a bonus more than once. The first stands, run out or not, before any is taken into play,
    // since taking one out of the save takes every entry of its kind.
    QSet<QString> seen;
    for (const TempBonus& saved : state.GetAllBonuses()) {
        if (seen.contains(saved.id)) {
            Log::Warning("The saved timed bonus {0} is there twice, and the first stands", saved.id);
            // `GetBonus` finds the first entry, and `AddBonus` removes every entry with that id
            // before it appends this one.
            state.AddBonus(*state.GetBonus(saved.id));
        }
        seen.insert(saved.id);
    }
    // Read again, as the loop above may have changed the list. It is a copy, so records can be
    // removed inside the loop.
    for (const TempBonus& saved : state.GetAllBonuses()) {
        const auto effect = std::ranges::find_if(presets, [&](const PotionBonus* preset) {
            return preset->IsTimed() && EnumName(preset->type) == saved.id;
        });
        if (effect == presets.end()) {
            Saved::Unknown("timed bonus", saved.id);
            state.RemoveBonus(saved.id);
        } else if (Clock::UtcNow() > saved.endTime) {
            state.RemoveBonus(saved.id);
        } else {
            // The saved value may be a stacked one, so it is used rather than the preset's.
            bonuses.insert((*effect)->type, {*effect, saved.value, saved.endTime});
            ShowTotal((*effect)->type);
        }
    }
}

void TempBonusController::FixedUpdate() {
    for (const Kind kind : bonuses.keys()) {
        if (bonuses[kind].endTime > Clock::UtcNow())
            continue;
        // Removed before `ShowTotal`, so that the kind already counts as 0 by then. The loop runs
        // over a copy of the keys, so the map can shrink meanwhile.
        bonuses.remove(kind);
        BonusState::Instance()->RemoveBonus(EnumName(kind));
        ShowTotal(kind);
    }
}

void TempBonusController::ApplyBonus(const PotionBonus* effect) {
    const Kind kind = effect->type;
    // `operator[]` adds an empty entry for a kind that is not running, and its null `bonus` marks
    // it as new.
    TempPotionBonus& entry = bonuses[kind];
    if (!entry.bonus) {
        entry.bonus = effect;
        entry.currentValue = effect->value;
    } else if (kind == Kind::TmpSwordDamage || kind == Kind::TmpBlockLvl) {
        // These two add to a stat and so can stack; the others replace one.
        entry.currentValue += entry.bonus->value;
    }
    // The time starts over and does not add up: a 60-second bonus renewed after 40 seconds ends at
    // 100, not 120.
    entry.endTime = Clock::UtcNow().AddSeconds(entry.bonus->duration);
    BonusState::Instance()->AddBonus({EnumName(kind), entry.currentValue, entry.bonus->duration, entry.endTime});
    ShowTotal(kind);
}

int TempBonusController::SwordDamage() const {
    return CharacterManager::GetEquippedItem(ItemSO::Type::Weapon) ? std::max(0, Total(Kind::TmpSwordDamage)) : 0;
}
