#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "store/offers/IGlobalOffer.h"

// Holds back a task's coins while the player decides whether to double them with a video. However that ends, the
// reward is paid exactly once.
class DoubleRewardController : public Behaviour, public Single<DoubleRewardController>, public IGlobalOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    DoubleRewardController();

    bool IsActive() const override { return _startLvl != kSwitchedOffLevel; }
    bool IsAvailable() const override;
    void Show(const QString& id, const Callback& callback, bool force) override;

    void Hold(quint64 reward, Callback usual, Callback doubled);
    void PayUsual() { Pay(UsualRewardCallback); }
    void RequestVideo();

private:
    void Pay(Callback& chosen);

    int _startLvl;
    quint64 Reward = 0;
    Callback UsualRewardCallback;
    Callback DoubleRewardCallback;
};
