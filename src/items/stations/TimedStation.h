#pragma once

#include "items/stations/Station.h"

// A station whose work takes real time: the furnace and the brewing stand. A job goes on while the popup is closed and
// while the game is, so the station lives outside its popup. The inputs stay locked in their slots until the job ends.
class TimedStation : public Station {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool working MEMBER working_ NOTIFY changed)
    Q_PROPERTY(bool startable READ CanStart NOTIFY changed)
    Q_PROPERTY(bool improved MEMBER improved_ NOTIFY changed)
    Q_PROPERTY(bool alert MEMBER alert_ NOTIFY changed)
    Q_PROPERTY(QString timeLeft MEMBER timeLeft_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY changed)

public:
    void CheckRecipes() override;
    void ClearGrid() override;
    // These two follow the popup.
    virtual void OnOpen();
    virtual void OnClose();
    void ActivateSlots(bool active);
    // Takes over from the saved timer whether a job is running.
    void UpdateButtons();
    // Puts the saved output back into the result slot.
    void RestoreOutput();

    bool IsWorking() const override { return working_; }
    // Whether the inputs match a recipe and no job runs: the start button asks this, and so does the start.
    bool CanStart() const { return !working_ && currentRecipe != nullptr; }

protected:
    struct SavedJob {
        QString recipeName;
        DateTime end;
    };
    struct SavedOutput {
        QString name;
        int count = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override { UpdateTimer(); }

    // False if there is nothing to start.
    bool StartJob();
    // Ends a running job with the next look at the timer.
    void FinishEarly();
    void UpdateTimer();
    void OnImprovementActivation();
    // Makes the saved output what the result slot holds.
    void RecordOutput();

    // The length of a job before any bonus.
    double PlainSeconds() const;
    virtual double JobSeconds() const { return PlainSeconds(); }
    virtual QString FormatTime(double seconds) const = 0;
    virtual SavedJob LoadJob() const = 0;
    virtual void SaveJob(const SavedJob& job) = 0;
    virtual SavedOutput LoadOutput() const = 0;
    virtual void SaveOutput(const SavedOutput& output) = 0;
    virtual void OnJobEnded(const Recipe& recipe) = 0;

    // How the whole output came to leave the result slot.
    enum class Collected { ByHand, ByCheck, ByClearing };
    virtual void OnCollected(const ItemSO& kind, Collected how) = 0;

    // Added to the output of the running job.
    int extraAmount = 0;

private:
    void Collect(Collected how);
    void Match();
    void SetWorking(bool working);
    void EndJob();
    void Persist();

    DateTime endTime_;
    QString timeLeft_;
    double progress_ = 0;
    bool working_ = false;
    bool improved_ = false;
    bool alert_ = false;
};
