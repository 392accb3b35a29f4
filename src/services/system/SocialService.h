#pragma once

#include "services/Reply.h"

#include <stdexcept>

// A social network's kit, which counts launches and may cover the game with screens of its own.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    // `done` comes whether or not it worked; `gameShown` each time the game is covered (false) or uncovered.
    virtual void Initialize(Reply<> done, Reply<bool> gameShown) = 0;
    virtual void ActivateApp() = 0;
    // Answers with the setting now in force. Throws std::runtime_error before the service is initialised.
    virtual bool SetAdvertiserTrackingEnabled(bool enabled) = 0;
};
