/*
 * Holds the geometry of the village map as a loadable asset: points, sized areas with a sprite,
 * and the places of buildings by name. VillageView reads it through Get and passes it on to QML.
 */
#pragma once

#include "engine/Assets.h"

#include <QMap>
#include <QRectF>

struct MapPoint {
    void Members(Record& record) {
        record("x", x);
        record("y", y);
    }

    QPointF Point() const { return {x, y}; }

    double x = 0;
    double y = 0;
};

// Adds a size and a sprite to a point, which here is the top left corner of the area. Members
// calls the base first so that x and y are recorded too.
struct MapArea : MapPoint {
    void Members(Record& record) {
        MapPoint::Members(record);
        record("width", width);
        record("height", height);
        record("sprite", sprite);
    }

    QRectF Rect() const { return {x, y, width, height}; }

    double width = 0;
    double height = 0;
    Sprite sprite;
};

// The hillside that the village stands on. The script that draws it also writes this file.
struct VillageMap : Asset {
    static const VillageMap& Get() { return *Assets::Load<VillageMap>("VillageMap"); }

    void Members(Record& record) override {
        record("width", width);
        record("height", height);
        record("buildingSize", buildingSize);
        record("rail", rail);
        record("tiles", tiles);
        record("islands", islands);
        record("buildings", buildings);
    }

    // The square that a building's picture fills.
    QRectF Plot(const QString& building) const {
        // The stored point is the middle of the square's bottom edge. With a buildingSize of 100,
        // a foot at (300, 400) gives a square from (250, 300) to (350, 400). A name that is not in
        // the map yields a foot at (0, 0), not an error.
        const MapPoint foot = buildings.value(building);
        return {foot.x - buildingSize / 2, foot.y - buildingSize, buildingSize, buildingSize};
    }

    double width = 0;
    double height = 0;
    double buildingSize = 0;
    QList<MapPoint> rail;
    QList<MapArea> tiles;
    QMap<QString, MapArea> islands;
    QMap<QString, MapPoint> buildings;
};
