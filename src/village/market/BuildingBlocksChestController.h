#pragma once

#include "core/roulette/RouletteController.h"
#include "engine/Popup.h"

// The chest of bricks bought at the market. Its prize is paid when the reel stops, or sooner if the player leaves.
class BuildingBlocksChestController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RouletteController* rouletteController MEMBER rouletteController)
    Q_PROPERTY(QString getButtonText MEMBER getButtonText NOTIFY changed)
    Q_PROPERTY(bool ready MEMBER ready_ NOTIFY changed)

public:
    void Show();
    void OnPrizeReady();
    Q_INVOKABLE void OnPrizeTake();

    Event<> OnRouletteStopped;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Popup* OwnPopup() const { return Scene::FindAbove<Popup>(Object()); }
    void PayPrize();
    void RestoreLastOverlay();

    RouletteController* rouletteController = nullptr;
    // Drawn and not paid yet.
    std::optional<RoulettePrizePreset> _prize;
    QPointer<Popup> _lastPopup;
    QString getButtonText;
    bool ready_ = false;
};
