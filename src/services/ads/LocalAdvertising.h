#pragma once

#include "engine/Routine.h"
#include "engine/Single.h"
#include "services/ads/AdvertisingService.h"

// Shows a full-screen card of our own in place of an advertisement. A video's card pays when it is closed after its
// countdown; closed sooner, it pays nothing.
class LocalAdvertising : public Lazy<LocalAdvertising>, public AdvertisingService {
public:
    static constexpr int kSeconds = 3;

    void Initialize(Reply<> reply) override;
    void ShowIntegrationChecker() override;
    void Load(AdKind kind, const QString& unitId) override;
    bool IsReady(AdKind kind) const override { return !showing_ && loaded_.contains(kind); }
    void Show(AdKind kind) override;

    // The card, for its view.
    std::optional<AdKind> Showing() const { return showing_; }
    int SecondsLeft() const { return secondsLeft_; }
    void Click();
    void Close();
    Event<> OnCardChanged;

    // For tests. While loads fail, what was already loaded is gone too.
    void SetLoadsFail(bool fail);
    void SetDisplaysFail(bool fail) { displaysFail_ = fail; }

private:
    void CountDownFrom(int seconds);

    QList<AdKind> loaded_;
    std::optional<AdKind> showing_;
    RoutineHandle countdown_;
    int secondsLeft_ = 0;
    bool loadsFail_ = false;
    bool displaysFail_ = false;
};
