/*
 * Plays the click sound and passes the press on to the chest's controller, which does the work.
 */
#include "field/chests/DamagedChest.h"

#include "core/settings/PlaySfx.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/chests/DamagedChestController.h"

void DamagedChest::OnClick() {
    GameController::Instance()->Sounds().menuClickSfx->Play();
    DamagedChestController::Instance()->GrabChest();
}
