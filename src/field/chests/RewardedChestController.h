#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

// Decides when a mined block is a rewarded chest, which a video turns into a spin of the prize reel.
class RewardedChestController : public Behaviour, public Single<RewardedChestController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto popupName = "RewardedChestPopup";

    bool NeedToSpawn() const;
    // The field has decided to place one.
    void SpawnChest();
    void ShowPopup();
    static void LogOffer(const QString& state);

protected:
    void Start() override;

private:
    // The start level that switches the chest off.
    static constexpr int kNever = 9999;

    static bool IsOtherEventActive();
    void UpdateSpawnCounter() { ++_mergeCount; }

    int _startLvl = kNever;
    int _dailyFreq = 0;
    int _dailyCap = 0;
    int _mergeCount = 0;
};
