#pragma once

#include "engine/AudioSource.h"

// A sound effect: `clip`, or one of `clips` at random, at a pitch between two bounds. It plays when enabled unless
// `playOnEnable` is cleared. Only a sound that must be stopped or replaced needs a `source`, whose clip is then its
// own.
class PlaySfx : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(QStringList clips MEMBER clips)
    Q_PROPERTY(AudioSource* source MEMBER source)
    Q_PROPERTY(float minPitch MEMBER minPitch)
    Q_PROPERTY(float maxPitch MEMBER maxPitch)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)

public:
    // Overlaps whatever is playing. Silent while sound effects are off.
    Q_INVOKABLE void Play();
    // Does not ask the switch: the mix decides whether it is heard when its time comes.
    Q_INVOKABLE void PlayDelayed(double delay);
    Q_INVOKABLE void Stop();

    QString clip;
    QStringList clips;
    AudioSource* source = nullptr;
    float minPitch = 1;
    float maxPitch = 1;
    bool playOnEnable = true;

protected:
    void OnEnable() override;

private:
    QString DrawClip() const;
    float DrawPitch() const;
    Routine StartSource(double delay);
};

// Plays the source of another object, found by its name.
class AudioPlay : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sourceName MEMBER sourceName)

public:
    Q_INVOKABLE void Play();

    QString sourceName;

protected:
    void Start() override;

private:
    QPointer<AudioSource> audioSource_;
};
