#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "store/offers/scheduler/OfferTriggers.h"

// Decides which offer pops up, and when. Its triggers propose one offer at a time; twice a second it shows that offer
// if the player is idle on the right screen, or drops it. The offers are the other behaviours of its object.
class GlobalOffersController : public Behaviour, public Single<GlobalOffersController> {
    Q_OBJECT
    QML_ELEMENT
    // The names of the popups on which an offer may belong.
    Q_PROPERTY(QString brewingPopup MEMBER brewingPopup REQUIRED)
    Q_PROPERTY(QString meltingPopup MEMBER meltingPopup REQUIRED)
    Q_PROPERTY(QString tasksPopup MEMBER tasksPopup REQUIRED)
    Q_PROPERTY(QString workbenchPopup MEMBER workbenchPopup REQUIRED)

public:
    OffersCollection* GetOffers() const { return schedule_.Collection(); }
    const OfferComponents& Offers() const { return offers_; }
    // Shows it now, whatever the schedule says.
    void ShowOffer(const OfferPreset* preset, bool force);

    // A building has run out of bricks. True when an offer of bricks is on its way.
    bool OnBuildingBlocksRequired(int totalBricks, int requiredBricks, const QString& name) {
        return triggers_.OnBuildingBlocksRequired(totalBricks, requiredBricks, name);
    }
    // Whether anyone answers `TaskItem::OnDoubleRewardCheck`.
    bool IsTasksRewardActive() const { return triggers_.IsTasksRewardActive(); }

    QString brewingPopup;
    QString meltingPopup;
    QString tasksPopup;
    QString workbenchPopup;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void TimedUpdate();
    bool IsOnScreen(OfferScreen screen) const;
    void ShowCallback(const QString& id);

    OfferSchedule schedule_;
    OfferComponents offers_;
    OfferTriggers triggers_{schedule_, offers_};
    float _globalInactivityInterval = 0;
    double _lastIdleTime = 0;
};
