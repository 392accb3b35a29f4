/*
 * Initializes the social service on waking, reports the activation, and ties the game's time scale
 * to whether the game is shown.
 */
#include "core/analytics/PeerlinkSDKInitializer.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "services/Services.h"
#include "services/system/SocialService.h"

namespace {

void ReportActivation() {
    // Checked here because this also runs as the callback of the initialization, which may have
    // failed.
    if (Services::Social().IsInitialized()) {
        Services::Social().ActivateApp();
    } else {
        Log::Info("Failed to Initialize the Peerlink SDK");
    }
}

} // namespace

void PeerlinkSDKInitializer::Awake() {
    // A service that is already up is not initialized again; only the activation is reported.
    if (Services::Social().IsInitialized())
        return ReportActivation();
    Services::Social().Initialize({this, ReportActivation}, {this, OnHideHostengine});
}

void PeerlinkSDKInitializer::OnHideHostengine(bool isGameShown) {
    // Coming back sets the scale to 1, not to what it was before.
    Clock::SetTimeScale(isGameShown ? 1 : 0);
}

void PeerlinkSDKInitializer::SetAdvertiserTrackingEnabled(bool value) {
    try {
        Log::Info("InValue:{0}; OutValue:{1}", value, Services::Social().SetAdvertiserTrackingEnabled(value));
    } catch (const std::runtime_error& error) {
        Log::Error("SetAdvertiserTrackingEnabled::{0}", error.what());
    }
}
