/*
 * Runs a roulette for a prize of bricks inside a popup and makes sure that the prize is paid once.
 * The prize is known as soon as the reel starts and waits in _prize. The reel's stop, disabling
 * and an application pause all lead to PayPrize, and whichever comes first empties it.
 */
#include "village/market/BuildingBlocksChestController.h"

#include "engine/Audio.h"
#include "engine/Localization.h"
#include "engine/Popups.h"
#include "village/VillageGameState.h"

void BuildingBlocksChestController::OnEnable() {
    rouletteController->Init();
    // Subscribed before Show starts the reel, whose callback raises this event.
    OnRouletteStopped.Add(this, &BuildingBlocksChestController::OnPrizeReady);
    Show();
}

void BuildingBlocksChestController::OnDisable() {
    OnRouletteStopped.Remove(this);
    PayPrize();
    RestoreLastOverlay();
}

// The game may never come back from the background.
void BuildingBlocksChestController::OnApplicationPause(bool paused) {
    if (paused)
        PayPrize();
}

void BuildingBlocksChestController::Show() {
    Publish(getButtonText, Localization::Translate("MysteryChest.Waiting"));
    Publish(ready_, false);
    _prize = rouletteController->Run([this] { OnRouletteStopped.Raise(); });

    QList<Popup*> others = Popups::AllVisible();
    others.removeOne(OwnPopup());
    // With no other popup the index is -1, for which value() returns null.
    _lastPopup = others.value(others.size() - 1);
    if (_lastPopup)
        _lastPopup->SetOverlay(false);
}

void BuildingBlocksChestController::OnPrizeReady() {
    Publish(getButtonText, Localization::Translate("MysteryChest.GrabItem"));
    Publish(ready_, true);
    // Pays nothing if a pause during the spin has already paid; the button still becomes ready.
    PayPrize();
}

void BuildingBlocksChestController::OnPrizeTake() {
    Audio::Play("menu_click");
    // OnDisable restores the overlay as well; setting it to true again changes nothing.
    RestoreLastOverlay();
    OwnPopup()->Hide();
}

void BuildingBlocksChestController::PayPrize() {
    // The exchange empties _prize before the bricks are added, so a second call finds nothing to
    // pay.
    if (const auto prize = std::exchange(_prize, std::nullopt))
        VillageGameState::Instance()->AddBricks(prize->Count);
}

void BuildingBlocksChestController::RestoreLastOverlay() {
    if (_lastPopup)
        _lastPopup->SetOverlay(true);
}
