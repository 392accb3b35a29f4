/*
 * Runs coroutines in steps across frames. `Start` puts a routine into a shared task and runs it to
 * its first wait. There the awaiters note in the task which coroutine is suspended and until when,
 * and the three passes resume it from that note. Stopping a routine only marks its task as ended;
 * the end-of-frame pass then drops it.
 */
#include "engine/Scheduler.h"

#include "engine/Clock.h"
#include "engine/Ledger.h"

struct RoutineTask {
    explicit RoutineTask(Routine routine) : root(std::move(routine)) {}

    Routine root;
    // Decides when the whole task is over, whereas `waiting` may be a routine nested deep inside
    // it.
    Routine::Handle outermost;
    Routine::Handle waiting;
    Wait::Kind kind = Wait::Kind::GameTime;
    // In game time or real time, as `kind` says; a fixed-step or end-of-frame wait ignores it.
    double due = 0;
    qint64 frame = 0;
    bool ended = false;
    // Whose it is, for the ledger.
    const char* owner = nullptr;
};

namespace {

// Summed frame lengths fall a hair short of a round figure; without this a wait of 1 s would last 61 frames.
constexpr double kTolerance = 1e-6;

void Resume(RoutineTask& task) {
    const Ledger::Entry entry("routine", task.owner);
    task.waiting.resume();
    // A routine may stop its own handle and then suspend again, so an `ended` that is already set
    // has to survive.
    task.ended = task.ended || task.outermost.done();
}

} // namespace

void Routine::WaitAwaiter::await_suspend(Handle waiting) const {
    RoutineTask& task = *waiting.promise().task;
    task.waiting = waiting;
    task.kind = wait.kind;
    task.due = (wait.kind == Wait::Kind::GameTime ? Clock::Time() : Clock::RealTime()) + wait.seconds - kTolerance;
    task.frame = Clock::Frame();
}

Routine::Handle Routine::NestedAwaiter::await_suspend(Handle caller) const {
    // The nested routine shares its caller's task, so its own waits are noted where the passes
    // look.
    nested.promise().task = caller.promise().task;
    nested.promise().caller = caller;
    return nested;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle ended) const noexcept {
    return ended.promise().caller;
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

// Nothing is unwound here: a routine that stops itself runs on to its next wait and is not resumed
// after it.
void RoutineHandle::Stop() {
    if (const auto task = task_.lock())
        task->ended = true;
}

// The parameters are taken by value because they must live in the coroutine across its waits.
Routine Tween(double seconds, std::function<void(double)> step, QEasingCurve::Type easing, std::function<void()> done) {
    const QEasingCurve curve(easing);
    // With 1 s and frames of 0.25 s, the steps are at 0, 0.25, 0.5 and 0.75, then the final 1
    // below. A length of zero goes straight to that final step.
    for (double elapsed = 0; elapsed < seconds - kTolerance; elapsed += Clock::DeltaTime()) {
        step(curve.valueForProgress(elapsed / seconds));
        co_await NextFrame();
    }
    step(1);
    if (done)
        done();
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned, const char* owner) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    task->owner = owner;
    task->outermost = task->waiting = task->root.handle_;
    task->outermost.promise().task = task.get();
    tasks_.push_back(task);
    owned.emplace_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

template <class IsDue> void Scheduler::ResumeWhere(IsDue isDue) {
    // Routines started during the pass are appended and not looked at.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // The reference outlasts growth of `tasks_`, which moves the pointers but not the tasks.
        RoutineTask& task = *tasks_[i];
        if (!task.ended && isDue(task))
            Resume(task);
    }
}

void Scheduler::ResumeTimed() {
    const double gameTime = Clock::Time();
    const double realTime = Clock::RealTime();
    const qint64 frame = Clock::Frame();
    ResumeWhere([&](const RoutineTask& task) {
        // A wait of 0 s is due at once; the frame check holds it until a later frame.
        return task.frame < frame && ((task.kind == Wait::Kind::GameTime && gameTime >= task.due) ||
                                      (task.kind == Wait::Kind::RealTime && realTime >= task.due));
    });
}

void Scheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineTask& task) { return task.kind == Wait::Kind::FixedStep; });
}

void Scheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineTask& task) { return task.kind == Wait::Kind::EndOfFrame; });
    // Dropped only after the pass, which walks `tasks_` by index.
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}
