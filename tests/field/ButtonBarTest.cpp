/*
 * Drives a bar of seven buttons, four of them at full size, with its arrows and reads the result
 * from the scale and position of the buttons. Each slide takes time, so the tests either wait it
 * out or press on purpose while it runs.
 */
#include "engine/Scene.h"
#include "field/buttonbar/ButtonsScrollController.h"
#include "support/GameTest.h"

namespace {

class ButtonBarTest : public GameTest {
protected:
    void SetUp() override { MakeBar(); }

    // Kept apart from SetUp because the Arabic test relaunches the game and needs new bar and
    // strip pointers.
    void MakeBar() {
        bar = Make(R"(import Delvewick.Field
            ButtonBar {
                width: 1080; height: 200
                Item {} Item {} Item {} Item {} Item {} Item {} Item {}
            })");
        player.Frame();
        strip = Scene::Find(bar, "ButtonStrip");
    }

    ButtonsScrollController& Scroller() { return *Scene::Component<ButtonsScrollController>(bar); }

    void Slide(const QString& arrow, int times) {
        for (; times > 0; --times) {
            player.Tap(arrow);
            // The wait lets the slide finish; without it the next tap would be ignored.
            player.Wait(1);
        }
    }

    // Full-size buttons as "O", small ones as "o".
    QString Sizes() const {
        QString sizes;
        // Goes by child order, so the first letter is the first button even where the bar runs
        // from right to left.
        for (const QQuickItem* button : Scene::Children(strip))
            sizes += button->scale() == 1 ? "O" : "o";
        return sizes;
    }

    QQuickItem* bar = nullptr;
    QQuickItem* strip = nullptr;
};

TEST_F(ButtonBarTest, ArrowsSlideOneButtonAndBounceAtTheEnds) {
    Slide("LeftArrowButton", 1);
    EXPECT_EQ(Sizes(), "OOOOooo");
    // No wait follows, so the tap inside Slide lands in mid-slide and two presses move the bar one
    // button.
    player.Tap("RightArrowButton");
    Slide("RightArrowButton", 1);
    EXPECT_EQ(Sizes(), "oOOOOoo") << "a press during a slide is ignored";
    // Two steps remain to the end, and the spare presses only bounce.
    Slide("RightArrowButton", 4);
    EXPECT_EQ(Sizes(), "oooOOOO");
    Slide("LeftArrowButton", 3);
    EXPECT_EQ(strip->x(), 0);
}

TEST_F(ButtonBarTest, InArabicTheBarStartsOnTheRightAndTheLeftArrowLeadsOn) {
    player.Quit();
    player.Launch().language = "ar";
    MakeBar();
    // Scene coordinates show where a button really appears, whichever way the strip is laid out.
    const auto left = [&](int button) { return Scene::Children(strip)[button]->mapToScene({}).x(); };
    EXPECT_GT(left(0), left(3));
    EXPECT_GT(left(3), 0);
    Slide("RightArrowButton", 1);
    EXPECT_EQ(Sizes(), "OOOOooo");
    Slide("LeftArrowButton", 5);
    EXPECT_EQ(Sizes(), "oooOOOO");
    EXPECT_GT(left(3), left(6));
    Slide("RightArrowButton", 3);
    EXPECT_EQ(Scroller().Index(), 0);
    EXPECT_DOUBLE_EQ(left(0) - left(1), left(1) - left(2)) << "home again, each button at full size";
}

TEST_F(ButtonBarTest, ResetComesHomeExactlyEvenInMidSlideOrHidden) {
    for (const bool hidden : {false, true}) {
        Slide("RightArrowButton", 2);
        // Leaves a slide unfinished for Reset to interrupt; the second pass also hides the bar.
        player.Tap("RightArrowButton");
        bar->setVisible(!hidden);
        Scroller().Reset();
        player.Wait(0.4);
        bar->setVisible(true);
        EXPECT_EQ(strip->x(), 0);
        EXPECT_EQ(Sizes(), "OOOOooo");
    }
}

} // namespace
