#pragma once

#include "engine/Behaviour.h"

// The rewarded chest's popup: a video opens the chest onto the prize reel, and closing the popup gives the chest up.
class RewardedChestOffer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    // The pictures of what can be won.
    Q_PROPERTY(QStringList prizes MEMBER prizes_ NOTIFY changed)

public:
    Q_INVOKABLE void OnGetButtonClick();
    Q_INVOKABLE void OnCloseButtonClick();

protected:
    void OnEnable() override;

private:
    void OnAdsDidFinish();
    bool IsOpen() const;
    void DestroyChest();

    QStringList prizes_;
};
