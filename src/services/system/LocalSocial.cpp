/*
 * Imitates a social kit whose stored `gameShown` callback is also the mark of being initialised.
 */
#include "services/system/LocalSocial.h"

#include "engine/Log.h"
#include "services/Later.h"

void LocalSocial::Initialize(Reply<> done, Reply<bool> gameShown) {
    Later([this, done, gameShown] {
        // Stored first, so that `done` already finds the service initialised.
        gameShown_ = gameShown;
        done();
    });
}

void LocalSocial::ActivateApp() {
    Log::Info("The social service counted a launch");
}

bool LocalSocial::SetAdvertiserTrackingEnabled(bool enabled) {
    if (!IsInitialized())
        throw std::runtime_error("The social service is not initialised");
    return enabled;
}

// The callback hears whether the game shows, hence the negation; before initialisation nobody is
// told.
void LocalSocial::CoverGame(bool covered) const {
    if (gameShown_)
        (*gameShown_)(!covered);
}
