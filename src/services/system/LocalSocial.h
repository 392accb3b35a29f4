#pragma once

#include "engine/Single.h"
#include "services/system/SocialService.h"

#include <optional>

// A social kit with no network behind it. It covers the game only when told to.
class LocalSocial : public Lazy<LocalSocial>, public SocialService {
public:
    bool IsInitialized() const override { return gameShown_.has_value(); }
    void Initialize(Reply<> done, Reply<bool> gameShown) override;
    void ActivateApp() override;
    bool SetAdvertiserTrackingEnabled(bool enabled) override;

    void CoverGame(bool covered) const;

private:
    std::optional<Reply<bool>> gameShown_;
};
