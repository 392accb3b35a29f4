/*
 * Fills in what is particular to brewing while the timed station runs the job and calls the
 * protected overrides. QML starts a brew and asks for the speed-up; other code can follow the two
 * static events or ask whether a brew is in progress.
 */
#pragma once

#include "engine/Single.h"
#include "items/stations/TimedStation.h"

// The brewing stand: turns a fuel and three ingredients into potions. No bonus shortens a brew; a video ends it.
class BrewingMenu : public TimedStation, public Single<BrewingMenu> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString potionTitle MEMBER potionTitle_ NOTIFY changed)
    Q_PROPERTY(QString potionDescription MEMBER potionDescription_ NOTIFY changed)

public:
    Q_INVOKABLE void Brew();
    Q_INVOKABLE void OnSpeedUpButtonClick();
    // Runs each time a brewing slot raises OnBrewingPlaced.
    void CheckPotions() { CheckRecipes(); }
    void OnOpen() override;
    bool BrewingInProgress() const { return IsWorking(); }

    static inline Event<> OnBrewingCompleted;
    static inline Event<> OnBrewingOpened;

protected:
    void Awake() override;
    void Start() override;
    void OnRecipeChanged() override;
    void OnInputReturned(const Item& item, int amount) override;

    QString FormatTime(double seconds) const override { return FormatMinutesSeconds(seconds); }
    SavedJob LoadJob() const override;
    void SaveJob(const SavedJob& job) override;
    SavedOutput LoadOutput() const override;
    void SaveOutput(const SavedOutput& output) override;
    void OnJobEnded(const Recipe& recipe) override;
    void OnCollected(const ItemSO& kind, Collected how) override;

private:
    void OnAdsDidFinish();

    // Both texts are empty while no recipe with a product is shown.
    QString potionTitle_;
    QString potionDescription_;
};
