#pragma once

#include "collections/skins/SkinPresenter.h"
#include "engine/Popup.h"
#include "engine/Single.h"

// Offers the village visitor's skin for a video.
class RewardedSkinController : public SkinPresenter, public Single<RewardedSkinController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* skinPopup MEMBER skinPopup REQUIRED)

public:
    void ShowPopup(const SkinPreset& preset);
    bool IsPopupOpen() const { return skinPopup->isVisible(); }
    Q_INVOKABLE void OnShowRewardClick();

    // The video has been watched, and the skin granted.
    Event<> OnSkinEventRewardReceived;

private:
    void OnSkinEventAdsDidFinish();

    Popup* skinPopup = nullptr;
};
