#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

// A multicast notification. Handlers run in the order added, over a snapshot: one added during a raise waits for the
// next, one removed during it still runs. Every handler has an owner and is forgotten when the owner is deleted, so a
// class-wide `static inline Event` starts each launch empty.
template <class... Args> class Event {
public:
    // The handler takes the event's arguments, or none.
    template <class Owner, class Handler> void Add(Owner* owner, Handler handler) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.owner.isNull(); });
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            entries_.push_back({owner, IdentityOf(handler), Adapt(handler, owner)});
        } else {
            entries_.push_back({owner, {}, Adapt(std::move(handler))});
        }
    }

    // Removes the latest subscription of this method, if there is one.
    template <class Method> void Remove(const QObject* owner, Method method) {
        const Identity identity = IdentityOf(method);
        const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
            return entry.owner == owner && entry.identity == identity;
        });
        if (found != entries_.rend())
            entries_.erase(std::next(found).base());
    }

    void Remove(const QObject* owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { entries_.clear(); }
    bool HasListeners() const {
        return std::ranges::any_of(entries_, [](const Entry& entry) { return !entry.owner.isNull(); });
    }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (entry.owner)
                entry.call(args...);
        }
    }

private:
    using Identity = std::array<char, sizeof(void (QObject::*)())>;

    struct Entry {
        QPointer<const QObject> owner;
        Identity identity;
        std::function<void(Args...)> call;
    };

    template <class Method> static Identity IdentityOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), &method, sizeof method);
        return identity;
    }

    template <class Handler, class... Bound> static auto Adapt(Handler handler, Bound... bound) {
        return [handler = std::move(handler), bound...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Handler&, Bound..., Args...>) {
                std::invoke(handler, bound..., args...);
            } else {
                std::invoke(handler, bound...);
            }
        };
    }

    std::vector<Entry> entries_;
};
