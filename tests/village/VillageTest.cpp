/*
 * Gives the village tests their way to buildings, chest and camera. Level and Stage return the
 * loaded assets themselves, so a test's change reaches the game. Visit must come before
 * TakeToasts, since it starts the listening.
 */
#include "VillageTest.h"

#include "engine/Scene.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemSO.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"
#include "village/camera/SplineSnapping.h"

BuildingInfo& VillageTest::Level(const QString& name) {
    return *Assets::Load<BuildingInfo>("Buildings/" + name);
}

CollectibleBuildingInfo& VillageTest::Stage(const QString& name) {
    return *Assets::Load<CollectibleBuildingInfo>("Buildings/Collectible/" + name);
}

SplineSnapping& VillageTest::Rail() {
    return *Scene::Component<SplineSnapping>(Scene::Find("Village"));
}

void VillageTest::PutInChest(const QString& item, int amount) {
    InventoryService::Instance()->AddItemToInventory(Item(Kind(item)), amount);
}

void VillageTest::Visit(const QString& building) {
    if (!player.Sees("Village"))
        player.Tap("VillageButtonImage");
    const VillageMap& map = VillageMap::Get();
    // The share of the way from rail[0] to rail[1]: between x 10 and -30, a building at 0 lies at
    // 0.25.
    const double position = (map.rail[0].x - map.buildings[building].x) / (map.rail[0].x - map.rail[1].x);
    // Setting the smoothed position too spares the wait for the camera to glide there.
    Rail().positionOnSpline = Rail().positionOnSplineSmooth = static_cast<float>(position);
    player.Wait(0.1);

    // Without this, a second visit would record each toast twice.
    QObject::disconnect(listening_);
    listening_ = QObject::connect(Toasts::Instance(), &Toasts::shown, &player,
                                  [this](const QString& style, const QString& text) {
                                      if (style.startsWith("Village"))
                                          toasts_.append(text);
                                  });
}
