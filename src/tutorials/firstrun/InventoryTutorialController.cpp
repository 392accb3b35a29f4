/*
 * Has the player drag the first item of the chest into the weapon slot, then close the chest, and
 * goes on to the monster fight. It runs only until the whole tutorial is passed. Slots have their
 * own interactable flag beside that of the buttons, so both kinds are locked on the way and
 * EndTutorial has to free them.
 */
#include "tutorials/firstrun/InventoryTutorialController.h"

#include "core/progress/UserProgress.h"
#include "engine/Scene.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "tutorials/firstrun/TutorialController.h"

namespace {

void SetEquipmentInteractable(bool interactable) {
    for (EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots))
        slot->interactable = interactable;
}

} // namespace

void InventoryTutorialController::OnPopupShown() {
    if (!UserProgress::Current()->TutorialPassed())
        StartTutorial();
}

void InventoryTutorialController::StartTutorial() {
    EnableButtons(false);
    const QList<InventorySlot*>& inventorySlots = InventoryService::Instance()->GetSlots();
    // Leaves just the slot with index 0 free. The cue below drags from the first slot in the list,
    // so the two have to be the same one.
    for (InventorySlot* slot : inventorySlots)
        slot->interactable = slot->index == 0;
    const EquipSlot* weapon = CharacterManager::GetItemSlot(ItemSO::Type::Weapon);
    Show(Cue::Drag("Tutorial.EquipSword", {inventorySlots.first()->Object(), 0}, {weapon->Object(), 0}));
    Await(EquipSlot::OnItemEquip, &InventoryTutorialController::RunSecondStep);
}

void InventoryTutorialController::RunSecondStep() {
    SendStage(20);
    // The weapon is in place now; locking the equipment keeps it there until the chest is closed.
    SetEquipmentInteractable(false);
    Button* close = Named("CloseButton");
    close->SetInteractable(true);
    // The guide speaks of the new look, which stays lit beside the way out.
    const Mark figure = Scene::Find(screen, "Figure");
    Show({.text = "Tutorial.Armed", .gesture = Gesture::Tap, .target = close, .windows = {close, figure}});
    Await(close->onClick, &InventoryTutorialController::EndTutorial);
}

void InventoryTutorialController::EndTutorial() {
    SendStage(21);
    Finish();
    SetEquipmentInteractable(true);
    for (InventorySlot* slot : InventoryService::Instance()->GetSlots())
        slot->interactable = true;
    // Comes last, when the slots are free again and the cue is finished.
    TutorialController::Instance()->RunMonsterFight();
}
