/*
 * Looks up two pictures of a collectible stage by its asset path, and reads both again whenever
 * the path changes.
 */
#pragma once

#include "engine/Behaviour.h"
#include "village/buildings/CollectibleBuildingInfo.h"

// The pictures of the collectible stage at the path `stage`; none without one.
class CollectibleBuildingIconSetter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stage MEMBER stage_ NOTIFY changed)
    Q_PROPERTY(QString buildingImage READ BuildingImage NOTIFY changed)
    Q_PROPERTY(QString iconImage READ IconImage NOTIFY changed)

public:
    Sprite BuildingImage() const { return stage_.isEmpty() ? Sprite() : Stage()->image; }
    Sprite IconImage() const { return stage_.isEmpty() ? Sprite() : Stage()->icon; }

private:
    // Both getters check for an empty path first, so a load is tried only when a stage is named.
    const CollectibleBuildingInfo* Stage() const { return Assets::Load<CollectibleBuildingInfo>(stage_); }

    QString stage_;
};
