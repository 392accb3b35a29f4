/*
 * Plays sound effects with a clip and pitch drawn afresh each time, and can start a source found
 * by name. Play hands the clip straight to the mix, while PlayDelayed with a source loads that
 * source and starts it from a routine, so that Stop can cancel the wait as well as the sound.
 */
#include "core/settings/PlaySfx.h"

#include "core/settings/AudioSwitches.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Scene.h"

void PlaySfx::OnEnable() {
    if (playOnEnable)
        Play();
}

void PlaySfx::Play() {
    if (!IsEnabled() || !SfxButton::IsOn())
        return;
    const QString drawn = DrawClip();
    Audio::Play(drawn, source ? source->Volume() : 1, DrawPitch());
}

void PlaySfx::PlayDelayed(double delay) {
    const QString drawn = DrawClip();
    if (!source)
        return Audio::Play(drawn, 1, DrawPitch(), delay);
    // Cancels an earlier start that is still waiting, which would otherwise play the new clip at
    // the old time.
    Stop();
    source->clip = drawn;
    source->SetPitch(DrawPitch());
    StartRoutine(StartSource(delay));
}

void PlaySfx::Stop() {
    StopAllRoutines();
    if (source)
        source->Stop();
}

QString PlaySfx::DrawClip() const {
    if (!clips.isEmpty())
        return Random::Pick(clips);
    // With a source and no `clips`, the component's own `clip` is ignored.
    return source ? source->clip : clip;
}

float PlaySfx::DrawPitch() const {
    return minPitch == maxPitch ? minPitch : Random::Real(minPitch, maxPitch);
}

Routine PlaySfx::StartSource(double delay) {
    co_await RealSeconds(delay);
    source->Play();
}

void AudioPlay::Start() {
    audioSource_ = Scene::Component<AudioSource>(Scene::Find(sourceName));
}

void AudioPlay::Play() {
    if (audioSource_)
        audioSource_->Play();
}
