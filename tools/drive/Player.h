#pragma once

#include "drive/FrameStats.h"
#include "drive/HeadlessScreen.h"
#include "engine/DateTime.h"
#include "engine/Run.h"

#include <QElapsedTimer>

#include <stdexcept>

// Something a player was asked to do and could not.
struct PlayerError : std::runtime_error {
    explicit PlayerError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct PlayerOptions {
    LaunchOptions launch;
    quint32 seed = 1;
    DateTime now = *DateTime::Parse("2026-01-01T12:00:00Z");
    QSize size{405, 880};
    // Draw every frame, and not only for a screenshot.
    bool draw = false;
    // Keep the ledger, so that stats tell what the worst frame's time went to.
    bool ledger = false;
    // In seconds.
    double frameLength = 1.0 / 60;
};

// Plays the real game without a window, on a virtual clock, by touch. `drive` and the tests both use it. Objects are
// named by `objectName`, or by a path of names such as "ChestPopup/CloseButton". Anything that cannot be done throws
// PlayerError.
class Player : public QObject {
public:
    explicit Player(PlayerOptions options);
    ~Player() override;

    // What the next launch is started with.
    LaunchOptions& Launch() { return options_.launch; }

    // A seed for dice other than the game's: a new one each time, and the same ones in every run of a script.
    quint32 NextSeed() { return ++options_.seed; }

    // Launches the game, which then shows its loader.
    void Start();
    // Launches with an empty stage.
    void StartBare();
    void Quit();
    void Kill();
    bool IsRunning() const { return run_ != nullptr; }

    void Frame();
    // Under valgrind's callgrind, counts the instructions of each frame from here on, and writes them frame by frame.
    void CountInstructions(bool counting);
    void Wait(double seconds);
    // Wall-clock time in the background, or with the game closed. It may be negative.
    void Away(double seconds);
    void Until(const QString& name);
    // Runs frames until the condition holds; false if it does not within the limit.
    bool WaitFor(const std::function<bool()>& condition, double limit = 60);

    // The showing object of that name: `Find` gives none if there is none, `Object` throws.
    QQuickItem* Find(const QString& name);
    QQuickItem* Object(const QString& name);
    bool Sees(const QString& name) { return Find(name) != nullptr; }
    QStringList Controls();
    QString Text(const QString& name);

    // These scroll the object into view if they have to. Whatever lies on top of it gets the touch.
    void Tap(const QString& name);
    void Hold(const QString& name, double seconds);
    void Drag(const QString& from, const QString& to);
    QPointF Reach(QQuickItem* object);

    // The finger, in window coordinates. Each step takes a frame.
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release();
    void TapAt(QPointF point);
    void DragBetween(QPointF from, QPointF to);

    // The preferences store, also while the game is closed.
    std::optional<QString> Get(const QString& key);
    void Set(const QString& key, const QString& value);

    // The analytics events since the last call, each as its line of JSON.
    QStringList Events() { return std::exchange(events_, {}); }
    // The warnings of Qt and QML since the last call. Each is a fault of ours.
    QStringList TakeWarnings();

    void Shot(const QString& file);
    // The cost of the frames since the last call, as a JSON object.
    QString TakeStats() { return std::exchange(stats_, {}).ToJson(); }

private:
    // Times a frame from its start, the touch that began it included.
    class Stopwatch {
    public:
        // Counting, it has callgrind count from here.
        explicit Stopwatch(bool counting = false);
        // The cost since the last lap, or the start.
        FrameStats::Cost Lap();

    private:
        QElapsedTimer wall_;
        double workedAtStart_;
        FrameStats::Cost lapped_;
    };

    Run& Running();
    void EndRun();
    QQuickItem* Root();
    void TouchForAFrame(QEventPoint::State state, QPointF point);
    void FinishFrame(Stopwatch stopwatch);

    PlayerOptions options_;
    HeadlessScreen screen_;
    std::unique_ptr<Run> run_;
    std::optional<QPointF> finger_;
    QStringList events_;
    FrameStats stats_;
    bool counting_ = false;
};
