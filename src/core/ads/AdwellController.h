#pragma once

#include "core/ads/InterstitialRules.h"
#include "engine/AudioSource.h"
#include "engine/Single.h"
#include "services/ads/AdKind.h"

// The game's only way to advertising: interstitials, which screens ask for and the rules may skip, and rewarded videos,
// which the player asks for.
class AdwellController : public Behaviour, public Single<AdwellController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool validateIntegration MEMBER validateIntegration)
    Q_PROPERTY(AudioSource* mainAudioSource MEMBER mainAudioSource)
    Q_PROPERTY(AudioSource* villageAudioSource MEMBER villageAudioSource)

public:
    using Callback = std::function<void()>;

    // The places with a switch of their own are "MenuButton", "CraftButton", "BossWin" and "GameReturn". Any QML can
    // ask through `Ads.ShowInterstitial(place)`.
    void ShowInterstitial(const QString& place);
    void RenewLastInterstitialShowTime();

    // False, with a notice to the player, when no video is ready. `callback` runs when the reward is earned and
    // `failCallback` when the video cannot be displayed; neither runs once `owner` is gone.
    bool ShowRewardedAd(QObject* owner, Callback callback, const QString& place, const QString& altPlace = {},
                        Callback failCallback = {});

    void PauseMusic(bool pause);

    // An interstitial has been displayed.
    static inline Event<> OnInterstitialAdsFinished;
    // A video was closed before its reward; neither callback runs.
    static inline Event<> OnRewardedAdAbandoned;

    bool validateIntegration = false;
    AudioSource* mainAudioSource = nullptr;
    AudioSource* villageAudioSource = nullptr;

protected:
    void Start() override;

private:
    void OnServiceInitialized();
    void OnLoadFailed(AdKind kind);
    void OnDisplayed(AdKind kind);
    void OnDisplayFailed(AdKind kind);
    void OnClicked(AdKind kind);
    void OnHidden(AdKind kind);
    void OnRewardReceived();
    void RunOnce(Callback& callback);

    InterstitialRules rules_;
    QPointer<QObject> requester_;
    Callback actionCallback;
    Callback failedCallback;
    bool rewardPending_ = false;
    // Load failures in a row, of either kind.
    int retryAttempt = 0;
    double lastInterstitialShowTime = 0;
    QString lastPlace;
    QString altLastPlace;
    QString lastInterstitialPlace;
};
