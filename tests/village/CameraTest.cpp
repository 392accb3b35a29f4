/*
 * Swipes over the village map and checks where its camera ends up, what a swipe may open and when
 * the village lets the player in. Most tests visit a building, which places the camera on its
 * rail, then swipe and compare the smoothed position before and after. A swipe to the right raises
 * that position and one to the left lowers it. The tests of entry set the player's progress first
 * and then use the village's button.
 */
#include "VillageTest.h"
#include "core/progress/UserProgress.h"
#include "drive/Sight.h"
#include "engine/Popups.h"
#include "engine/Scene.h"
#include "tutorials/WalkthroughFlags.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingInfo.h"
#include "village/camera/CameraSnapRails.h"
#include "village/camera/SplineSnapping.h"
#include "village/map/VillageMap.h"

#include <QQuickWindow>

class CameraTest : public VillageTest {
protected:
    // From the middle of an object, by this many pixels.
    void Swipe(const QString& from, double distance) { Swipe(player.Reach(player.Object(from)), distance); }

    // The distance is covered in ten equal moves, so 100 pixels go by in tens, and the finger
    // lifts without a rest at the end. That leaves the camera some speed to glide on with.
    void Swipe(QPointF start, double distance) {
        player.Press(start);
        for (int step = 1; step <= 10; ++step)
            player.MoveTo(start + QPointF(distance * step / 10, 0));
        player.Release();
    }

    // The buildings whose pictures show, by name.
    QStringList BuildingsShown() {
        QStringList names;
        for (QQuickItem* picture : Scene::FindAll<QQuickItem>(player.Object("Village"))) {
            if (picture->objectName() != "PlotPicture" || !picture->isVisible())
                continue;
            // The picture's own name is the same for every building, so the nearest ancestor that
            // has a name stands for it. There must be one, as the loop ends nowhere else.
            QQuickItem* named = picture->parentItem();
            while (named->objectName().isEmpty())
                named = named->parentItem();
            names.append(named->objectName());
        }
        return names;
    }
};

TEST_F(CameraTest, ASwipeThatStartsOnABuildingGlidesOnAndOpensNothing) {
    Visit("1st Garden");
    Swipe("GardenButton", 100);
    // Read at the moment of release, so that whatever is gained during the wait below comes from
    // the glide alone.
    const float released = Rail().positionOnSplineSmooth;
    EXPECT_GT(released, 0.8);
    player.Wait(3);
    EXPECT_GT(Rail().positionOnSplineSmooth, released + 0.1);
    EXPECT_FALSE(Popups::AnyVisible());

    Rail().blocked = true;
    // A blocked rail must ignore the swipe entirely, so the position that the rail aims for is
    // compared, and for exact equality.
    const float target = Rail().positionOnSpline;
    Swipe("VillageMap", -100);
    player.Wait(1);
    EXPECT_EQ(Rail().positionOnSpline, target);
}

// Whatever lies under the finger, a building, its harvest or the bare hillside, lets the swipe move the camera.
TEST_F(CameraTest, ASwipeFromAnywhereOnTheMapMovesTheCamera) {
    constexpr double kDistance = 300;
    for (const QString& building : VillageMap::Get().buildings.keys()) {
        for (const double height : {0.2, 0.35, 0.5, 0.65, 0.8}) {
            Visit(building);
            const QQuickItem* village = player.Object("Village");
            const QRectF screen = village->mapRectToScene(village->boundingRect());
            const float before = Rail().positionOnSplineSmooth;
            // Away from the nearer end.
            const double distance =
                before > (Rail().rightSplineEnd + Rail().leftSplineEnd) / 2 ? -kDistance : kDistance;
            // The swipe is centred on the screen: one of 300 starts 150 to the left of the middle
            // and ends 150 to the right, and one of -300 runs the other way.
            Swipe(QPointF(screen.center().x() - distance / 2, screen.top() + screen.height() * height), distance);
            EXPECT_NE(Rail().positionOnSplineSmooth, before) << building.toStdString() << " at " << height;
            if (Popup* window = Popups::LastShown())
                window->HideAtOnce();
        }
    }
}

// The crop ripens under the finger, and its countdown gives way to the harvest: the map must still pan from bare
// ground.
TEST_F(CameraTest, ACountdownThatRipensUnderTheFingerLeavesTheMapFreeToPan) {
    Level("1st Garden LVL 1").SetIsBuilt(true);
    Visit("1st Garden");
    QQuickItem* countdown = player.Object("1st Garden/SpeedUpButton");
    const QPointF spot = player.Reach(countdown);
    player.Press(spot);
    // Time passes with the finger still down, so the countdown that took the press is hidden
    // before the release comes.
    player.Away(300);
    player.Frame();
    ASSERT_FALSE(countdown->isVisible());
    player.Release();

    const QQuickItem* village = player.Object("Village");
    const QRectF screen = village->mapRectToScene(village->boundingRect());
    const QPointF bare(screen.center().x(), screen.top() + screen.height() * 0.2);
    // Makes sure that nothing lies over the map at this spot; otherwise the swipes would prove
    // nothing about bare ground.
    ASSERT_EQ(Sight::ItemUnder(village->window()->contentItem(), bare)->objectName(), "VillageMap");
    // The second swipe shows that the first did not merely clear up after the lost press, and that
    // panning goes on working.
    for (int swipe = 0; swipe < 2; ++swipe) {
        const float before = Rail().positionOnSplineSmooth;
        Swipe(bare, -150);
        EXPECT_LT(Rail().positionOnSplineSmooth, before - 0.05) << "swipe " << swipe;
    }
}

