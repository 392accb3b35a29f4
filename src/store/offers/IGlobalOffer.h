#pragma once

#include <QString>

#include <functional>

// An offer that the scheduler can show.
class IGlobalOffer {
public:
    using Callback = std::function<void()>;

    // Switched on by its remote configuration.
    virtual bool IsActive() const = 0;
    // Its own conditions hold now.
    virtual bool IsAvailable() const = 0;
    // Opens it, and runs `callback` once it counts as shown.
    virtual void Show(const QString& id, const Callback& callback, bool force) = 0;

protected:
    // The start level by which the remote configuration switches an offer off.
    static constexpr int kSwitchedOffLevel = 9999;

    ~IGlobalOffer() = default;

    // Whether `count` is a multiple of `frequency`. The only multiple of 0 is 0.
    static bool IsMultiple(qint64 count, qint64 frequency) {
        return frequency == 0 ? count == 0 : count % frequency == 0;
    }
};
