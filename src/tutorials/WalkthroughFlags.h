#pragma once

#include "engine/RunLocal.h"

// Each is true while its walkthrough runs. Other features hold back meanwhile: merges, interstitials, offers.
inline SharedVariable<bool> VillageTutorialInProgress;
inline SharedVariable<bool> CltblVillageTutorialInProgress;
inline SharedVariable<bool> StoreTutorialInProgress;
inline SharedVariable<bool> CollectionTutorialInProgress;
