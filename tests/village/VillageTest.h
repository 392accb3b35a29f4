#pragma once

#include "support/PlayingTest.h"
#include "ui/Toasts.h"

struct BuildingInfo;
struct CollectibleBuildingInfo;
class SplineSnapping;

// A player who knows the way to the village.
class VillageTest : public PlayingTest {
protected:
    static BuildingInfo& Level(const QString& name);
    static CollectibleBuildingInfo& Stage(const QString& name);
    static SplineSnapping& Rail();
    static void PutInChest(const QString& item, int amount);

    // Goes to the village, unless already there, and brings a building to the middle of the screen.
    void Visit(const QString& building);
    // The texts of the toasts shown since the last call, or since the visit began.
    QStringList TakeToasts() { return std::exchange(toasts_, {}); }
    QString EventsText() { return player.Events().join('\n'); }

private:
    QStringList toasts_;
    QMetaObject::Connection listening_;
};
