#pragma once

#include "engine/Behaviour.h"

// Tells the scheduler twice a minute that a super sale may be offered: to a player who had bought nothing when this
// first ran, some time after installing, and once the dragonslayer sale is over.
class SuperSaleOfferController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsActive() const;
    bool IsAvailable() const;
    // Declining the offer puts the product on super sale for `interval` seconds.
    void Show(const QString& name, int interval, const std::function<void()>& callback);

    static inline Event<> OnSupersaleAvailable;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { check_.Stop(); }

private:
    Routine CheckAvailability();

    qint64 _supersaleStart = 0;
    RoutineHandle check_;
};
