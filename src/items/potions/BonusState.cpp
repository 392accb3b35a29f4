#include "items/potions/BonusState.h"

void TempBonus::Members(Record& record) {
    record("id", id);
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
