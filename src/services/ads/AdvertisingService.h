#pragma once

#include "engine/Event.h"
#include "services/Reply.h"
#include "services/ads/AdKind.h"

// Loads and shows advertisements, one of each kind at a time. Showing one uses it up.
class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    virtual void Initialize(Reply<> reply) = 0;
    virtual void ShowIntegrationChecker() = 0;
    virtual void Load(AdKind kind, const QString& unitId) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;

    Event<AdKind> OnLoaded;
    Event<AdKind> OnLoadFailed;
    Event<AdKind> OnDisplayed;
    Event<AdKind> OnDisplayFailed;
    Event<AdKind> OnClicked;
    // A video that was watched to its end pays just before it is hidden.
    Event<> OnRewardReceived;
    Event<AdKind> OnHidden;
};
