#pragma once

#include "core/roulette/RoulettePrizes.h"
#include "engine/Behaviour.h"

class RouletteController;

// Spins the rewarded chest's reel once, and grants the prize when it stops.
class RewardedChestRoulette : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("core/roulette/RouletteController.h")
    Q_PROPERTY(RouletteController* rouletteController MEMBER rouletteController REQUIRED)
    Q_PROPERTY(bool stopped MEMBER stopped_ NOTIFY changed)
    Q_PROPERTY(QString prizeName MEMBER prizeName_ NOTIFY changed)

public:
    // The remote configuration's prizes, with the ingot of the player's depth. Never empty.
    static QList<RoulettePrizePreset> ActualPrizes();
    // Spins the reel of a chest that a video has opened. Until it pays, a launch spins it again.
    static void Open();
    static void OpenUnpaid();

    Q_INVOKABLE void OnPrizeTake();

protected:
    void Start() override;

private:
    void OnPrizeReady();

    RouletteController* rouletteController = nullptr;
    RoulettePrizePreset _prize;
    bool stopped_ = false;
    QString prizeName_;
};
