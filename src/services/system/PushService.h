#pragma once

#include "engine/Event.h"

// Messages sent to this copy of the game from outside.
class PushService {
public:
    virtual ~PushService() = default;

    // A registration token follows.
    virtual void Register() = 0;

    Event<const QString&> OnTokenReceived;
    // Carries the sender.
    Event<const QString&> OnMessageReceived;
};
