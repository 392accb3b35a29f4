/*
 * Keeps the sound-effects and music switches in the preferences and makes the matching mix channel
 * follow them. A press goes through ChangeState, which flips the stored value, reports it and lets
 * UpdateState mute or unmute the channel. The static setters write the preference alone, so the
 * mix follows them only at the next UpdateState, which Start and UnPause also run.
 */
#include "core/settings/AudioSwitches.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "engine/SavedDocument.h"

namespace {

constexpr StoredSwitch kSfx{"Sfx"};
constexpr StoredSwitch kMusic{"Music"};
// Its value is not read here; initialising it is what declares both keys as ints.
const bool kDeclared = SavedDocuments::DeclareValue<int>(kSfx.key) && SavedDocuments::DeclareValue<int>(kMusic.key);

} // namespace

AudioSwitch::State AudioSwitch::UpdateState() {
    const bool on = kind_.stored.IsOn();
    Audio::SetMuted(kind_.channel, !on);
    return on ? kind_.on : kind_.off;
}

AudioSwitch::State AudioSwitch::ChangeState() {
    const bool on = !kind_.stored.IsOn();
    kind_.stored.Set(on);
    AnalyticsInitializer::SendEvent(kind_.changeEvent, {{"state", on ? "on" : "off"}});
    // Reads the switch back from the store, so it must follow Set, or the channel and the returned
    // icon would show the old position.
    return UpdateState();
}

void AudioSwitch::Pause() {
    // The stored value stays as it was, so UnPause leaves a channel muted if the player has turned
    // it off.
    Audio::SetMuted(kind_.channel, true);
}

SfxButton::SfxButton()
    : AudioSwitch({.stored = kSfx,
                   .changeEvent = AnalyticsEventKeys::SettingsSoundChange,
                   .channel = Audio::Channel::Effects,
                   .on = {"icons/sound_on", "Options.SoundOn"},
                   .off = {"icons/sound_off", "Options.SoundOff"}}) {}

bool SfxButton::IsOn() {
    return kSfx.IsOn();
}

void SfxButton::SetOn(bool on) {
    kSfx.Set(on);
}

MusicButton::MusicButton()
    : AudioSwitch({.stored = kMusic,
                   .changeEvent = AnalyticsEventKeys::SettingsMusicChange,
                   .channel = Audio::Channel::Music,
                   .on = {"icons/music_on", "Options.MusicOn"},
                   .off = {"icons/music_off", "Options.MusicOff"}}) {}

bool MusicButton::IsOn() {
    return kMusic.IsOn();
}

void MusicButton::SetOn(bool on) {
    kMusic.Set(on);
}
