/*
 * Hands a request from QML to the controller, which may skip it.
 */
#include "core/ads/Ads.h"

#include "core/ads/AdwellController.h"

void Ads::ShowInterstitial(const QString& place) {
    AdwellController::Instance()->ShowInterstitial(place);
}
