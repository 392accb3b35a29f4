/*
 * Takes behaviours through their lives by moving them between lists: sleeping_ until they wake,
 * starting_ until their Start, then updating_, while awake_ keeps those that woke. RunFrame sets
 * the order of a frame: starts, fixed steps, updates, timed routines, starts again, end-of-frame
 * routines, deletions. Destroy only retires and hides an object, and DeleteDestroyed frees it
 * later. Callbacks may create, disable or destroy others at any point, so the lists hold guarded
 * pointers and the loops test them before each call.
 */
#include "engine/Lifecycle.h"

#include "engine/Clock.h"
#include "engine/Ledger.h"
#include "engine/Popup.h"
#include "engine/Scheduler.h"

void Lifecycle::Enlist(Behaviour* behaviour) {
    sleeping_.emplace_back(behaviour);
}

void Lifecycle::NoteEnabled(Behaviour* behaviour) {
    // A behaviour may be listed twice, here and by startsWithScene_ in WakeNew; StartNew skips the
    // second.
    if (!behaviour->started_)
        starting_.emplace_back(behaviour);
}

void Lifecycle::WakeNew() {
    if (sleeping_.empty())
        return;
    // Behaviours that an Awake brings into being land in the emptied list and wait for the next
    // call.
    Behaviours batch = std::exchange(sleeping_, {});
    // The sort below follows the pointers, so dead ones must go first.
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {},
                      [](const auto& behaviour) { return std::pair(behaviour->order_, behaviour->serial_); });

    // The whole batch wakes before any of it is enabled, so that code run on enabling finds the
    // others of its batch awake.
    for (const auto& behaviour : batch) {
        // An earlier Awake may have destroyed this one.
        if (!behaviour || behaviour->retired_ || !behaviour->Object())
            continue;
        const auto* single = dynamic_cast<SingleBase*>(behaviour.data());
        // A second copy of a single is destroyed with its whole object before its Awake could run.
        if (single && single->IsDuplicate()) {
            Destroy(behaviour->Object());
            continue;
        }
        awake_.push_back(behaviour);
        const Ledger::Entry entry("awake", behaviour->metaObject()->className());
        behaviour->Awake();
    }
    std::erase(awake_, nullptr);

    for (const auto& behaviour : batch) {
        if (!behaviour || behaviour->retired_ || !behaviour->Object())
            continue;
        // DeleteDestroyed calls OnDestroy only where this is set.
        behaviour->awake_ = true;
        const Ledger::Entry entry("enable", behaviour->metaObject()->className());
        // Visibility is followed only from here on; the SyncActivation below catches up with its
        // present state.
        connect(behaviour->Object(), &QQuickItem::visibleChanged, behaviour, &Behaviour::SyncActivation);
        if (behaviour->startsWithScene_)
            starting_.push_back(behaviour);
        behaviour->SyncActivation();
    }
}

void Lifecycle::StartNew() {
    WakeNew();
    while (!starting_.empty()) {
        // Taking the list out lets a Start add more, which the outer loop then starts in the same
        // call.
        for (const auto& behaviour : std::exchange(starting_, {})) {
            if (!behaviour || behaviour->started_ || behaviour->retired_)
                continue;
            // One disabled before its start is dropped, and has to come back through NoteEnabled.
            if (!behaviour->live_ && !behaviour->startsWithScene_)
                continue;
            // Set before Start, so that being enabled again inside it does not queue a second
            // start.
            behaviour->started_ = true;
            updating_.push_back(behaviour);
            const Ledger::Entry entry("start", behaviour->metaObject()->className());
            behaviour->Start();
        }
        WakeNew();
    }
}

