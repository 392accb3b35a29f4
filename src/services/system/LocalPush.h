#pragma once

#include "engine/Single.h"
#include "services/Later.h"
#include "services/system/PushService.h"

// A push service whose only messages are those handed to `Deliver`.
class LocalPush : public Lazy<LocalPush>, public PushService {
public:
    void Register() override {
        Later([this] { OnTokenReceived.Raise("local"); });
    }

    void Deliver(const QString& sender) {
        Later([this, sender] { OnMessageReceived.Raise(sender); });
    }
};
