/*
 * Drives a single mixer voice, made by the first Play that finds a file and kept until
 * destruction. Volume, pitch and mute reach the mixer through Adjust, which Play, both setters and
 * a change of the mute switches call.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"

AudioSource::~AudioSource() {
    if (voice_)
        Mixer::Instance()->DestroyVoice(voice_);
}

void AudioSource::Awake() {
    Audio::OnMuteChanged.Add(this, &AudioSource::Adjust);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::Play() {
    const QString file = Audio::NextVariant(clip);
    if (file.isEmpty())
        return;
    if (!voice_)
        voice_ = Mixer::Instance()->CreateVoice();
    started_ = true;
    paused_ = false;
    // Settings made before the voice existed went out with handle 0, so a new voice gets them
    // here, before it sounds.
    Adjust();
    Mixer::Instance()->Play(voice_, file, loop);
}

void AudioSource::Stop() {
    started_ = false;
    Mixer::Instance()->Stop(voice_);
}

void AudioSource::Pause() {
    paused_ = true;
    Mixer::Instance()->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    Mixer::Instance()->SetPaused(voice_, false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    Adjust();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    Adjust();
}

void AudioSource::Adjust() {
    const bool muted = Audio::IsMuted(music ? Audio::Channel::Music : Audio::Channel::Effects);
    // Muting leaves `volume_` alone, so unmuting restores it.
    Mixer::Instance()->Adjust(voice_, muted ? 0 : volume_, pitch_);
}
