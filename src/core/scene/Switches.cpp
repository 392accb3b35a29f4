/*
 * Ties events, game time and the removal of effects to components being enabled and disabled.
 */
#include "core/scene/Switches.h"

#include "engine/Clock.h"
#include "engine/Scene.h"

namespace {

constexpr double kEffectCheckPeriod = 0.5;

bool IsPlaying(QQuickItem* effect) {
    // A missing property reads as false, so the search goes on through plain items to the effects
    // inside them.
    return effect->property("playing").toBool() || std::ranges::any_of(Scene::Children(effect), IsPlaying);
}

} // namespace

void SwitchEventsBehaviour::OnEnable() {
    Q_EMIT switchedOn();
    onSwitchedOn.Raise();
}

void SwitchEventsBehaviour::OnDisable() {
    if (Object()->isVisible())
        return;
    Q_EMIT switchedOff();
    onSwitchedOff.Raise();
}

void Pause::OnEnable() {
    Clock::SetTimeScale(0);
}

void Pause::OnDisable() {
    Clock::SetTimeScale(1);
}

Routine AutoDestructVFX::CheckIfAlive() {
    // An object without the property is left alone.
    if (!Object()->property("playing").isValid())
        co_return;
    do {
        // Waiting before the first check gives the effect time to start.
        co_await Seconds(kEffectCheckPeriod);
    } while (IsPlaying(Object()));

    if (OnlyDeactivate) {
        Object()->setVisible(false);
    } else {
        Scene::Destroy(Object());
    }
}
