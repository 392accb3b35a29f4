/*
 * Links each RunState as it is constructed; the constant-initialised head is ready before any
 * static constructor runs.
 */
#include "engine/RunLocal.h"

namespace {
constinit RunState* newest = nullptr;
}

RunState::RunState() : next_(newest) {
    newest = this;
}

void RunState::ResetAll() {
    for (RunState* state = newest; state; state = state->next_)
        state->Reset();
}
