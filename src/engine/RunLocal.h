#pragma once

#include "engine/Event.h"

// The base of static state that belongs to one launch. The Run resets all of it when it ends.
class RunState {
public:
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    static void ResetAll();

protected:
    RunState();
    virtual ~RunState() = default;

private:
    virtual void Reset() = 0;

    RunState* next_;
};

// A class-wide or file-wide value that every launch finds at its initial value. Only for static storage.
template <class T> class RunLocal final : RunState {
public:
    RunLocal() = default;
    explicit RunLocal(T initial) : initial_(initial), value_(std::move(initial)) {}

    RunLocal& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void Reset() override { value_ = initial_; }

    T initial_{};
    T value_{};
};

// A value of one launch that several features read, write and listen to. Only for static storage.
template <class T> class SharedVariable final : RunState {
public:
    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value == value_)
            return;
        value_ = std::move(value);
        OnChanged.Raise(value_);
    }

    Event<T> OnChanged;

private:
    void Reset() override { value_ = T{}; }

    T value_{};
};
