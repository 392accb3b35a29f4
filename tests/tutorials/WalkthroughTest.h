#pragma once

#include "core/progress/UserProgress.h"
#include "drive/FollowFinger.h"
#include "engine/Popups.h"
#include "engine/Scene.h"
#include "support/PlayingTest.h"
#include "ui/Lettering.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <random>

// A player who does only what the guide shows. Each test launches the game itself, by `PlayWith`.
class WalkthroughTest : public PlayingTest {
protected:
    using PlayingTest::PlayingTest;

    void SetUp() override {}

    // With these walkthroughs behind the player, by their saved names, and all others still to come.
    void PlayWith(const QStringList& passed) {
        QJsonObject progress;
        for (const QString& flag : passed)
            progress[flag] = true;
        player.Set("UserProgress", QJsonDocument(progress).toJson(QJsonDocument::Compact));
        Play();
    }

    void Step() {
        if (!FollowFinger(player))
            player.Wait(0.5);
    }

    // `between` runs before each step.
    void FollowUntil(const std::function<bool()>& done, const std::function<void()>& between = {}) {
        for (int step = 0; !done(); ++step) {
            if (step == kMostSteps)
                throw PlayerError("the walkthrough is stuck; the controls are: " + player.Controls().join(", "));
            if (between)
                between();
            Step();
        }
    }

    void FollowToTheEnd(const std::function<void()>& between = {}) {
        FollowUntil([] { return !IsBeingLed() && !Popups::AnyVisible(); }, between);
    }

    void FollowToStage(int stage) {
        FollowUntil([&] { return Stages().contains(stage); });
    }

    // All that have been reported so far.
    const QList<int>& Stages() {
        for (const QString& line : player.Events().filter("tutorialStagePass"))
            stages_.append(QJsonDocument::fromJson(line.toUtf8())["parameters"]["stage"].toString().toInt());
        return stages_;
    }

    // A few taps and a drag, anywhere.
    void Fumble() {
        const auto somewhere = [this] {
            const QQuickItem* screen = player.Object("MainScreen");
            std::uniform_real_distribution<double> share(0, 1);
            return screen->mapToScene({share(dice_) * screen->width(), share(dice_) * screen->height()});
        };
        for (int tap = 0; tap < 4 && IsBeingLed(); ++tap)
            player.TapAt(somewhere());
        if (IsBeingLed())
            player.DragBetween(somewhere(), somewhere());
    }

