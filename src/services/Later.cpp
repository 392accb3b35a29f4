/*
 * Wraps an action in a routine that waits out the delay and runs it once, and returns the handle
 * that can stop it.
 */
#include "services/Later.h"

#include "engine/Scheduler.h"

namespace {

Routine Deliver(std::function<void()> action, double realSeconds) {
    co_await RealSeconds(realSeconds);
    action();
}

} // namespace

RoutineHandle Later(std::function<void()> action, double realSeconds) {
    std::vector<RoutineHandle> unowned;
    return Scheduler::Instance()->Start(Deliver(std::move(action), realSeconds), unowned, "a service's reply");
}
