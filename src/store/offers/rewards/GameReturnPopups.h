#pragma once

#include "store/purchase/ProductPopup.h"

// The plain welcome-back popup.
class GameReturnPopup1 : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Show(const QString& text);
    Q_INVOKABLE void OnDoubleClick() { OnDouble.Raise(); }
    Q_INVOKABLE void OnCloseClick() { OnClose.Raise(); }

    Event<> OnDouble;
    Event<> OnClose;
};

// The welcome-back popup that waits for a video to be ready, which just after a launch it seldom is.
class GameReturnController : public GameReturnPopup1 {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool adsReady MEMBER _isAdsReady NOTIFY changed)
    Q_PROPERTY(bool notification MEMBER notification_ NOTIFY changed)

public:
    void Show(const QString& text) override;
    // Explains for a moment why the video's button does nothing yet.
    Q_INVOKABLE void ShowNotification();

private:
    Routine WaitForVideo();

    bool _isAdsReady = false;
    bool notification_ = false;
    RoutineHandle adsChecker;
};
