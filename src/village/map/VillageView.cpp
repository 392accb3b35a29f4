/*
 * Switches between the field and the village and converts the map and the village layout into
 * lists that QML can draw. Show and Hide tell GameController first, then change visibility, then
 * emit their signal. Enabling starts a short wait before dealing_ turns true, and disabling turns
 * it false again.
 */
#include "village/map/VillageView.h"

#include "core/remote/FeaturesState.h"
#include "field/GameController.h"
#include "village/VillageLayout.h"
#include "village/buttons/ShowVillage.h"

void VillageView::Awake() {
    ShowVillage::OnVillageEnable.Add(this, &VillageView::Show);
}

void VillageView::Show() {
    // A repeated request must not tell GameController twice that the village has opened.
    if (Object()->isVisible())
        return;
    // Set before the view becomes visible, so that it does not open with an outdated islands flag.
    Publish(islandsOn_, FeaturesState::Instance()->PremiumIslandsOn());
    GameController::Instance()->OnVillageEnable();
    Object()->setVisible(true);
    Q_EMIT entered();
}

void VillageView::OnEnable() {
    StartRoutine(DealSoon());
}

void VillageView::OnDisable() {
    SetDealing(false);
}

// The touch's frame goes on into the next, which shows the map under the arrival's veil; the buildings follow.
Routine VillageView::DealSoon() {
    co_await NextFrame();
    co_await NextFrame();
    SetDealing(true);
}

void VillageView::SetDealing(bool dealing) {
    // The exchange stores the new value and returns the old, so the signal goes out on a real
    // change and not when OnDisable clears a flag that is already false.
    if (std::exchange(dealing_, dealing) != dealing)
        Q_EMIT dealingChanged();
}

// The field comes back first, so that its village button hears of the crops left standing.
void VillageView::Hide() {
    if (!Object()->isVisible())
        return;
    GameController::Instance()->OnVillageDisable();
    Object()->setVisible(false);
    Q_EMIT left();
}

QSizeF VillageView::MapSize() {
    return {VillageMap::Get().width, VillageMap::Get().height};
}

QList<QPointF> VillageView::Rail() {
    QList<QPointF> points;
    for (const MapPoint& point : VillageMap::Get().rail)
        points.append(point.Point());
    return points;
}

QVariantList VillageView::Tiles() {
    QVariantList tiles;
    for (const MapArea& tile : VillageMap::Get().tiles)
        tiles.append(QVariantMap{{"sprite", tile.sprite}, {"area", tile.Rect()}});
    return tiles;
}

QVariantList VillageView::Plots() {
    const VillageLayout& layout = VillageLayout::Get();
    QVariantList plots;
    for (const BuildingSite& site : layout.buildings) {
        // Null when the site has no bridge; both bridge entries are then empty strings.
        const BuildingSite* bridge = layout.BridgeTo(site);
        plots.append(QVariantMap{{"name", site.name},
                                 {"area", VillageMap::Get().Plot(site.name)},
                                 {"produces", site.levels.first().productionAmount > 0},
                                 {"island", site.island},
                                 {"bridge", bridge ? bridge->name : QString()},
                                 {"bridgeInfo", bridge ? bridge->levels.first().buildingInfo->path : QString()}});
    }
    return plots;
}

QVariantList VillageView::CollectiblePlots() {
    QVariantList plots;
    for (const CollectibleSite& site : VillageLayout::Get().collectibleBuildings)
        plots.append(QVariantMap{{"name", site.name}, {"area", VillageMap::Get().Plot(site.name)}});
    return plots;
}
