/*
 * Sends touches into a small scene and checks which buttons answer, also when popups, scrolling,
 * panning or a trip to the background interfere. The handlers add to counters on the root item, so
 * a test reads one total instead of watching each button. Tap is a whole touch, while Press,
 * MoveTo and Release split it so that something can change under the finger.
 */
#include "engine/Button.h"
#include "engine/Popups.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class InputTest : public GameTest {
protected:
    // Claim lies below Open, so the two never overlap. Far starts outside the 600 high view and
    // needs scrolling, and Near fills the view at the start, so the scrolling finger lands on it.
    // Near adds 100 to tell a stray press from a wanted one.
    void SetUp() override {
        scene = Make(R"(Item {
            id: scene
            property int clicks
            property int releases
            anchors.fill: parent
            Button {
                objectName: "Open"; width: 300; height: 300
                onClicked: { scene.clicks++; popup.Show() }
                onReleased: scene.releases++
            }
            Popup {
                id: popup; objectName: "Window"
                Button { objectName: "Claim"; y: 600; width: 300; height: 300; onClicked: { scene.clicks++; popup.Hide() } }
            }
            Flickable {
                y: 1000; width: 1080; height: 600; contentHeight: 3000; clip: true
                Button { objectName: "Far"; y: 2600; width: 300; height: 300; onClicked: scene.clicks++ }
                Button { objectName: "Near"; width: 1080; height: 600; onClicked: scene.clicks += 100 }
            }
        })");
        button = qobject_cast<Button*>(player.Object("Open"));
    }

    int Clicks() const { return scene->property("clicks").toInt(); }

    QQuickItem* scene = nullptr;
    Button* button = nullptr;
};

// Each flag is switched off while the other is on, so neither can stand in for the other.
TEST_F(InputTest, APressNeedsBothFlags) {
    button->SetInteractable(false);
    player.Tap("Open");
    button->SetInteractable(true);
    button->setEnabled(false);
    player.Tap("Open");
    EXPECT_EQ(Clicks(), 0);

    button->setEnabled(true);
    player.Tap("Open");
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(InputTest, APressRunsToItsEndWithTheHandlersItBeganWith) {
    QStringList calls;
    // Runs before the onClick handlers and upsets everything they rely on: it hides the button,
    // clears the list and adds a new handler. The press must still call "attached", which it began
    // with, and not "late".
    QObject::connect(button, &Button::clicked, button, [&] {
        calls.append("permanent");
        button->setVisible(false);
        button->onClick.Clear();
        button->onClick.Add(button, [&] { calls.append("late"); });
    });
    button->onClick.Add(button, [&] { calls.append("attached"); });
    player.Tap("Open");
    EXPECT_THAT(calls, ElementsAre("permanent", "attached"));
}

TEST_F(InputTest, APopupCoversTheSceneAndPaysOnlyOnceWhileClosing) {
    player.Tap("Open");
    EXPECT_THAT(player.Controls(), ElementsAre("Claim"));
    // The open popup covers this button, so the count stays at 1.
    player.Tap("Open");
    EXPECT_EQ(Clicks(), 1);

    player.Tap("Window/Claim");
    // The first tap on Claim starts the closing and the second finds it under way, so the total is
    // 2 and not 3.
    player.Tap("Window/Claim");
    EXPECT_EQ(Clicks(), 2);
    // While closing, a popup is still visible but no longer the last one shown.
    EXPECT_TRUE(Popups::IsVisible("Window"));
    EXPECT_EQ(Popups::LastShown(), nullptr);
    player.Wait(0.2);
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_EQ(Popups::Get("NoSuchPopup"), nullptr);
}

TEST_F(InputTest, AClosingPopupLetsTheNextTouchThrough) {
    player.Tap("Open");
    player.Tap("Window/Claim");
    ASSERT_TRUE(Popups::IsVisible("Window"));
    EXPECT_THAT(player.Controls(), testing::Contains("Open"));
    player.Tap("Open");
    // Open, Claim and Open again make 3. The last tap reopens the popup in the middle of its
    // closing.
    EXPECT_EQ(Clicks(), 3);
    EXPECT_TRUE(Popups::Get("Window")->IsOpen());

    // Once gone, it is whole again for whoever holds or frees its buttons, such as a walkthrough.
    QQuickItem* claim = player.Object("Window/Claim");
    Popups::Get("Window")->Hide();
    EXPECT_FALSE(claim->isEnabled());
    player.Wait(0.2);
    EXPECT_TRUE(claim->isEnabled());
}

// As on the village's map, which pans from under its buildings: a building's button that goes from under the finger
// leaves the map free to pan from bare ground.
TEST_F(InputTest, AButtonThatVanishesUnderTheFingerLeavesItsPanningParentFree) {
    Make(R"(MouseArea {
        y: 1200; width: 1080; height: 700
        drag { target: finger; axis: Drag.XAxis; filterChildren: true }
        Item { id: finger; objectName: "Finger" }
        Button { objectName: "Harvest"; width: 300; height: 300 }
    })");
    QQuickItem* harvest = player.Object("Harvest");
    const QPointF spot = player.Reach(harvest);
    player.Press(spot);
    // One pixel is too little to begin a pan, so the button still holds the touch when it
    // vanishes.
    player.MoveTo(spot + QPointF(-1, 0));
    harvest->setVisible(false);
    player.Release();

    QQuickItem* finger = player.Object("Finger");
    const QPointF bare = spot + QPointF(200, 0);
    // The offset adds up: x must be below -100 after the first swipe and below -200 after the
    // second.
    for (int swipe = 1; swipe <= 2; ++swipe) {
        player.DragBetween(bare, bare - QPointF(100, 0));
        EXPECT_LT(finger->x(), -100 * swipe) << "swipe " << swipe;
    }
}

