#pragma once

#include "engine/Behaviour.h"
#include "engine/Saturating.h"
#include "engine/Single.h"
#include "items/model/PotionBonus.h"

#include <QMap>

// The potion bonuses that are running, at most one of each kind. They end by the wall clock, also across a restart.
class TempBonusController : public Behaviour, public Single<TempBonusController> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Starts a timed effect, or restarts the timer of the running one of its kind.
    void ApplyBonus(const PotionBonus* effect);

    // Each is 0 while its kind is not running. This one also needs a sword to be worn.
    int SwordDamage() const;
    int Damage() const { return Total(Kind::TmpDamage); }
    int BlockLvl() const { return Total(Kind::TmpBlockLvl); }
    int DecreaseTapCounter() const { return Total(Kind::TmpDecreaseTap); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    using Kind = PotionBonus::PotionBonusType;

    struct TempPotionBonus {
        const PotionBonus* bonus = nullptr;
        float currentValue = 0;
        DateTime endTime;
    };

    int Total(Kind kind) const { return Saturated<int>(bonuses.value(kind).currentValue); }

    QMap<Kind, TempPotionBonus> bonuses;
};
