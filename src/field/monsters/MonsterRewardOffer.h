#pragma once

#include "engine/Behaviour.h"
#include "field/monsters/MonsterReward.h"

class Popup;

// The choice after a kill: take the plain reward, or watch a video for the doubled one. A reward is in exactly one
// place until it is paid, due, on offer or waiting for its video, so it is neither lost nor paid twice. From the
// death until it is paid it is saved too, and the next launch offers it again.
class MonsterRewardOffer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap reward MEMBER shown_ NOTIFY changed)

public:
    // The reward of a death, offered when its sequence ends.
    void Promise(const MonsterReward& reward);
    // Offers the first reward due, unless one is on offer.
    void ShowNext();
    // Offers again the rewards that the last launch did not pay.
    void OfferUnpaid();
    Q_INVOKABLE void OnRewardGet();
    Q_INVOKABLE void OnRewardUpgrade();

protected:
    void Awake() override;

private:
    void OnAdsDidFinish();
    void OnVideoFailed();
    void OnVideoMissed();
    void OnGameReset();
    void Remember() const;
    Popup& RewardPopup() const;

    QList<MonsterReward> due_;
    std::optional<MonsterReward> offered_;
    std::optional<MonsterReward> doubling_;
    QVariantMap shown_;
};
