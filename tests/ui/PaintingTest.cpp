#include "support/GameTest.h"

#include <QImage>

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

} // namespace
