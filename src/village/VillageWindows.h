#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct CollectibleBuildingInfo;

// Opens the village's popups. Each is a fresh copy of a template, told what to show before it appears.
class VillageWindows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr auto kBuildingPopup = "BuildingPopup";
    static constexpr auto kCollectibleBuildingPopup = "CollectibleBuildingPopup";

    // By the name of a plain or collectible building, or the product id of an island.
    Q_INVOKABLE static void Open(const QString& name);
    Q_INVOKABLE static void OpenMarket(const QString& building);

    // These two take the path of what has just been built.
    Q_INVOKABLE static void ShowBuiltLevel(const QString& level);
    Q_INVOKABLE static void ShowBuiltStage(const QString& stage);

    static void ShowInformation(const CollectibleBuildingInfo& stage, bool instant);
    static void ShowNeedToAchieve(const CollectibleBuildingInfo& stage);
};
