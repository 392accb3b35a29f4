#pragma once

#include "engine/Behaviour.h"

// Counts seconds down on game time while it is showing, and catches up by the wall clock after being hidden, in the
// background or closed. It publishes `timeText` and, for a bar whose maximum is `duration`, `elapsed`.
class CountdownTimer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timerId MEMBER Id)
    Q_PROPERTY(bool resetTimer MEMBER ResetTimer)
    Q_PROPERTY(float duration MEMBER duration NOTIFY changed)
    Q_PROPERTY(bool timerIsRunning MEMBER TimerIsRunning NOTIFY changed)
    Q_PROPERTY(QString timeText MEMBER timeText_ NOTIFY changed)
    Q_PROPERTY(float elapsed READ Elapsed NOTIFY ticked)

public:
    static constexpr float kNoCountdown = -1;

    void StartTimer(float timeRemainingSeconds);
    void StopTimer();
    // Takes five hours off a running countdown.
    void ReduceTimer();
    void Reset();
    void OnGameReset() { Reset(); }

    void StoreTimer();
    void RestoreTimer();
    void DisplayTime(float timeToDisplay);

    QString GetFullID() const { return "CountdownTimer_" + Id; }
    bool HasBeenStarted() const { return isStarted_; }
    float Elapsed() const { return duration - TimeRemaining; }

    QString Id;
    // Forgets the stored countdown at every launch.
    bool ResetTimer = false;
    float duration = 0;

    float TimeRemaining = kNoCountdown;
    bool TimerIsRunning = false;
    // Also raised when a countdown resumes.
    Event<> OnTimerStarted;
    // Says that no countdown runs; an idle timer repeats it at every showing.
    Event<> OnTimerFinished;

Q_SIGNALS:
    void ticked();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { StoreTimer(); }
    void OnApplicationPause(bool paused) override;

private:
    QString RemainKey() const { return GetFullID() + "Remain"; }
    QString MomentKey() const { return GetFullID() + "DisabledTime"; }

    bool isStarted_ = false;
    double carried_ = 0;
    QString timeText_ = "00:00:00";
};
