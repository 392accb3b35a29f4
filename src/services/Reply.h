#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// Where a service sends the answer to one request: `{this, [this](Answer answer) { ... }}`. It is dropped if its owner
// has gone by then.
template <class... Args> class Reply {
public:
    Reply(const QObject* owner, std::function<void(Args...)> handler) : owner_(owner), handler_(std::move(handler)) {}

    void operator()(Args... args) const {
        if (owner_)
            handler_(args...);
    }

private:
    QPointer<const QObject> owner_;
    std::function<void(Args...)> handler_;
};
