#pragma once

#include "core/settings/PlaySfx.h"
#include "engine/Popup.h"

// Leads from the launch to the main screen: loads it in the background, waits for the remote configuration and for the
// player's consent, and only then lets it take over. QML has a Loader of its own, so it knows this as `GameLoader`.
class Loader : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameLoader)
    Q_PROPERTY(QString sceneToLoad MEMBER sceneToLoad)
    Q_PROPERTY(Popup* consentWindow MEMBER consentWindow REQUIRED)
    Q_PROPERTY(PlaySfx* menuClickSfx MEMBER menuClickSfx REQUIRED)
    Q_PROPERTY(float progressBar MEMBER progressBar NOTIFY changed)
    Q_PROPERTY(QString percentLoaded MEMBER percentLoaded NOTIFY changed)

public:
    static constexpr auto STORED_CONSENT = "consent";

    Q_INVOKABLE void OnConsentButtonClick();
    void AddProgress(float progress) { ShowProgress(progressBar + progress); }

    QString sceneToLoad = "MainScreen";
    Popup* consentWindow = nullptr;
    PlaySfx* menuClickSfx = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    static bool StoredConsent();
    static void SetStoredConsent(int value);

    Routine Load();
    Routine SimulateProgress();
    Routine SettleConsent();
    void ShowProgress(float value);

    float progressBar = 0;
    QString percentLoaded;
    bool isConsentGiven = false;
};
