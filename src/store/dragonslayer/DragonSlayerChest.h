#pragma once

#include "engine/Behaviour.h"

// The sale popup's own music, for which the quarry's makes way. It lives outside the popup, since the quarry's music
// is still fading back in when the popup is gone.
class DragonSlayerChest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnOpen();
    void OnClose();

private:
    Routine FadeOut();
    Routine FadeIn();

    RoutineHandle fade_;
};
