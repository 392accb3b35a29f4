#pragma once

#include <QString>

// Raises and razes buildings for free. A building is named by the format of its levels' asset names; levels that the
// village does not have are passed over.
namespace BuildingCheats {

// Leaves the levels 1 to `level` built, and no others.
void UpgradeBuildingLvl(const QString& format, int level);
// Leaves the first `level` stages built, and no others.
void UpgradeCollectibleBuildingLvl(const QString& format, int level);

} // namespace BuildingCheats