void Lifecycle::RunFixedSteps() {
    // Catches up in whole steps and keeps the rest. With a step of 0.02, fixedTime_ at 1.00 and
    // the clock at 1.05, it runs two steps, to 1.04, and leaves 0.01 for a later frame.
    while (fixedTime_ + Clock::kFixedStep <= Clock::Time()) {
        fixedTime_ += Clock::kFixedStep;
        for (const auto& behaviour : updating_) {
            if (behaviour && behaviour->live_ && behaviour->fixedUpdates_) {
                const Ledger::Entry entry("fixed update", behaviour->metaObject()->className());
                behaviour->FixedUpdate();
            }
        }
        Scheduler::Instance()->ResumeFixedStep();
    }
}

void Lifecycle::RunFrame() {
    StartNew();
    RunFixedSteps();
    for (const auto& behaviour : updating_) {
        if (behaviour && behaviour->live_ && behaviour->updates_) {
            const Ledger::Entry entry("update", behaviour->metaObject()->className());
            behaviour->Update();
        }
    }
    // Removed after the loop, since erasing inside it would upset the iteration. Behaviours that
    // are merely not live stay, to go on when they are live again.
    std::erase_if(updating_, [](const auto& behaviour) {
        return !behaviour || !(behaviour->updates_ || behaviour->fixedUpdates_);
    });
    Scheduler::Instance()->ResumeTimed();
    // What this frame showed starts before it is drawn.
    StartNew();
    Scheduler::Instance()->ResumeEndOfFrame();
    DeleteDestroyed();
}

void Lifecycle::Destroy(QQuickItem* object) {
    if (!object || IsDestroyed(object))
        return;
    // Listed before anything is told, so that handlers set off below already see it as destroyed,
    // and a repeated Destroy returns at once.
    destroyed_.emplace_back(object);
    for (Behaviour* behaviour : object->findChildren<Behaviour*>()) {
        behaviour->retired_ = true;
        behaviour->SyncActivation();
    }
    // A popup declared inside is drawn elsewhere, and would not be hidden along with the object.
    for (Popup* popup : object->findChildren<Popup*>())
        popup->setVisible(false);
    object->setVisible(false);
}

bool Lifecycle::IsDestroyed(const QQuickItem* object) const {
    return std::ranges::any_of(destroyed_, [&](const auto& destroyed) { return destroyed == object; });
}

void Lifecycle::DeleteDestroyed() {
    const Ledger::Entry entry("destroying objects");
    // A handler may destroy more, so the list can grow under the loop.
    for (size_t i = 0; i < destroyed_.size(); ++i) {
        const QPointer<QQuickItem> object = destroyed_[i];
        // Deleting a parent also deletes its children, which may stand further down the list.
        if (!object)
            continue;
        const QList<Behaviour*> components = object->findChildren<Behaviour*>();
        // Held by guarded pointers, because an OnDestroy may delete its neighbours.
        for (const auto& behaviour : Behaviours(components.begin(), components.end())) {
            // Clearing the flag in the test keeps OnDestroy from being called twice on one
            // behaviour.
            if (behaviour && std::exchange(behaviour->awake_, false))
                behaviour->OnDestroy();
        }
        delete object.data();
    }
    // Cleared only at the end, so IsDestroyed stays true while the handlers run.
    destroyed_.clear();
}

template <class Call> void Lifecycle::ForEachActive(Call call) {
    // Works on a copy, as a call may add to awake_.
    for (const auto& behaviour : Behaviours(awake_)) {
        if (behaviour && behaviour->IsObjectActive())
            call(*behaviour);
    }
}

void Lifecycle::Pause(bool paused) {
    // New behaviours are started first so that they hear of the pause, and destroyed ones are
    // removed so that they do not.
    StartNew();
    DeleteDestroyed();
    ForEachActive([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Lifecycle::Quit() {
    ForEachActive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    // A second pass, so that every active behaviour hears of the quit before any is retired.
    ForEachActive([](Behaviour& behaviour) {
        behaviour.retired_ = true;
        behaviour.SyncActivation();
    });
}

void Lifecycle::Halt() {
    for (const auto& behaviour : awake_) {
        if (!behaviour)
            continue;
        behaviour->retired_ = true;
        // Set directly, without SyncActivation, so that no behaviour is called from here.
        behaviour->live_ = false;
    }
}
