/*
 * Checks each showing of the energy popup and, while the first refill is free and the energy
 * tutorial not yet passed, relabels its price as a gift and asks for the press.
 */
#include "tutorials/gifts/EnergyTutorialController.h"

#include "core/text/TextUtils.h"
#include "engine/Popup.h"
#include "field/energy/EnergyController.h"
#include "field/energy/EnergyOffer.h"
#include "field/energy/EnergyState.h"

void EnergyTutorialController::Start() {
    EnergyController::OnPopupShown.Add(this, &EnergyTutorialController::StartTutorial);
}

void EnergyTutorialController::StartTutorial(Popup* popup) {
    if (!EnergyController::IsEnergyDisplayed() || EnergyState::Instance()->IsTutorialPassed() ||
        EnergyController::FirstEnergyAddMode() != EnergyController::kFreeButtons)
        return;
    popup->Find<EnergyOffer>()->SetRefillPrice(Translated("StorePopup.GetGiftButton"));
    // The popup arrives with the event, so the screen is set here, before the button is looked up.
    screen = popup;
    EnableButtons(false);
    AskForPress(Named("BuyEnergy"), "Tutorial.FreeEnergy", &EnergyTutorialController::EndTutorial);
}
