#pragma once

#include "engine/Routine.h"

// Runs an action on a later frame, no sooner than `realSeconds` from now. This is how the local stand-ins answer.
// They last as long as the launch, so the action may refer to them.
RoutineHandle Later(std::function<void()> action, double realSeconds = 0);
