#pragma once

#include "engine/AudioSource.h"

// Cross-fades between the field's music and the village's. It belongs on an object that both screens leave showing.
class SwitchMusic : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* mainAudioSource MEMBER mainAudioSource)
    Q_PROPERTY(AudioSource* villageAudioSource MEMBER villageAudioSource)

public:
    Q_INVOKABLE void GoToVillage() { CrossFade(mainAudioSource, villageAudioSource); }
    Q_INVOKABLE void GoToMain() { CrossFade(villageAudioSource, mainAudioSource); }

    AudioSource* mainAudioSource = nullptr;
    AudioSource* villageAudioSource = nullptr;

private:
    void CrossFade(AudioSource* from, AudioSource* to);
};
