/*
 * Mirrors the two audio switches into properties that QML can bind to. Opening the options asks
 * each switch for its current state, a click asks it to change, and both paths publish the result
 * through the same Show methods, so flag, picture and caption stay together.
 */
#include "core/options/OptionsController.h"

#include "engine/Localization.h"

void OptionsController::OnEnable() {
    ShowSound(sfxButton->UpdateState());
    ShowMusic(musicButton->UpdateState());
    trackPopup->OpenPopup();
}

void OptionsController::OnSoundClick() {
    ShowSound(sfxButton->ChangeState());
    menuClickSfx->Play();
}

void OptionsController::OnMusicClick() {
    ShowMusic(musicButton->ChangeState());
    menuClickSfx->Play();
}

// The state brings the picture and the text key, but the flag is read from the switch class
// itself, so call this only after the switch has been updated.
void OptionsController::ShowSound(const AudioSwitch::State& state) {
    Publish(soundOn_, SfxButton::IsOn());
    Publish(soundImage_, state.image);
    Publish(soundText_, Localization::Translate(state.localizationKey));
}

void OptionsController::ShowMusic(const AudioSwitch::State& state) {
    Publish(musicOn_, MusicButton::IsOn());
    Publish(musicImage_, state.image);
    Publish(musicText_, Localization::Translate(state.localizationKey));
}