TEST_F(InputTest, FastTapsAllCount) {
    // Connected after the handler in the QML, so it runs after popup.Show() and clears the way for
    // the next tap. No time passes between taps, so none may be lost as half of a double click.
    QObject::connect(button, &Button::clicked, button, [] { Popups::Get("Window")->HideAtOnce(); });
    for (int tap = 0; tap < 6; ++tap)
        player.Tap("Open");
    EXPECT_EQ(Clicks(), 6);
}

TEST_F(InputTest, TheSecondOfTwoQuickTouchesKeepsItsDrag) {
    // Made last, this area lies over the whole scene and takes both touches. The second starts
    // where the first ended, and its release must arrive even after a drag of 100.
    QQuickItem* cover = Make(R"(MouseArea {
        property int drops
        anchors.fill: parent
        onReleased: drops++
    })");
    const QPointF spot = player.Reach(button);
    player.TapAt(spot);
    player.DragBetween(spot, spot + QPointF(100, 0));
    EXPECT_EQ(cover->property("drops").toInt(), 2);
}

TEST_F(InputTest, ScrollingOverAButtonDoesNotPressIt) {
    player.Tap("Far");
    // Had the scrolling pressed Near, the total would be 101.
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfAHeldButton) {
    player.Press(player.Reach(button));
    player.Away(5);
    // Checked before the finger lifts, so this release comes from leaving for the background. The
    // real one below must not turn into a click.
    EXPECT_EQ(scene->property("releases"), 1);
    player.Release();
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(InputTest, QmlAnimationsFollowTheVirtualClock) {
    QQuickItem* item = Make(R"(Item {
        id: item
        SequentialAnimation on x { PauseAnimation { duration: 1000 } NumberAnimation { to: 100; duration: 1000 } }
    })");
    player.Wait(1.5);
    // After 1.5 s the pause of 1 s is over and half of the linear second has run, hence 50.
    EXPECT_NEAR(item->x(), 50, 5);
}

} // namespace
