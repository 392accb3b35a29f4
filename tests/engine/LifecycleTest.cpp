/*
 * Pins down when the engine calls its behaviours and what becomes of routines, singles and event
 * handlers when objects are hidden or destroyed or the game ends. Each Witness adds its name and
 * the call to one shared list. Build empties that list before it makes a scene, and Calls hands it
 * over and empties it, so a check sees only what happened since the one before. Start and deletion
 * wait for a frame, which is why many checks come in pairs around player.Frame().
 */
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/RunLocal.h"
#include "engine/Scene.h"
#include "engine/Single.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the whole file because QML creates the witnesses, which leaves no constructor to hand
// them a list.
QStringList calls;

// Writes down every call that the engine makes to it.
class Witness : public Behaviour {
public:
    // Counts at once, then about once a second: each round waits for the nested routine, which
    // takes a frame, and then for the second.
    Routine Count() {
        while (true) {
            co_await CountOne();
            co_await Seconds(1);
        }
    }

    int counted = 0;
    // Only counted, since a note for every step would swamp the list.
    int fixedSteps = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const QString& call) { calls.append(objectName() + ' ' + call); }

    Routine CountOne() {
        ++counted;
        co_await NextFrame();
    }
};

class OnlyWitness : public Witness, public Single<OnlyWitness> {};

class LifecycleTest : public GameTest {
protected:
    QQuickItem* Build(const QString& body) {
        // A static local, so the type is registered once per process however many tests build
        // scenes. Registration returns -1 on failure.
        static const int kRegistered = qmlRegisterType<Witness>("Witnesses", 1, 0, "Witness");
        EXPECT_GE(kRegistered, 0);
        calls.clear();
        return Make("import Witnesses\nItem { " + body + " }");
    }

    // The cast is unchecked, so the object's behaviour must be a Witness.
    static Witness* WitnessOn(QQuickItem* object) { return static_cast<Witness*>(Scene::Component<Behaviour>(object)); }
    static QStringList Calls() { return std::exchange(calls, {}); }
};

TEST_F(LifecycleTest, AllWakeInOrderBeforeAnyIsEnabledAndHiddenOnesStartWhenFirstShown) {
    QQuickItem* root = Build(R"(
        Witness { objectName: "last"; order: 1 }
        Witness { objectName: "first" }
        Item {
            objectName: "Drawer"; visible: false
            Witness { objectName: "hidden" }
            Witness { objectName: "eager"; startsWithScene: true }
        })");
    // Lower order goes first and equal ones follow the scene. Hidden objects wake along with the
    // rest but are not enabled.
    EXPECT_THAT(Calls(),
                ElementsAre("first awake", "hidden awake", "eager awake", "last awake", "first enable", "last enable"));
    player.Frame();
    // startsWithScene lets "eager" start though its drawer is still hidden, while "hidden" has to
    // wait.
    EXPECT_THAT(Calls(), ElementsAre("first start", "eager start", "last start"));

    QQuickItem* drawer = Scene::Find(root, "Drawer");
    drawer->setVisible(true);
    EXPECT_THAT(Calls(), ElementsAre("hidden enable", "eager enable"));
    player.Frame();
    drawer->setVisible(false);
    drawer->setVisible(true);
    player.Frame();
    // Only "hidden" starts now, as "eager" already has. Hiding and showing again repeats disable
    // and enable but never start.
    EXPECT_THAT(Calls(),
                ElementsAre("hidden start", "hidden disable", "eager disable", "hidden enable", "eager enable"));
}

TEST_F(LifecycleTest, ADestroyedObjectLeavesItsParentAtOnceAndIsDeletedAfterTheFrame) {
    QQuickItem* root = Build(R"(Item { objectName: "Row"; Witness { objectName: "w" } })");
    player.Frame();
    Calls();

    // A QPointer turns null when its object is deleted, which shows the moment of deletion.
    const QPointer<QQuickItem> row = Scene::Find(root, "Row");
    Scene::Destroy(row);
    // Destroying twice is harmless: the calls below hold one disable and one destroy.
    Scene::Destroy(row);
    EXPECT_THAT(Scene::Children(root), IsEmpty());
    EXPECT_TRUE(row);
    player.Frame();
    EXPECT_FALSE(row);
    EXPECT_THAT(Calls(), ElementsAre("w disable", "w destroy"));
}

