/*
 * Runs a Qt Quick window without a display: touches enter through Qt's window system interface,
 * animations move by a stepped clock, and the scene is painted in software onto an image. The
 * environment is prepared before the application object exists; after that the caller sends
 * touches, advances time and draws as it likes. The animation clock is shared by the whole
 * process, and touches take their timestamps from it, so both keep the same time.
 */
#include "drive/HeadlessScreen.h"

#include "engine/Ledger.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QPointingDevice>
#include <QQuickRenderTarget>
#include <QVariantAnimation>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Qt's animation time, which lasts for the process.
class SteppedAnimations : public QAnimationDriver {
public:
    static SteppedAnimations& Instance() {
        static auto* const instance = new SteppedAnimations;
        return *instance;
    }

    void Step(double seconds) {
        // The fraction is kept between steps: three steps of 16.6 ms read 16, 33 and 49, where
        // whole steps would fall behind. The sum must grow before advance(), which reads
        // elapsed().
        milliseconds_ += seconds * 1000;
        advance();
    }

    qint64 elapsed() const override { return static_cast<qint64>(milliseconds_); }

private:
    // It is never deleted: uninstalling it while the application goes down would start Qt's own timer.
    SteppedAnimations() {
        install();
        // With nothing running but pauses and timers, Qt would leave this driver for a real timer.
        keepAwake_.setStartValue(0);
        keepAwake_.setEndValue(0);
        keepAwake_.setLoopCount(-1);
        keepAwake_.start();
        // Qt registers a started animation through a queued call, which is delivered here so that
        // it is running before the first step.
        QCoreApplication::sendPostedEvents();
    }

    QVariantAnimation keepAwake_;
    double milliseconds_ = 0;
};

const QPointingDevice* TouchDevice() {
    // Registered once, at the first touch. Its parent is the application object, which must exist
    // by then.
    static const QPointingDevice* const device = [] {
        auto* screen = new QPointingDevice("finger", 1, QInputDevice::DeviceType::TouchScreen,
                                           QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1,
                                           0, QString(), QPointingDeviceUniqueId(), QCoreApplication::instance());
        QWindowSystemInterface::registerInputDevice(screen);
        return screen;
    }();
    return device;
}

} // namespace

void HeadlessScreen::PrepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Moves of the finger are delivered one by one, not merged until the next frame.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("LC_ALL", "C.UTF-8");
    // A fixed seed gives QHash the same order in each run, so that runs can be repeated.
    QHashSeed::setDeterministicGlobalSeed();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

HeadlessScreen::HeadlessScreen(QSize size) : window_(&control_), image_(size, QImage::Format_RGB32) {
    SteppedAnimations::Instance();
    window_.setColor(Qt::black);
    window_.setGeometry(QRect(QPoint(), size));
    window_.contentItem()->setSize(size);
    window_.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image_));
}

void HeadlessScreen::Advance(double seconds) {
    {
        const Ledger::Entry entry("posted events");
        QCoreApplication::sendPostedEvents();
    }
    {
        const Ledger::Entry entry("animations");
        SteppedAnimations::Instance().Step(seconds);
    }
    {
        const Ledger::Entry entry("deleting later");
        // Plain sendPostedEvents() leaves deleteLater() waiting when no event loop runs, so these
        // events are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Ledger::Entry entry("layout");
    control_.polishItems();
}

void HeadlessScreen::Touch(QEventPoint::State state, QPointF position) {
    QWindowSystemInterface::TouchPoint point;
    point.id = 1;
    point.state = state;
    point.area = QRectF(position, QSizeF());
    point.pressure = state == QEventPoint::Released ? 0 : 1;
    const auto timestamp = static_cast<ulong>(SteppedAnimations::Instance().elapsed() + 1);
    // Delivery is synchronous, so the items have handled the touch when this returns and its
    // effects fall into the caller's frame.
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(&window_, timestamp,
                                                                                          TouchDevice(), {point});
}

// Lays out again what changed since Advance, copies the items into the scene graph and paints that
// copy, in the order that QQuickRenderControl needs. The image returned is the screen's own, and
// the next drawing paints over it.
const QImage& HeadlessScreen::Draw() {
    {
        const Ledger::Entry entry("drawing: layout");
        control_.polishItems();
    }
    {
        const Ledger::Entry entry("drawing: sync");
        control_.sync();
    }
    {
        const Ledger::Entry entry("drawing: render");
        control_.render();
    }
    return image_;
}
