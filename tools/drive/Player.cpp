#include "drive/Player.h"

#include "app/Launch.h"
#include "drive/Sight.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Ledger.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "services/analytics/EventJournal.h"
#include "ui/Studio.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <valgrind/callgrind.h>

namespace {

constexpr int kDragSteps = 8;
// Held still this long before lifting, a drag leaves a list where it is instead of flinging it.
constexpr double kDragRest = 0.15;
constexpr int kMostScrolls = 60;

QStringList warnings;

// The time that this thread has spent working. Waits for the painters and time taken by other programs are left out,
// so that it reads much the same on a busy machine.
double WorkedMilliseconds() {
    timespec worked{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
    return static_cast<double>(worked.tv_sec) * 1e3 + static_cast<double>(worked.tv_nsec) / 1e6;
}

} // namespace

Player::Stopwatch::Stopwatch(bool counting) : workedAtStart_(WorkedMilliseconds()) {
    if (counting)
        CALLGRIND_ZERO_STATS;
    wall_.start();
    // What was done between frames is no frame's.
    std::ignore = Ledger::TakeFrame();
}

FrameStats::Cost Player::Stopwatch::Lap() {
    const double wallMs = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
    const double workedMs = WorkedMilliseconds() - workedAtStart_;
    const FrameStats::Cost lap{.ms = wallMs - lapped_.ms, .workedMs = workedMs - lapped_.workedMs};
    lapped_ = {.ms = wallMs, .workedMs = workedMs};
    return lap;
}

namespace {

// The script engine's collector reports each of its sweeps when asked to, in lines such as "Marked object in 812 us.",
// under two categories that begin so.
constexpr QLatin1StringView kCollectorCategories("qt.qml.gc.");

void NoteCollection(const QString& message) {
    static const QRegularExpression took(R"(^(Marked|Sweeped) object in (\d+) us)");
    if (const QRegularExpressionMatch match = took.match(message); match.hasMatch()) {
        Ledger::Note(match.captured(1) == "Marked" ? "the script engine's collector, marking"
                                                   : "the script engine's collector, sweeping",
                     match.captured(2).toDouble() / 1e3);
    }
}

void KeepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && QLatin1StringView(context.category).startsWith(kCollectorCategories))
        return NoteCollection(message);
    // The system's own complaints, such as a missing runtime folder, say nothing about the game.
    if (message.startsWith("QStandardPaths:"))
        return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

} // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)), screen_(options_.size) {
    options_.launch.headless = true;
    qInstallMessageHandler(KeepWarning);
    Random::Seed(options_.seed);
    Clock::SetVirtual(options_.now);
    EventJournal::OnLine.Add(this, [this](const QString& line) { events_.append(line); });
    if (options_.ledger) {
        Ledger::TurnOn();
        QLoggingCategory::setFilterRules(kCollectorCategories + "*.debug=true");
    }
}

Player::~Player() {
    if (run_)
        EndRun();
}

Run& Player::Running() {
    if (!run_)
        throw PlayerError("the game is not running");
    return *run_;
}

QQuickItem* Player::Root() {
    return &Running().GetStage();
}

void Player::StartBare() {
    if (run_)
        throw PlayerError("the game is already running");
    run_ = CreateRun(screen_.Window(), options_.launch);
    run_->GetStage().ShowEmptyScene();
}

void Player::Start() {
    StartBare();
    StartGame(*run_);
    Frame();
}

void Player::Quit() {
    Running().Quit();
    Kill();
}

void Player::Kill() {
    Running();
    EndRun();
}

void Player::EndRun() {
    run_.reset();
    if (const auto finger = std::exchange(finger_, {}))
        screen_.Touch(QEventPoint::Released, *finger);
}

void Player::Frame() {
    FinishFrame(Stopwatch(counting_));
}

// What a touch sets off counts towards the cost of its frame.
void Player::TouchForAFrame(QEventPoint::State state, QPointF point) {
    Stopwatch stopwatch(counting_);
    {
        const Ledger::Entry entry("the touch");
        screen_.Touch(state, point);
    }
    FinishFrame(stopwatch);
}