TEST_F(LifecycleTest, AQuitPausesFirstSavesLastAndDestroysNothingWhileAKillSaysNothing) {
    Build(R"(Witness { objectName: "w" })");
    player.Frame();
    Calls();
    ::Run::OnAboutToPersist.Add(&player, [] { calls.append("persist"); });
    player.Quit();
    // Saving happens twice: after the pause, and again at the very end, so that what a behaviour
    // changes while quitting is kept too. No destroy is noted.
    EXPECT_THAT(Calls(), ElementsAre("w pause", "persist", "w quit", "w disable", "persist"));

    Build(R"(Item { visible: false; Witness { objectName: "hidden" } } Witness { objectName: "w" })");
    Calls();
    player.Kill();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LifecycleTest, RoutinesRunAtOnceKeepGameTimeAndEndWithTheirObject) {
    QQuickItem* root = Build("Witness {}");
    auto* witness = WitnessOn(root);
    const RoutineHandle routine = witness->StartRoutine(witness->Count());
    // The first step runs inside StartRoutine, before any frame.
    EXPECT_EQ(witness->counted, 1);
    player.Wait(2.5);
    // Counts fall at about 0, 1 and 2 seconds. Fixed steps come 50 to the second, so 2.5 seconds
    // give 125.
    EXPECT_EQ(witness->counted, 3);
    EXPECT_NEAR(witness->fixedSteps, 125, 1);

    // At time scale 0 neither waiting nor time in the background moves routines or fixed steps on.
    Clock::SetTimeScale(0);
    player.Wait(5);
    player.Away(5);
    EXPECT_EQ(witness->counted, 3);
    EXPECT_NEAR(witness->fixedSteps, 125, 1);
    Clock::SetTimeScale(1);

    // Disabling the behaviour does not stop its routine: the fourth count comes at about 3 seconds
    // of game time.
    witness->SetEnabled(false);
    player.Wait(1);
    EXPECT_EQ(witness->counted, 4);

    // Hiding the object does end its routines, and one started meanwhile never takes its first
    // step, so the count stays at 4. Showing the object again revives neither.
    root->setVisible(false);
    EXPECT_FALSE(witness->StartRoutine(witness->Count()).IsRunning());
    root->setVisible(true);
    player.Wait(3);
    EXPECT_EQ(witness->counted, 4);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifecycleTest, ARoutineMayDestroyItsOwnObjectInItsFirstStep) {
    QQuickItem* root = Build("Witness {}");
    int runs = 0;
    // The callback destroys the object that owns the running routine. In one second it could run
    // many times, but must run just once.
    WitnessOn(root)->Every(0.1, [&] {
        ++runs;
        Scene::Destroy(root);
    });
    player.Wait(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(LifecycleTest, ATweenEndsExactlyOnItsTarget) {
    QQuickItem* root = Build("Witness {}");
    bool done = false;
    const auto slide = [&](double fraction) { root->setX(100 * fraction); };
    WitnessOn(root)->StartRoutine(Tween(0.5, slide, QEasingCurve::Linear, [&] { done = true; }));
    player.Wait(0.25);
    EXPECT_NEAR(root->x(), 50, 1);
    player.Wait(0.25);
    // Compared exactly, unlike the halfway point: the last step has to pass a fraction of
    // precisely 1, whatever the frame times add up to.
    EXPECT_EQ(root->x(), 100);
    EXPECT_TRUE(done);
}

TEST_F(LifecycleTest, TheSecondOfASingleGoesWithItsObjectAndARestartForgetsEverything) {
    // Static, so the variable itself outlives the restart and only its value can be put back.
    static RunLocal<int> classWide{7};
    qmlRegisterType<OnlyWitness>("Witnesses", 1, 0, "OnlyWitness");
    QQuickItem* root =
        Build(R"(Item { OnlyWitness { objectName: "one" } } Item { OnlyWitness { objectName: "two" } })");
    player.Frame();
    EXPECT_EQ(OnlyWitness::Instance()->objectName(), "one");
    // The second single takes its whole Item with it and notes nothing, not even awake.
    EXPECT_EQ(root->childItems().size(), 1);
    EXPECT_THAT(Calls(), ElementsAre("one awake", "one enable", "one start"));

    classWide = 8;
    player.Kill();
    player.StartBare();
    EXPECT_EQ(OnlyWitness::Instance(), nullptr);
    // The 8 belonged to the killed run; the new one starts from the initial 7.
    EXPECT_EQ(*classWide, 7);
}

struct Listener : QObject {
    void Hear(int value) { heard.append(value); }
    // Takes no argument although the event carries one. The -1 tells its entry from a raised
    // value.
    void HearNothing() { heard.append(-1); }
    QList<int> heard;
};

TEST(EventTest, ARaiseRunsOverASnapshotAndRemovalIsByIdentity) {
    Event<int> event;
    Listener listener;
    auto shortLived = std::make_unique<Listener>();
    event.Add(&listener, [&] {
        // Removal goes by owner and method, so this lambda stays although it has the same owner.
        event.Remove(&listener, &Listener::Hear);
        event.Add(&listener, &Listener::HearNothing);
        shortLived.reset();
    });
    event.Add(shortLived.get(), [&] { ADD_FAILURE() << "its owner is gone"; });
    event.Add(&listener, &Listener::Hear);

    event.Raise(1);
    // The raise keeps to the handlers it began with: Hear still runs although just removed,
    // HearNothing does not yet, and the handler whose owner has died is skipped.
    EXPECT_THAT(listener.heard, ElementsAre(1));
    event.Raise(2);
    // Now Hear is gone and HearNothing runs once. The copy added during this second raise would
    // only be heard in a third.
    EXPECT_THAT(listener.heard, ElementsAre(1, -1));
}

} // namespace
