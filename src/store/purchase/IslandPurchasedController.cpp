/*
 * Fills the popup before showing it, then plays its sound.
 */
#include "store/purchase/IslandPurchasedController.h"

#include "engine/Audio.h"

void IslandPurchasedController::Show(const PremiumStorePreset& preset) {
    Present(preset);
    Window()->Show();
    Audio::Play(sfx);
}
