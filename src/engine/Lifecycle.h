#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

// Calls the behaviours: wakes new ones, runs each frame's phases and carries out deferred destruction.
class Lifecycle : public Lazy<Lifecycle> {
public:
    void Enlist(Behaviour* behaviour);
    void NoteEnabled(Behaviour* behaviour);

    // Wakes and enables the behaviours that QML has made since the last call.
    void WakeNew();
    void RunFrame();

    void Destroy(QQuickItem* object);
    bool IsDestroyed(const QQuickItem* object) const;

    void Pause(bool paused);
    void Quit();
    // After this no behaviour is called again: tearing a tree down makes its items report themselves visible.
    void Halt();

private:
    using Behaviours = std::vector<QPointer<Behaviour>>;

    void StartNew();
    void RunFixedSteps();
    void DeleteDestroyed();
    template <class Call> void ForEachActive(Call call);

    Behaviours sleeping_;
    Behaviours awake_;
    Behaviours starting_;
    Behaviours updating_;
    std::vector<QPointer<QQuickItem>> destroyed_;
    double fixedTime_ = 0;
};
