#pragma once

#include "items/model/ItemSO.h"
#include "items/model/PotionBonus.h"

// Whether a potion worked, and the asset name of the piece of equipment it upgraded, if any.
struct PotionOutcome {
    bool success = false;
    QString piece;
};

// A catalogue entry that can be drunk.
struct PotionSO : ItemSO {
    void Members(Record& record) override;

    // Applies the effects in order; the last one decides whether the potion worked.
    PotionOutcome Drink() const;

    QList<PotionBonus*> PotionBonuses;
};
