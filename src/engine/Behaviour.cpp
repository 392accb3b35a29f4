/*
 * Derives a component's live state from its object's visibility, its own enabled flag and whether
 * it has woken, and ties its routines to the object. SyncActivation compares that state with the
 * last one and calls OnEnable or OnDisable only on a change.
 */
#include "engine/Behaviour.h"

#include "engine/Lifecycle.h"
#include "engine/Scheduler.h"

namespace {

quint64 nextSerial = 0;

// `action` is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once After had returned.
Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine CallEvery(double period, std::function<void()> action) {
    while (true) {
        action();
        co_await Seconds(period);
    }
}

} // namespace

Behaviour::Behaviour(QObject* parent) : QObject(parent), serial_(nextSerial++) {}

Behaviour::~Behaviour() {
    StopAllRoutines();
}

QQuickItem* Behaviour::Object() const {
    for (QObject* owner = parent(); owner; owner = owner->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(owner))
            return item;
    }
    return nullptr;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    SyncActivation();
    Q_EMIT enabledChanged();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsObjectActive())
        return {};
    // Finished handles are dropped at the next start, so short routines do not pile up.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Scheduler::Instance()->Start(std::move(routine), routines_, metaObject()->className());
}

void Behaviour::StopAllRoutines() {
    for (RoutineHandle& handle : routines_)
        handle.Stop();
    routines_.clear();
}

RoutineHandle Behaviour::After(double seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Behaviour::Every(double period, std::function<void()> action) {
    return StartRoutine(CallEvery(period, std::move(action)));
}

void Behaviour::Update() {
    // An override must not call this version, or it would clear its own flag.
    updates_ = false;
}

void Behaviour::FixedUpdate() {
    fixedUpdates_ = false;
}

void Behaviour::componentComplete() {
    Lifecycle::Instance()->Enlist(this);
}

bool Behaviour::IsObjectActive() const {
    const QQuickItem* object = Object();
    return !retired_ && object && object->isVisible();
}

void Behaviour::SyncActivation() {
    const bool objectActive = IsObjectActive();
    // Kept apart from `live`, so that hiding the object also ends the routines of a disabled
    // component.
    if (!objectActive)
        StopAllRoutines();
    const bool live = awake_ && enabled_ && objectActive;
    if (live == live_)
        return;
    // Stored before the callbacks: if OnEnable calls SetEnabled(false), the nested call sees the
    // component live and runs OnDisable.
    live_ = live;
    if (live) {
        Lifecycle::Instance()->NoteEnabled(this);
        OnEnable();
    } else {
        OnDisable();
    }
}
