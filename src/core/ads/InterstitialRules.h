#pragma once

#include <QString>

#include <optional>

// When the player is spared an interstitial.
class InterstitialRules {
public:
    void ReadRemoteValues();
    // The first reason to skip one at this place, for the log; none if it may be shown.
    std::optional<QString> ReasonToSkip(const QString& place, double lastShowTime) const;

private:
    std::optional<QString> PlaceSwitchedOff(const QString& place) const;
    std::optional<QString> PlayerExempt() const;

    qint64 interstitialDelaySeconds = 0;
    int interstitialLevelStart = 0;
    bool interstitialDragonChestSkip = false;
    bool interstitialMenuButton = false;
    bool interstitialGameReturn = false;
    bool interstitialBossWin = false;
    bool interstitialCraftButton = false;
};
