#pragma once

#include <QString>

struct BuildingInfo;
struct CollectibleBuildingInfo;

// What the village's windows say about a level.
namespace BuildingTexts {

// The building's name, with a badge from its second level on.
QString Title(const BuildingInfo& level);
// What it does for the player, one thing a line.
QString Benefit(const BuildingInfo& level);
QString Benefit(const CollectibleBuildingInfo& stage);

// Badges to follow a title.
QString LevelTag(int number);
QString FinalLevelTag(int number);

} // namespace BuildingTexts
