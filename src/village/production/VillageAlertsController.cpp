/*
 * Lights the mark when a producer raises the shared alert event, and puts it out when its object
 * is disabled; between disabling and the next enabling it hears no alerts.
 */
#include "village/production/VillageAlertsController.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "village/production/GoodsProductionBehaviour.h"

namespace {

constexpr double kProbeDelay = 10;

} // namespace

void VillageAlertsController::OnEnable() {
    GoodsProductionBehaviour::activateAlert.Add(this, &VillageAlertsController::EnableAlert);
}

void VillageAlertsController::OnDisable() {
    GoodsProductionBehaviour::activateAlert.Remove(this);
    Publish(alert, false);
}

void VillageAlertsController::Check() {
    Log::Info("Ckecjing");
    After(kProbeDelay, [] { Log::Info(Scene::Find("Farm") ? "Farm" : "Null"); });
}
