#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "store/offers/scheduler/OfferPreset.h"

// Decides which offer pops up, and when.
class GlobalOffersController : public Behaviour, public Single<GlobalOffersController> {
    Q_OBJECT
    QML_ELEMENT

public:
    OffersCollection* GetOffers() const;
    void ShowOffer(const OfferPreset* preset, bool force);

    // A building has run out of bricks. True when an offer of bricks is on its way.
    bool OnBuildingBlocksRequired(int totalBricks, int requiredBricks, const QString& name);

    bool IsTasksRewardActive() const;
    // The scheduler attaches this to `TaskItem::OnDoubleRewardCheck`. Exactly one of the callbacks runs, now or later.
    void OnDoubleRewardTaskCheck(quint64 reward, std::function<void()> usualRewardCallback,
                                 std::function<void()> doubleRewardCallback);
};
