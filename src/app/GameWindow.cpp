#include "app/GameWindow.h"

#include "app/Launch.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr QSize kPhone(540, 1170);
constexpr QSize kSmallest(270, 480);
constexpr double kShareOfScreen = 0.92;
// Sixty frames a second: a faster display gets one on every other refresh.
constexpr double kShortestFrame = 0.75 / 60;
constexpr double kNanosecond = 1e-9;

} // namespace

GameWindow::GameWindow(const LaunchOptions& options) {
    setTitle("Delvewick");
    setColor(QColor(0x1E, 0x22, 0x35));
    setMinimumSize(kSmallest);
    resize(kPhone.scaled(kPhone.boundedTo(screen()->availableSize() * kShareOfScreen), Qt::KeepAspectRatio));

    try {
        run_ = CreateRun(*this, options);
        StartGame(*run_);
    } catch (const ProfileError& error) {
        refusal_ = error;
        elsewhere_ = std::make_unique<QTemporaryDir>();
        LaunchOptions refused = options;
        refused.profile = elsewhere_->path();
        run_ = CreateRun(*this, refused);
        ShowRefusal(*run_, error);
    }

    connect(this, &QWindow::windowStateChanged, this, &GameWindow::FollowBackground);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::FollowBackground);
    connect(&pulse_, &QVariantAnimation::valueChanged, this, &GameWindow::Frame);
    sinceFrame_.start();
    pulse_.setStartValue(0.0);
    pulse_.setEndValue(1.0);
    pulse_.setLoopCount(-1);
    pulse_.start();
}

GameWindow::~GameWindow() {
    pulse_.stop();
    disconnect(qGuiApp, nullptr, this, nullptr);
    disconnect(this, &QWindow::windowStateChanged, this, nullptr);
    run_->Quit();
}

void GameWindow::Frame() {
    const double seconds = static_cast<double>(sinceFrame_.nsecsElapsed()) * kNanosecond;
    if (seconds < kShortestFrame)
        return;
    sinceFrame_.restart();
    run_->Frame(seconds);
    if (run_->IsQuitRequested())
        QGuiApplication::quit();
}

void GameWindow::FollowBackground() {
    // On a desktop a window that only lost the focus is still being watched, so it plays on.
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool away = windowStates().testFlag(Qt::WindowMinimized) || state == Qt::ApplicationSuspended ||
                      state == Qt::ApplicationHidden;
    if (away == run_->IsPaused())
        return;
    // Accounts for the time up to now: as play when leaving, as time away when coming back.
    Frame();
    run_->SetPaused(away);
    pulse_.setPaused(away);
}
