/*
 * Declares the furnace on top of the timed station, which runs the job and calls the overrides for
 * its length, time format, storage and end. The interface calls the two invokable methods, and
 * other code can follow the two events.
 */
#pragma once

#include "engine/AudioSource.h"
#include "engine/Single.h"
#include "items/stations/TimedStation.h"

// The furnace: melts an ore with its fuel. The melting bonus shortens the job; a video ends it and adds one item.
class MeltingMenuGrid : public TimedStation, public Single<MeltingMenuGrid> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* workFurnanceSfx MEMBER workFurnanceSfx_)

public:
    Q_INVOKABLE void Melt();
    // Has an effect only while a job is at work.
    Q_INVOKABLE void OnSpeeUpButtonClick();
    void OnOpen() override;
    void OnClose() override;
    bool MeltingInProgress() const { return IsWorking(); }

    static inline Event<> OnMeltingCompleted;
    static inline Event<> OnFunaceOpened;

protected:
    void Awake() override;
    void Start() override;

    double JobSeconds() const override;
    QString FormatTime(double seconds) const override { return FormatHoursMinutesSeconds(seconds); }
    // Job and output are stored apart, since an output can still lie in the result slot when its
    // job is over.
    SavedJob LoadJob() const override;
    void SaveJob(const SavedJob& job) override;
    SavedOutput LoadOutput() const override;
    void SaveOutput(const SavedOutput& output) override;
    void OnJobEnded(const Recipe& recipe) override;
    void OnCollected(const ItemSO& kind, Collected how) override;

private:
    void OnAdsDidFinish();

    // Has to be set from QML before Start or OnOpen runs, as they use it directly.
    AudioSource* workFurnanceSfx_ = nullptr;
};
