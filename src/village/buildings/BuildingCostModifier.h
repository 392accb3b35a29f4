#pragma once

#include "engine/Record.h"

struct BuildingLevel;

// Scales every brick price of the village that it is registered for.
struct BuildingCostModifier {
    void Members(Record& record) { record("multiplier", multiplier); }

    int Apply(const BuildingLevel& level) const;
    void SetForThisVillage() const;

    float multiplier = 1;
};
