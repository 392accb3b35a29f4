#include "support/GameTest.h"
#include "ui/Studio.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <malloc.h>
#include <thread>

namespace {

class PaintingTest : public GameTest {
protected:
    QImage Shot() {
        const QString file = profile.filePath("shot.png");
        player.Shot(file);
        return QImage(file);
    }
};

// The village's map takes far longer to paint than a frame will wait.
TEST_F(PaintingTest, AShotShowsWhatWasChangedWhileHiddenOrPreloaded) {
    QQuickItem* tile = Make(R"(import Delvewick.Ui
        Picture { width: 1080; height: 1260; sprite: "village/map_9" })");
    const QImage wanted = Shot();
    player.Quit();

    for (const bool preload : {false, true}) {
        tile = Make(R"(import Delvewick.Ui
            Picture { width: 1080; height: 1260; sprite: "village/map_0" })");
        EXPECT_NE(Shot(), wanted);
        tile->setProperty("preload", preload);
        tile->setVisible(false);
        tile->setProperty("sprite", "village/map_9");
        EXPECT_EQ(Shot().pixelColor(100, 100), Qt::black);
        tile->setVisible(true);
        EXPECT_EQ(Shot(), wanted);
        player.Quit();
    }
}

// The cache counts the pixels of what it keeps, so a painting must hold nothing else: not the buffers of its outlines.
TEST_F(PaintingTest, AKeptPaintingHoldsLittleMoreThanItsPixels) {
    Make("import QtQuick\nItem {}");
    QPainterPath zigzag;
    for (int step = 0; step < 20000; ++step)
        zigzag.lineTo(step % 2, step * 0.005);
    const auto inUse = [] { return static_cast<qsizetype>(mallinfo2().uordblks); };

    constexpr int kPaintings = 20;
    constexpr QSize kPixels(64, 64);
    const qsizetype before = inUse();
    QList<QImage> kept;
    for (int index = 0; index < kPaintings; ++index) {
        const Studio::Painting painting = Studio::Instance()->Paint(
            {.likeness = QString("zigzag %1").arg(index),
             .area = {0, 0, 100, 100},
             .pixels = kPixels,
             .brush = [zigzag](QPainter& painter) { painter.strokePath(zigzag, QPen(Qt::red, 3)); }});
        kept.append(painting.get());
    }
    const qsizetype pixels = kPaintings * kPixels.width() * kPixels.height() * qsizetype(sizeof(QRgb));
    EXPECT_LT(inUse() - before, 2 * pixels + (256 << 10));
    EXPECT_GT(kept.first().pixelColor(0, 32).alpha(), 0);
}

// A frame whose touch and rules took most of a sixtieth of a second is drawn at once, with the pictures that are ready,
// and those that are not show in a later one. A quick frame still waits a little for what it ordered.
TEST_F(PaintingTest, AFrameWaitsForPicturesOnlyWhileItHasTimeToSpare) {
    using namespace std::chrono_literals;
    QQuickWindow* window = Make("import QtQuick\nItem {}")->window();
    std::promise<void> finish;
    const std::shared_future<void> finished = finish.get_future().share();
    const Studio::Painting held = Studio::Instance()->Paint(
        {.likeness = "held", .area = {0, 0, 10, 10}, .pixels = {8, 8}, .brush = [finished](QPainter&) {
             finished.wait();
         }});
    // The scene's first frame, which waits for everything.
    Q_EMIT window->beforeSynchronizing();

    struct Case {
        std::chrono::milliseconds rules;
        bool waits;
    };
    for (const Case& frame : {Case{0ms, true}, Case{8ms, false}}) {
        player.Frame();
        std::this_thread::sleep_for(frame.rules);
        // The frame is drawn now; the pictures are waited for while its nodes are made.
        Q_EMIT window->beforeSynchronizing();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Studio::Instance()->IsReadyInTime(held));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(waited > 1500us, frame.waits) << frame.rules.count() << " ms of rules";
    }
    finish.set_value();
    held.wait();
}

} // namespace
