#pragma once

#include "engine/Behaviour.h"
#include "field/monsters/MonsterReward.h"

class Popup;

// The choice after a kill: take the plain reward, or watch a video for the doubled one. A reward is in exactly one
// place until it is paid, on offer or waiting for its video, so it is neither lost nor paid twice.
class MonsterRewardOffer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap reward MEMBER shown_ NOTIFY changed)

public:
    void Show(const MonsterReward& reward);
    Q_INVOKABLE void OnRewardGet();
    Q_INVOKABLE void OnRewardUpgrade();

protected:
    void Awake() override;

private:
    void OnAdsDidFinish();
    void OnVideoFailed();
    void OnVideoMissed();
    void OnGameReset();
    Popup& RewardPopup() const;

    std::optional<MonsterReward> offered_;
    std::optional<MonsterReward> doubling_;
    QVariantMap shown_;
};
