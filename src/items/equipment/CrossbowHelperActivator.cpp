/*
 * Sets the hint's visibility once, at start, from the state of the archery chest.
 */
#include "items/equipment/CrossbowHelperActivator.h"

#include "core/remote/FeaturesState.h"

void CrossbowHelperActivator::Start() {
    Object()->setVisible(!FeaturesState::Instance()->ArcheryChestOff());
}
