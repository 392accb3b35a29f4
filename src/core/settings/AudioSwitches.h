#pragma once

#include "core/settings/StoredSwitch.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"

// The player's switch for one channel of the mix. It lives in the preferences store alone, so any number of these
// components agree.
class AudioSwitch : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // How the options show a position of the switch.
    struct State {
        QString image;
        QString localizationKey;
    };

    // Makes the mix follow the switch.
    State UpdateState();
    State ChangeState();

    // Silences a channel that is on for a while, leaving the switch as it is.
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void UnPause() { UpdateState(); }

protected:
    struct Kind {
        StoredSwitch stored;
        const char* changeEvent;
        Audio::Channel channel;
        State on;
        State off;
    };

    explicit AudioSwitch(Kind kind) : kind_(std::move(kind)) {}

    void Start() override { UpdateState(); }

private:
    Kind kind_;
};

class SfxButton : public AudioSwitch {
    Q_OBJECT
    QML_ELEMENT

public:
    SfxButton();

    static bool IsOn();
    static void SetOn(bool on);
};

class MusicButton : public AudioSwitch {
    Q_OBJECT
    QML_ELEMENT

public:
    MusicButton();

    static bool IsOn();
    static void SetOn(bool on);
};
