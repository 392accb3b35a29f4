#include "support/GameTest.h"
#include "ui/Studio.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <malloc.h>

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

} // namespace
