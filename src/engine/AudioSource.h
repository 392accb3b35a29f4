#pragma once

#include "engine/Behaviour.h"
#include "engine/Mixer.h"

// A sound that is held on to: music, or a loop such as a furnace at work. It stops when its object is hidden.
class AudioSource : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(bool music MEMBER music)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)
    Q_PROPERTY(float volume READ Volume WRITE SetVolume)
    Q_PROPERTY(float pitch READ Pitch WRITE SetPitch)

public:
    ~AudioSource() override;

    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void UnPause();
    // From `Play` until it is stopped or paused.
    bool IsPlaying() const { return started_ && !paused_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    QString clip;
    bool loop = false;
    bool music = false;
    bool playOnEnable = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Adjust();

    Mixer::Voice voice_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    bool started_ = false;
    bool paused_ = false;
};
