/*
 * Saves the field first, then the inventory, without waiting for either's turn.
 */
#include "field/saving/SaveAll.h"

#include "field/GameController.h"
#include "items/chest/InventoryService.h"

void SaveAll() {
    GameController::Instance()->SaveGame();
    InventoryService::Instance()->SaveAtOnce();
}