    // The guide's bubble leaves every lit window, the finger's target and what the step speaks of in sight, and each
    // window's frame, 8 wide, shows whole. The finger's hand stays off the bubble, and the drawing of a tapping one off
    // its target's own words, such as the caption that tells one tab from the next.
    void ExpectTheCueInSight() {
        QQuickItem* spotlight = player.Find("Spotlight");
        const QQuickItem* bubble = player.Find("Message");
        if (!spotlight || !bubble)
            return;
        const std::string text = player.Text("MessageText").toStdString();
        const QObject* cue = spotlight->property("spotlight").value<QObject*>();
        const QRectF screen = spotlight->mapRectToScene(spotlight->boundingRect());
        const QRectF said = bubble->mapRectToScene(bubble->boundingRect());
        QList<QRectF> lit;
        for (QQuickItem* item : Scene::FindAll<QQuickItem>(spotlight)) {
            if (item->objectName() != "TransparentWindow")
                continue;
            lit.append(item->mapRectToScene(item->boundingRect()));
            const QRectF frame = item->mapRectToScene(item->boundingRect().marginsAdded({8, 8, 8, 8}));
            EXPECT_TRUE(screen.contains(frame)) << text << ": a frame leaves the screen";
        }
        for (const QVariant& area : cue->property("clear").toList())
            lit.append(spotlight->mapRectToScene(area.toRectF()));
        // The monster that a step speaks of, when no popup hides it.
        for (const QString& shown : {"Monster", "MonsterHp"})
            if (const QQuickItem* item = player.Find(shown); item && !Popups::AnyVisible())
                lit.append(item->mapRectToScene(item->boundingRect()));
        for (const QRectF& window : lit)
            EXPECT_FALSE(said.intersects(window)) << text << " covers " << window.top() << " to " << window.bottom();
        // On a popup, its title and the way out of it stay in sight as well.
        if (QQuickItem* host = spotlight->parentItem(); host == Popups::LastShown()) {
            const auto* plate = host->property("titlePlate").value<QQuickItem*>();
            if (auto* sheet = host->property("panel").value<QQuickItem*>())
                for (QQuickItem* part : Scene::Children(sheet))
                    if ((part == plate || part->objectName().endsWith("CloseButton")) && part->isVisible() &&
                        part->opacity() > 0)
                        EXPECT_FALSE(said.intersects(part->mapRectToScene(part->boundingRect())))
                            << text << " covers the popup's " << (part == plate ? "title" : "close button");
        }

        if (const QQuickItem* hand = player.Find("Hand"))
            EXPECT_FALSE(hand->mapRectToScene(hand->boundingRect()).intersects(said))
                << text << ": the finger covers the bubble";

        // A hand that lies on its target, as on a monster, hides some of it by design; one beside a smaller target
        // leaves the better part of each of its words in sight.
        const QQuickItem* finger = player.Find("Finger");
        const QRectF touched = finger ? spotlight->mapRectToScene(finger->property("inked").toRectF()) : QRectF();
        const QRectF target = spotlight->mapRectToScene(cue->property("target").toRectF());
        const QRectF reach = finger ? spotlight->mapRectToScene(finger->property("area").toRectF()) : QRectF();
        if (touched.isEmpty() || (target.width() >= reach.width() && target.height() >= reach.height()))
            return;
        // On a popup its words; on the main screen, anybody's.
        QQuickItem* shown = spotlight->parentItem() == Popups::LastShown() ? spotlight->parentItem()
                                                                           : spotlight->window()->contentItem();
        const auto areaOf = [](const QRectF& rect) { return rect.width() * rect.height(); };
        for (Lettering* label : Scene::FindAll<Lettering>(shown)) {
            const QRectF ink = label->mapRectToScene(label->InkedArea());
            if (label->isVisible() && label->opacity() > 0 && !spotlight->isAncestorOf(label) &&
                target.contains(ink.center()) && areaOf(ink & touched) > kMostOfACaptionHidden * areaOf(ink))
                ADD_FAILURE() << text << ": the finger covers its target's \"" << label->PlainText().toStdString()
                              << '"';
        }
    }

    // The drawing of the finger that taps a control on a popup covers none of the popup's words but the control's own,
    // pressed or lifted.
    void ExpectTheFingerOffTheWords() {
        QQuickItem* spotlight = player.Object("Spotlight");
        const QObject* cue = spotlight->property("spotlight").value<QObject*>();
        ASSERT_EQ(spotlight->parentItem(), Popups::LastShown());
        const std::string text = player.Text("MessageText").toStdString();
        const QQuickItem* finger = player.Object("Finger");
        const QRectF touched = spotlight->mapRectToScene(finger->property("inked").toRectF());
        ASSERT_FALSE(touched.isEmpty());
        const QRectF target = spotlight->mapRectToScene(cue->property("target").toRectF());
        for (Lettering* label : Scene::FindAll<Lettering>(spotlight->parentItem())) {
            const QRectF ink = label->mapRectToScene(label->InkedArea());
            if (label->isVisible() && !spotlight->isAncestorOf(label) && ink.intersects(touched) &&
                !target.contains(ink.center()))
                ADD_FAILURE() << text << ": the finger covers \"" << label->PlainText().toStdString() << '"';
        }
    }

    static constexpr int kMostSteps = 300;
    // Of a word's ink, what a finger may hide and leave it readable.
    static constexpr double kMostOfACaptionHidden = 0.5;
    QList<int> stages_;
    std::mt19937 dice_{7};
};