TEST_F(CameraTest, TheRailEndsWhereThePlayerHasNotBeenShownAround) {
    UserProgress::Current()->SetCollectibleVillageTutorialPassed(false);
    Visit("1st Garden");
    Swipe("VillageMap", 200);
    player.Wait(3);
    // Until the player has been shown around, the rail stops at 0.94, and the glide must settle
    // there rather than run past.
    EXPECT_FLOAT_EQ(Rail().positionOnSplineSmooth, 0.94F);
    // The glide past the end need not be pulled back.
    Swipe("VillageMap", -200);
    player.Wait(3);
    EXPECT_LT(Rail().positionOnSplineSmooth, 0.6);
    Visit("Mansion");
    EXPECT_FLOAT_EQ(Rail().positionOnSplineSmooth, 0.4F);

    // The village is left before the flag changes, and the next visit finds the longer rail: the
    // Pedestal's place at 2 lies far beyond the earlier end.
    Press("VillageExitButton");
    UserProgress::Current()->SetCollectibleVillageTutorialPassed(true);
    Visit("Pedestal");
    EXPECT_FLOAT_EQ(Rail().positionOnSplineSmooth, 2);
}

// The map tiles are painted ahead around the hidden village's camera.
TEST_F(CameraTest, TheHiddenVillageLooksWhereItWillOpen) {
    // Taken while the village is still hidden, so a camera that moved upon opening would show up
    // as a difference.
    const QPointF hidden = Rail().Camera();
    player.Tap("VillageButtonImage");
    EXPECT_TRUE(player.Sees("Village"));
    EXPECT_EQ(Rail().Camera(), hidden);
}

// A visit deals the buildings' pictures over its first frames; the next shows those that it made at once.
TEST_F(CameraTest, AVillageEnteredAgainShowsItsBuildingsAtOnce) {
    Press("VillageButtonImage");
    const QStringList shown = BuildingsShown();
    // Keeps the comparison below from passing on two empty lists.
    EXPECT_GT(shown.size(), 4);
    Press("VillageExitButton");
    player.Tap("VillageButtonImage");
    EXPECT_EQ(BuildingsShown(), shown);
}

TEST_F(CameraTest, TheSimpleRailComesToRestOnAPoint) {
    auto* rail = Scene::Component<CameraSnapRails>(Make(R"(
        import Delvewick.Village
        Item { CameraSnapRails { cameraPositions: [Qt.point(0, 0), Qt.point(100, 0), Qt.point(100, 50)] } })"));
    // The drag carries the rail along its points and the snap settles it on one. Index 2, counted
    // from zero, is the last point, (100, 50), which is why the camera's y comes to 50.
    rail->OnDragDelegate(-1620);
    rail->SnapToClosest();
    player.Wait(5);
    EXPECT_EQ(rail->currentCameraN, 2);
    EXPECT_NEAR(rail->Camera().y(), 50, 0.01);
}

TEST_F(CameraTest, TheVillageIsShutUntilItsWalkthroughHasThirtyBricks) {
    UserProgress::Current()->SetVillageTutorialPassed(false);
    VillageTutorialInProgress.SetValue(true);
    // With 12 of the 30 bricks in hand, the notification has to name the 18 that are lacking.
    // Exactly 30 is enough to enter.
    Village().SetBuildingBlocks(12);
    Press("VillageButtonImage");
    EXPECT_TRUE(player.Text("NotificationPopup").contains("18"));
    Popups::LastShown()->HideAtOnce();

    Village().SetBuildingBlocks(30);
    Press("VillageButtonImage");
    EXPECT_TRUE(player.Sees("Village"));
    EXPECT_FALSE(player.Sees("Quarry"));
}

TEST_F(CameraTest, ADebtOfBricksAtTheFootOfAnIntKeepsTheVillageShut) {
    UserProgress::Current()->SetVillageTutorialPassed(false);
    VillageTutorialInProgress.SetValue(true);
    // The shortage would be 30 + 2147483648, more than an int can hold. The number shown must stop
    // at the largest int, 2147483647, and not wrap round to a negative one, which would look like
    // bricks to spare.
    Village().SetBuildingBlocks(std::numeric_limits<int>::min());
    Press("VillageButtonImage");
    EXPECT_FALSE(player.Sees("Village"));
    EXPECT_THAT(player.Text("NotificationPopup").toStdString(), testing::HasSubstr("2147483647"));
}
