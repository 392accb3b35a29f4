/*
 * Declares the bridge between the audio switches and the options view. QML hands in the switches,
 * the click sound and the popup tracker, calls the click methods, and reads back six published
 * values. Being enabled refreshes those values and opens the tracking; being disabled closes it.
 */
#pragma once

#include "core/analytics/TrackPopup.h"
#include "core/settings/AudioSwitches.h"
#include "core/settings/PlaySfx.h"

// The sound and music switches of the options.
class OptionsController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SfxButton* sfxButton MEMBER sfxButton)
    Q_PROPERTY(MusicButton* musicButton MEMBER musicButton)
    Q_PROPERTY(PlaySfx* menuClickSfx MEMBER menuClickSfx)
    Q_PROPERTY(TrackPopup* trackPopup MEMBER trackPopup)
    Q_PROPERTY(bool soundOn MEMBER soundOn_ NOTIFY changed)
    Q_PROPERTY(QString soundImage MEMBER soundImage_ NOTIFY changed)
    Q_PROPERTY(QString soundText MEMBER soundText_ NOTIFY changed)
    Q_PROPERTY(bool musicOn MEMBER musicOn_ NOTIFY changed)
    Q_PROPERTY(QString musicImage MEMBER musicImage_ NOTIFY changed)
    Q_PROPERTY(QString musicText MEMBER musicText_ NOTIFY changed)

public:
    // The click comes after the change, so switching the sound off is silent.
    Q_INVOKABLE void OnSoundClick();
    Q_INVOKABLE void OnMusicClick();

    // Set from QML and used directly. Both switches and the tracker must be there before the first
    // OnEnable, the click sound before the first click.
    SfxButton* sfxButton = nullptr;
    MusicButton* musicButton = nullptr;
    PlaySfx* menuClickSfx = nullptr;
    TrackPopup* trackPopup = nullptr;

protected:
    void OnEnable() override;
    // Pairs with the OpenPopup call in OnEnable, so each time the options are shown is tracked as
    // one opening and one closing.
    void OnDisable() override { trackPopup->ClosePopup(); }

private:
    void ShowSound(const AudioSwitch::State& state);
    void ShowMusic(const AudioSwitch::State& state);

    // What QML sees before the first OnEnable: both switches on, with no picture or text yet. The
    // real states replace these as soon as the component is enabled.
    bool soundOn_ = true;
    QString soundImage_;
    QString soundText_;
    bool musicOn_ = true;
    QString musicImage_;
    QString musicText_;
};
