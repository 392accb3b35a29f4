/*
 * Checks the small scene components one by one. Apart from the singleton test, each test declares
 * a piece of QML, drives it through method calls or the player's input and clock, and reads the
 * visible result. Declare stores the root of that QML in object, which Showing and the later
 * checks read, so they describe the latest declaration.
 */
#include "core/input/InputController.h"
#include "core/pools/UITextObjectPool.h"
#include "core/scene/CounterActivator.h"
#include "core/scene/EnableChildren.h"
#include "core/scene/Singleton.h"
#include "core/scene/Switches.h"
#include "core/scene/TransformHelpers.h"
#include "core/tabs/TabGroup.h"
#include "core/widgets/ImageFader.h"
#include "engine/Stage.h"
#include "support/GameTest.h"

namespace {

class WidgetsTest : public GameTest {
protected:
    template <class T> T* Declare(const QString& qml) {
        object = Make("import Delvewick.Ui\nimport Delvewick.Core\n" + qml);
        return Scene::FindFirst<T>(object);
    }

    // One character for each child of the object: X if it is showing.
    QString Showing() const {
        // Only visual children get a mark: the EnableChildren component beside three Items adds
        // none, so the result has three characters.
        QString marks;
        for (const QQuickItem* child : Scene::Children(object))
            marks += child->isVisible() ? u'X' : u'-';
        return marks;
    }

    QQuickItem* object = nullptr;
};

TEST_F(WidgetsTest, ATabRemembersItsPlaceUnlessItIsPressed) {
    auto* group = Declare<TabGroup>(R"(Stack {
        width: 1080
        TabStrip {
            objectsToSwap: [first, second]
            StripTab { objectName: "A"; scrollbar: first.bar }
            StripTab { objectName: "B"; tab.alert: true }
        }
        ScrollView { id: first; objectName: "First"; Item { width: 10; height: 3000 } }
        Item { id: second; objectName: "Second" }
    })");
    player.Frame();
    EXPECT_FALSE(player.Sees("Second"));
    ScrollBar* bar = group->TabButtons()[0]->scrollbar;
    bar->SetValue(0.5);

    player.Tap("B");
    EXPECT_FALSE(player.Sees("First"));
    EXPECT_FALSE(group->selectedTab->alert);
    // The bar is moved away while tab A is closed, so the 0.5 found later can only come from what
    // the tab remembered.
    bar->SetValue(0);

    group->TabButtons()[0]->SetEnabled(false);
    player.Tap("A");
    EXPECT_TRUE(player.Sees("Second"));
    // Selecting by index works on a disabled tab, where a tap does nothing, and brings back the
    // remembered place. The tap further down puts the bar at 1 instead.
    group->OnTabSelected(0);
    EXPECT_NEAR(bar->Value(), 0.5, 0.01);

    group->TabButtons()[0]->SetEnabled(true);
    player.Tap("A");
    EXPECT_EQ(bar->Value(), 1);
}

TEST_F(WidgetsTest, APoolRunsDryAndRefills) {
    auto* pool =
        Declare<UITextObjectPool>("Item { UITextObjectPool { amountToPool: 2; objectToPool: FloatingText {} } }");
    // An object counts as taken only while it is visible, so each must be shown before the next
    // request. With two in the pool the third request gives null, and hiding one makes it
    // available again.
    UITextEffect* first = pool->GetPooledObject();
    first->Initialize("-12", Qt::red, 50);
    first->Object()->setVisible(true);
    pool->GetPooledObject()->Object()->setVisible(true);
    player.Wait(0.2);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    first->Object()->setVisible(false);
    EXPECT_EQ(pool->GetPooledObject(), first);
}

TEST_F(WidgetsTest, ChildrenAreShownInTurn) {
    auto* children = Declare<EnableChildren>("Item { EnableChildren {} Item {} Item {} Item {} }");
    // Nothing is selected yet, so stepping back wraps to the last child, and stepping on from
    // there wraps to the first.
    children->SelectPrev();
    EXPECT_EQ(Showing(), "--X");
    children->SelectNext();
    EXPECT_EQ(Showing(), "X--");

    children->StartEnablingIterative(1);
    // The checks fall at 0.5, 1.5 and 2.5 seconds, midway between the one-second steps, so a small
    // delay cannot change the result. The first step is taken without waiting a full second.
    for (const char* expected : {"-X-", "--X", "X--"}) {
        player.Wait(0.5);
        EXPECT_EQ(Showing(), expected);
        player.Wait(0.5);
    }

    children->DisableAll();
    children->StartEnablingAll(1);
    player.Wait(2.5);
    EXPECT_EQ(Showing(), QString(3, u'X'));
    EXPECT_TRUE(Logged("enableInCircle complete enabling at 3"));

    // Disabling leaves the third child showing after the same 2.5 seconds that were enough to
    // enable all three.
    children->StartDisablingAll(1);
    player.Wait(2.5);
    EXPECT_EQ(Showing(), "--X");
}

