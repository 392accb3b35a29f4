#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Single.h"
#include "tutorials/toolkit/Cue.h"

// Shows the walkthroughs' cues, one at a time: the latest of those that the player can act on. A cue waits while a
// popup covers its target, and when two walkthroughs overlap, the earlier comes back once the later is over. The view
// moves onto the popup of its target; rectangles and points are in its coordinates.
class Spotlight : public Behaviour, public Single<Spotlight> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view MEMBER view_)
    Q_PROPERTY(Button* tutorialButton MEMBER tutorialButton)
    Q_PROPERTY(QString messageText MEMBER messageText_ NOTIFY changed)
    Q_PROPERTY(QString gesture READ GestureName NOTIFY changed)
    Q_PROPERTY(bool next READ OffersNext NOTIFY changed)
    Q_PROPERTY(QVariantList windows MEMBER windows_ NOTIFY moved)
    // The rest of the screen, in pieces.
    Q_PROPERTY(QVariantList shades MEMBER shades_ NOTIFY moved)
    Q_PROPERTY(QRectF target MEMBER target_ NOTIFY moved)
    Q_PROPERTY(QPointF from READ From NOTIFY moved)
    Q_PROPERTY(QPointF to READ To NOTIFY moved)
    // What the bubble must keep clear of: the windows, the target, where a drag ends, the step's subjects, and the
    // title and close buttons of the popup that the target lies on.
    Q_PROPERTY(QVariantList clear MEMBER clear_ NOTIFY moved)
    // The sheet of the popup that the target lies on, title and all; empty on the main screen. The bubble leaves it
    // in sight where the screen has room beside it.
    Q_PROPERTY(QRectF sheet MEMBER sheet_ NOTIFY moved)
    // The words near the target, other than its own, which the finger keeps off; and the target's own, which it keeps
    // off where it can without covering any other.
    Q_PROPERTY(QVariantList words MEMBER words_ NOTIFY moved)
    Q_PROPERTY(QVariantList caption MEMBER caption_ NOTIFY moved)

public:
    // Each owner has one cue at most.
    void Show(const QObject* owner, const Cue& cue);
    void Hide(const QObject* owner);

    // What is on the screen now.
    QQuickItem* View() const { return view_; }
    Gesture CurrentGesture() const { return gesture_; }
    bool OffersNext() const { return next_; }
    QPointF From() const { return target_.center(); }
    QPointF To() const { return destination_.center(); }

    Button* tutorialButton = nullptr;

Q_SIGNALS:
    void moved();

protected:
    void Update() override;

private:
    // The width of a lit window's frame, and a little more.
    static constexpr int kFrameRoom = 12;
    // How far from its target the finger's hand reaches, whichever way it lies.
    static constexpr double kHandReach = 240;

    struct Entry {
        const QObject* owner;
        Cue cue;
    };

    const Cue* Foremost() const;
    void Measure(const Cue& cue);
    QRectF SheetOf(const Cue& cue) const;
    // The popup's title plate and close buttons, which tell the player where she is and how to leave.
    QList<QRectF> HeadingOf(const Cue& cue) const;
    void FindWordsNear(const QRectF& target);
    QString GestureName() const;

    QList<Entry> cues_;
    QQuickItem* view_ = nullptr;
    QString messageText_;
    Gesture gesture_ = Gesture::None;
    bool next_ = false;
    QVariantList windows_;
    QVariantList shades_;
    QRectF target_;
    QRectF destination_;
    QVariantList clear_;
    QRectF sheet_;
    QVariantList words_;
    QVariantList caption_;
};
