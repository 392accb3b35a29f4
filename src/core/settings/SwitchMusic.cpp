/*
 * Cross-fades two music sources with a pair of routines, one lowering and then pausing the old
 * source while the other raises the new one. Both step by the frame's length, so the fade takes
 * the same time at any frame rate.
 */
#include "core/settings/SwitchMusic.h"

#include "core/settings/AudioSwitches.h"
#include "engine/Clock.h"

namespace {

constexpr double kFadeOutTime = 0.5;
constexpr double kFadeInTime = 1;
constexpr float kInaudible = 0.1F;
constexpr float kAsGoodAsFull = 0.95F;

Routine FadeOut(AudioSource* source) {
    while (source->Volume() > 0) {
        // A frame of 0.1 s takes off 0.1 / 0.5 = 0.2, so full volume is gone in five such frames.
        const auto volume = static_cast<float>(source->Volume() - Clock::DeltaTime() / kFadeOutTime);
        source->SetVolume(volume < kInaudible ? 0 : volume);
        co_await NextFrame();
    }
    source->Pause();
    // Comes after the pause, so that the jump back to full volume is not heard.
    source->SetVolume(1);
}

Routine FadeIn(AudioSource* source) {
    source->SetVolume(0);
    source->UnPause();
    if (!source->IsPlaying())
        source->Play();
    while (source->Volume() < 1) {
        const auto volume = static_cast<float>(source->Volume() + Clock::DeltaTime() / kFadeInTime);
        source->SetVolume(volume > kAsGoodAsFull ? 1 : volume);
        co_await NextFrame();
    }
}

} // namespace

void SwitchMusic::CrossFade(AudioSource* from, AudioSource* to) {
    if (!MusicButton::IsOn())
        return;
    // Ends a fade still under way, or two routines would pull one source's volume in opposite
    // directions.
    StopAllRoutines();
    StartRoutine(FadeOut(from));
    StartRoutine(FadeIn(to));
}