// Each frame starts from nought, so that what drive does between frames is no frame's.
void Player::CountInstructions(bool counting) {
    if (std::exchange(counting_, counting) == counting)
        return;
    if (counting) {
        CALLGRIND_START_INSTRUMENTATION;
    } else {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
}

void Player::FinishFrame(Stopwatch stopwatch) {
    const QPointer<QQuickItem> scene = Running().GetStage().CurrentScene();
    {
        const Ledger::Entry entry("the rest of the frame");
        run_->Frame(options_.frameLength);
        screen_.Advance(options_.frameLength);
    }
    const FrameStats::Cost logic = stopwatch.Lap();
    if (options_.draw)
        screen_.Draw();
    const FrameStats::Cost draw = stopwatch.Lap();
    const std::vector<Ledger::Line> spent = Ledger::TakeFrame();
    if (counting_) {
        CALLGRIND_DUMP_STATS_AT(qPrintable(Format("frame {0}", Clock::Frame())));
    }

    if (scene != run_->GetStage().CurrentScene()) {
        stats_.AddSceneLoad(logic.ms + draw.ms);
    } else {
        stats_.AddFrame(logic, options_.draw ? std::optional(draw) : std::nullopt, spent);
    }
    if (run_->IsQuitRequested())
        Quit();
}

void Player::Wait(double seconds) {
    Running();
    for (qint64 frames = std::llround(seconds / options_.frameLength); frames > 0 && run_; --frames)
        Frame();
}

void Player::Away(double seconds) {
    if (run_)
        run_->SetPaused(true);
    const DateTime back = Clock::UtcNow().AddSeconds(seconds);
    if (run_)
        run_->Frame(std::max(seconds, 0.0));
    Clock::SetVirtual(back);
    if (run_) {
        run_->SetPaused(false);
        Frame();
    }
}

bool Player::WaitFor(const std::function<bool()>& condition, double limit) {
    for (double waited = 0; !condition(); waited += options_.frameLength) {
        if (waited >= limit)
            return false;
        Frame();
    }
    return true;
}

void Player::Until(const QString& name) {
    if (!WaitFor([&] { return Sees(name); }))
        throw PlayerError(Format("{0} did not show within a minute", name));
}

QQuickItem* Player::Find(const QString& name) {
    return Sight::Find(Root(), name);
}

QQuickItem* Player::Object(const QString& name) {
    QQuickItem* object = Find(name);
    if (!object)
        throw PlayerError(Format("{0} is not showing; the controls are: {1}", name, Controls().join(", ")));
    return object;
}

QStringList Player::Controls() {
    QStringList names;
    for (const QQuickItem* control : Sight::Controls(Root()))
        names.append(control->objectName());
    return names;
}

QString Player::Text(const QString& name) {
    return Sight::TextIn(Object(name));
}

QPointF Player::Reach(QQuickItem* object) {
    const QPointer<QQuickItem> target = object;
    const QString name = object->objectName();
    for (int scrolls = 0; target && scrolls < kMostScrolls; ++scrolls) {
        const QQuickItem* scroller = Sight::ScrollerHiding(target);
        if (!scroller)
            return Sight::Centre(target);
        const QRectF view = scroller->mapRectToScene(QRectF(QPointF(), scroller->size()));
        const QPointF wanted = view.center() - Sight::Centre(target);
        const bool sideways = std::abs(wanted.x()) / view.width() > std::abs(wanted.y()) / view.height();
        const QPointF half = sideways
                                 ? QPointF(std::clamp(wanted.x() / view.width(), -0.7, 0.7) * view.width() / 2, 0)
                                 : QPointF(0, std::clamp(wanted.y() / view.height(), -0.7, 0.7) * view.height() / 2);
        DragBetween(view.center() - half, view.center() + half);
        WaitFor([moving = QPointer(scroller)] { return !moving || !moving->property("moving").toBool(); }, 2);
    }
    throw PlayerError(Format("{0} cannot be scrolled into view", name));
}

void Player::Tap(const QString& name) {
    TapAt(Reach(Object(name)));
}

void Player::Hold(const QString& name, double seconds) {
    Press(Reach(Object(name)));
    Wait(seconds);
    Release();
}

void Player::Drag(const QString& from, const QString& to) {
    const QPointF start = Reach(Object(from));
    DragBetween(start, Sight::Centre(Object(to)));
}

void Player::Press(QPointF point) {
    Running();
    Release();
    finger_ = point;
    TouchForAFrame(QEventPoint::Pressed, point);
}

void Player::MoveTo(QPointF point) {
    if (!finger_)
        return;
    finger_ = point;
    TouchForAFrame(QEventPoint::Updated, point);
}

void Player::Release() {
    if (const auto finger = std::exchange(finger_, {}))
        TouchForAFrame(QEventPoint::Released, *finger);
}

void Player::TapAt(QPointF point) {
    Press(point);
    Release();
}

void Player::DragBetween(QPointF from, QPointF to) {
    Press(from);
    for (int step = 1; step <= kDragSteps; ++step)
        MoveTo(from + (to - from) * step / kDragSteps);
    if (run_)
        Wait(kDragRest);
    Release();
}

std::optional<QString> Player::Get(const QString& key) {
    QVariantMap stored;
    if (run_) {
        const Preferences& store = Preferences::Current();
        return store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt;
    }
    PreferencesFile(Preferences::FileIn(options_.launch.profile)).Read(stored);
    return stored.contains(key) ? std::optional(stored[key].toString()) : std::nullopt;
}

// A document made by hand is written whole, as the game would write what it reads in it, so that it is not taken for
// one that has lost members at the next launch. One that cannot be read is written as it is.
void Player::Set(const QString& key, const QString& value) {
    if (run_) {
        Preferences& store = Preferences::Current();
        return store.SetString(key, store.Completed(key, value).value_or(value));
    }
    QDir().mkpath(options_.launch.profile);
    PreferencesFile file(Preferences::FileIn(options_.launch.profile));
    QVariantMap stored;
    file.Read(stored);
    if (!file.Write({{key, Preferences::Completed(key, value, stored).value_or(value)}}, false))
        throw PlayerError(file.LastError());
}

QStringList Player::TakeWarnings() {
    return std::exchange(warnings, {});
}

void Player::Shot(const QString& file) {
    Running();
    // The first drawing orders the pictures, and the second shows them.
    screen_.Draw();
    Studio::Instance()->Finish();
    // Drawing renews only what has changed since the last drawing or grab, and the game can take screenshots too.
    screen_.Draw();
    if (!screen_.Window().grabWindow().save(file, "PNG"))
        throw PlayerError(Format("cannot write {0}", file));
}
