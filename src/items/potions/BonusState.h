#pragma once

#include "engine/SavedDocument.h"

// A running timed bonus as it is saved. `id` is the name of its kind; `endTime` is UTC.
struct TempBonus {
    void Members(Record& record);

    QString id;
    float value = 0;
    float duration = 0;
    DateTime endTime;
};

// The running potion bonuses and the auto-tap switch. Every change is saved at once.
class BonusState : public SavedDocument<BonusState> {
public:
    static constexpr auto kKey = "BonusState";

    void Members(Record& record);

    bool IsAutoTapEnabled() const { return isAutotapEnabled; }
    void SetIsAutoTapEnabled(bool enabled);

    // Takes the place of any record with the same id.
    void AddBonus(const TempBonus& bonus);
    void RemoveBonus(const QString& id);
    std::optional<TempBonus> GetBonus(const QString& id) const;
    QList<TempBonus> GetAllBonuses() const { return tempBonusList; }

private:
    bool isAutotapEnabled = true;
    QList<TempBonus> tempBonusList;
};