TEST_F(WidgetsTest, ACountEqualToItsThresholdIsGreater) {
    auto* counter = Declare<CounterActivator>(R"(Item {
        id: root
        CounterActivator {
            count: 2
            countEvents: CountEvent { value: 3; onGreater: root.objectName += "G"; onLess: root.objectName += "L" }
        }
    })");
    // The starting count of 2 is below 3 and reports L without any call. AddOne brings it to 3,
    // which already counts as greater and appends G.
    player.Wait(0.1);
    counter->AddOne();
    player.Wait(0.1);
    EXPECT_EQ(object->objectName(), "LG");
}

TEST_F(WidgetsTest, OnlyHidingTheObjectCountsAsSwitchingOff) {
    auto* relay = Declare<SwitchEventsBehaviour>("Item { SwitchEventsBehaviour {} }");
    int offs = 0;
    relay->onSwitchedOff.Add(&player, [&] { ++offs; });
    relay->SetEnabled(false);
    relay->SetEnabled(true);
    EXPECT_EQ(offs, 0);
    relay->Deactivate();
    EXPECT_EQ(offs, 1);
}

TEST_F(WidgetsTest, AFinishedEffectTakesItselfAway) {
    Declare<AutoDestructVFX>("Burst { AutoDestructVFX {} Component.onCompleted: play() }");
    // A QPointer turns null when its object is destroyed, so the effect can be checked after its
    // end without touching freed memory. It must go between 0.9 and 1.1 seconds.
    const QPointer<QQuickItem> effect = object;
    player.Wait(0.9);
    EXPECT_TRUE(effect);
    player.Wait(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(WidgetsTest, AFadedImageComesBackWhenHidden) {
    Declare<ImageFader>("Item { opacity: 0.8; ImageFader {} }")->Fade();
    player.Wait(2);
    EXPECT_LT(object->opacity(), 0.001);
    // The opacity returns to the declared 0.8, not to 1.
    object->setVisible(false);
    EXPECT_EQ(object->opacity(), 0.8);
}

TEST_F(WidgetsTest, ScalingAroundAPivotLeavesThePivotInPlace) {
    // The pivot is the item's own top left corner, so x and y stay at 100 while the sides grow
    // from 50 to 150.
    Declare<TransformUtility>("Item { x: 100; y: 100; width: 50; height: 50; TransformUtility {} }")
        ->ScaleAround({100, 100}, 3);
    EXPECT_EQ(Scene::RectIn(object, object->parentItem()), QRectF(100, 100, 150, 150));
}

TEST_F(WidgetsTest, GesturesBecomeSteps) {
    Declare<PointerInputController>("Item { anchors.fill: parent; PointerInputController {} }");
    QString steps;
    InputController::Left.Add(object, [&] { steps += u'L'; });
    InputController::Right.Add(object, [&] { steps += u'R'; });
    InputController::Down.Add(object, [&] { steps += u'D'; });
    // A sideways move of exactly 20 still counts as D; 21 is enough for R, and -21 for L.
    for (const double distance : {20, 21, -21, 80}) {
        player.Press({200, 400});
        player.MoveTo({200 + distance, 400});
        player.Release();
    }
    EXPECT_EQ(steps, "DRLR");
}

class Lantern : public Singleton<Lantern> {};

TEST_F(WidgetsTest, ASingletonIsMadeOnceOutlivesItsSceneAndIsNotMadeWhileQuitting) {
    player.StartBare();
    const QPointer<Lantern> lantern = Lantern::Instance();
    ::Run::Current().GetStage().ShowEmptyScene();
    player.Frame();
    ASSERT_TRUE(lantern);
    EXPECT_EQ(Lantern::Instance(), lantern);
    ::Run::Current().Quit();
    // While quitting, Instance gives null instead of making a new object, so code that runs during
    // shutdown must check for it.
    EXPECT_EQ(Lantern::Instance(), nullptr);
}

} // namespace
