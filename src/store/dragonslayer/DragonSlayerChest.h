#pragma once

#include "engine/AudioSource.h"

// The sale popup's own music, for which the quarry's makes way. It lives outside the popup, since the quarry's music
// is still fading back in when the popup is gone.
class DragonSlayerChest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* mainAudioSource MEMBER mainAudioSource REQUIRED)
    Q_PROPERTY(AudioSource* windowAudioSource MEMBER windowAudioSource REQUIRED)

public:
    void OnOpen();
    void OnClose();

    AudioSource* mainAudioSource = nullptr;
    AudioSource* windowAudioSource = nullptr;

private:
    Routine FadeOut();
    Routine FadeIn();

    RoutineHandle fade_;
};
