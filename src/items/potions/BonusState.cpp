/*
 * Keeps the running bonuses and the auto-tap switch, and writes them to the save. The methods that
 * change something do so in memory first and then call `Save`; bonuses are looked up by the name
 * of their kind.
 */
#include "items/potions/BonusState.h"

#include "items/model/PotionBonus.h"

namespace {

// A bonus is saved by the name of its kind.
const bool kListed = SavedTables::Declare("potion effect", [] {
    QStringList kinds;
    for (const PotionBonus* preset : Assets::LoadAll<PotionBonus>("PotionBonuses"))
        kinds.append(EnumName(preset->type));
    // Several presets may share a kind, which needs listing only once.
    kinds.removeDuplicates();
    return kinds;
});

} // namespace

void TempBonus::Members(Record& record) {
    record("id", id, Saved::Id("potion effect"));
    record("value", value);
    record("duration", duration);
    record("endTime", endTime);
}

void BonusState::Members(Record& record) {
    record("isAutotapEnabled", isAutotapEnabled);
    record("tempBonusList", tempBonusList);
}

void BonusState::SetIsAutoTapEnabled(bool enabled) {
    isAutotapEnabled = enabled;
    Save();
}

void BonusState::AddBonus(const TempBonus& bonus) {
    // Taking out the old records first leaves one per id, even if the list held duplicates.
    RemoveBonus(bonus.id);
    tempBonusList.append(bonus);
    Save();
}

void BonusState::RemoveBonus(const QString& id) {
    tempBonusList.removeIf([&](const TempBonus& bonus) { return bonus.id == id; });
    Save();
}

std::optional<TempBonus> BonusState::GetBonus(const QString& id) const {
    for (const TempBonus& bonus : tempBonusList) {
        if (bonus.id == id)
            return bonus;
    }
    return std::nullopt;
}
