#pragma once

#include <QEasingCurve>

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct RoutineTask;

// What a routine is waiting for. Even a wait of no time lasts until a later frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, FixedStep };

    Kind kind = Kind::GameTime;
    double seconds = 0;
};

inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::RealTime, 0};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

// A timed routine: a coroutine that may `co_await` a Wait or another Routine. It does nothing until it is given to
// `Behaviour::StartRoutine` or awaited. Take parameters by value: a reference dangles after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter : std::suspend_always {
        void await_suspend(Handle waiting) const;
        Wait wait;
    };

    struct NestedAwaiter : std::suspend_always {
        Handle await_suspend(Handle caller) const;
        Handle nested;
    };

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        WaitAwaiter await_transform(Wait wait) { return {{}, wait}; }
        NestedAwaiter await_transform(Routine&& nested) { return {{}, nested.handle_}; }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Refers to a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task_;
};

// Calls `step` each frame with the eased fraction of `seconds` of game time, last of all with exactly 1, and then
// `done`.
Routine Tween(double seconds, std::function<void(double)> step, QEasingCurve::Type easing = QEasingCurve::Linear,
              std::function<void()> done = {});
