/*
 * Gathers the producers found under `village_` at start, takes up the timers of the built ones,
 * and from then on updates those timers periodically, once the village tutorial has been passed.
 */
#include "village/production/VillageStateUpdater.h"

#include "core/progress/UserProgress.h"
#include "engine/Scene.h"
#include "village/VillageGameState.h"
#include "village/production/GoodsProductionBehaviour.h"

namespace {

constexpr double kCheckPeriod = 10;

} // namespace

void VillageStateUpdater::Start() {
    goodsStats = Scene::FindAll<GoodsProductionBehaviour>(village_);
    QStringList producers;
    for (GoodsProductionBehaviour* producer : std::as_const(goodsStats)) {
        producers.append(producer->TimerName());
        if (producer->IsBuilt())
            producer->RestoreTimer();
    }
    // Unbuilt producers are in this list too, so their saved timers are not reported as unknown.
    VillageGameState::Instance()->villageTimers.TellUnknown(producers);
    Every(kCheckPeriod, [this] { Check(); });
}

void VillageStateUpdater::Check() {
    if (!UserProgress::Current()->VillageTutorialPassed())
        return;
    for (GoodsProductionBehaviour* producer : std::as_const(goodsStats)) {
        if (producer->IsBuilt())
            producer->UpdateProductsTimer();
    }
}
