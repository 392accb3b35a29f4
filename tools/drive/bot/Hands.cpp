/*
 * Turns the bot's intentions into timed touches and clears windows and advertisements out of their
 * way. Named presses first uncover their target, then slide or scroll to it, and end in the basic
 * touches, which give way to a walkthrough by throwing Interrupted before the finger goes down.
 * Windows are looked up afresh after a wait or a closing, because the game may have destroyed or
 * replaced them meanwhile. Loops that wait for the game to yield are bounded and end in
 * PlayerError.
 */
#include "drive/bot/Hands.h"

#include "drive/FollowFinger.h"
#include "drive/Sight.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Popups.h"
#include "engine/Scene.h"

namespace {

constexpr double kTapTime = 0.25;
constexpr double kDragTime = 0.6;
constexpr double kLookTime = 0.5;
constexpr double kSlideTime = 0.9;
constexpr double kLongestHold = 120;
constexpr int kDragSteps = 3;
constexpr int kMostSlides = 8;
constexpr int kMostWindows = 40;

// The buttons that put a window away, by the end of their names, the least committing first. None of them buys.
const QStringList kWaysOut{"CloseButton", "NewBlockButton", "OkButton",       "DismissButton",     "GreatButton",
                           "TakeButton",  "ConsentButton",  "ContinueButton", "KeepPlayingButton", "Backdrop"};
// These take a prize in a window that cannot be closed. In one that can, they may be the way to pay.
const QStringList kPrizeButtons{"GetButton", "RewardButton"};

// On equal sorting orders the later window in the list wins, because of the >=.
Popup* TopWindow() {
    Popup* top = nullptr;
    for (Popup* window : Popups::AllVisible()) {
        if (!top || window->sortingOrder >= top->sortingOrder)
            top = window;
    }
    return top;
}

// The outer loop runs over the names, so their order decides and not the place of a control: a
// CloseButton is chosen before an OkButton that comes earlier in the window. Null means that no
// known way out is there.
QQuickItem* WayOut(Popup* window) {
    const QList<QQuickItem*> controls = Sight::Controls(window);
    for (const QString& way : Sight::Find(window, "CloseButton") ? kWaysOut : kWaysOut + kPrizeButtons) {
        for (QQuickItem* control : controls) {
            if (control->objectName().endsWith(way))
                return control;
        }
    }
    return nullptr;
}

QQuickItem* Inside(QQuickItem* window, const QString& name) {
    QQuickItem* object = Sight::Find(window, name);
    if (!object)
        throw PlayerError(Format("{0} has no {1}", window->objectName(), name));
    return object;
}

} // namespace

void Hands::YieldToGuide() const {
    if (IsBeingLed())
        throw Interrupted();
}

// Waits out what is left of a touch's time. A tap begun at 10.0 whose input took until 10.1 waits
// 0.15 more.
void Hands::Finish(double start, double seconds) {
    player_.Wait(start + seconds - Clock::RealTime());
}

void Hands::Tap(QQuickItem* object) {
    TapAt(Sight::Centre(object));
}

void Hands::TapAt(QPointF point) {
    YieldToGuide();
    const double start = Clock::RealTime();
    player_.TapAt(point);
    Finish(start, kTapTime);
}

void Hands::Drag(QQuickItem* from, QQuickItem* to) {
    Swipe(Sight::Centre(from), Sight::Centre(to));
}

void Hands::Swipe(QPointF from, QPointF to) {
    YieldToGuide();
    const double start = Clock::RealTime();
    player_.Press(from);
    // Whole-number steps end exactly on the target: from 0 to 90 the finger passes 30, 60 and 90,
    // then moves one more to 91 before it lifts.
    for (int step = 1; step <= kDragSteps; ++step)
        player_.MoveTo(from + (to - from) * step / kDragSteps);
    // A finger that slows down before it lifts flings nothing.
    player_.MoveTo(to + QPointF(1, 0));
    player_.Release();
    Finish(start, kDragTime);
}

void Hands::HoldUntil(QQuickItem* button, const std::function<bool()>& done) {
    YieldToGuide();
    player_.Press(Sight::Centre(button));
    const bool finished = player_.WaitFor(done, kLongestHold);
    // Released before the result is checked, so that a failed hold does not leave the finger down.
    player_.Release();
    Wait(kLookTime);
    if (!finished)
        throw PlayerError("holding the button did not finish the work");
}

void Hands::Press(const QString& button) {
    PutAwayAll();
    // A weak pointer, since waits and closing windows below may outlive the button.
    const QPointer<QQuickItem> target = player_.Object(button);
    // Slides until a touch at the centre would really land on the button, giving up after eight
    // slides. The position is read again each time round because the bar has moved.
    for (int slides = 0; !Scene::Hits(target, Sight::Centre(target)); ++slides) {
        if (slides == kMostSlides)
            throw PlayerError(button + " is out of reach");
        const bool toTheLeft = Sight::Centre(target).x() < Sight::Centre(player_.Object("ButtonBar")).x();
        Tap(player_.Object(toTheLeft ? "LeftArrowButton" : "RightArrowButton"));
        Wait(kSlideTime);
        PutAwayAll();
    }
    Tap(target);
    Wait(kLookTime);
}

void Hands::Press(const QString& window, const QString& control) {
    Tap(Reveal(Inside(Window(window), control)));
    Wait(kLookTime);
}

bool Hands::TryPress(const QString& window, const QString& control) {
    const auto* button = qobject_cast<Button*>(Sight::Find(Window(window), control));
    if (!button || !button->CanPress())
        return false;
    Press(window, control);
    return true;
}

Popup* Hands::Window(const QString& name) {
    // One advertisement or one covering window goes each time round. The window is then found
    // again by name, as it may have closed along with what covered it.
    for (int closed = 0; closed < kMostWindows; ++closed) {
        YieldToGuide();
        if (SitThroughAdvertisement())
            continue;
        Popup* window = Popups::Visible(name);
        if (!window || !window->IsOpen())
            throw PlayerError(name + " is not open");
        if (window == TopWindow())
            return window;
        PutAwayOne();
    }
    throw PlayerError(name + " stays covered");
}

QQuickItem* Hands::Reveal(QQuickItem* object) {
    const QPointer<QQuickItem> target = object;
    if (QQuickItem* list = Sight::ScrollerHiding(object)) {
        // How far the object lies below the top of the whole content, wherever the list now
        // stands. The share sought puts it mid-view: at depth 500, in a list 400 high with content
        // of 1000, (500 - 200) / 600 = 0.5. The floor of 1 avoids dividing by zero when everything
        // fits.
        const double depth = list->mapFromScene(Sight::Centre(object)).y() + list->property("contentY").toDouble() -
                             list->property("originY").toDouble();
        const double hidden = list->property("contentHeight").toDouble() - list->height();
        TapBar(Inside(list, "ScrollBar"), (depth - list->height() / 2) / std::max(hidden, 1.0));
    }
    // Scrolling may destroy the row that was to be revealed.
    if (!target)
        throw PlayerError("a row went away while it was scrolled to");
    return target;
}

void Hands::ScrollTo(const QString& window, double share) {
    TapBar(Inside(Window(window), "ScrollBar"), share);
}

void Hands::TapBar(QQuickItem* bar, double share) {
    const double thumb = bar->property("thumbLength").toDouble();
    // The thumb's centre can travel only the bar's length less the thumb's own. With a bar of 200,
    // a thumb of 40 and a share of 0.5, the tap falls at 20 + 80 = 100.
    const double y = thumb / 2 + std::clamp(share, 0.0, 1.0) * (bar->height() - thumb);
    player_.TapAt(bar->mapToScene({bar->width() / 2, y}));
    Wait(kLookTime);
}

bool Hands::SitThroughAdvertisement() {
    if (!adCard_)
        adCard_ = Scene::Find("AdCard");
    if (!adCard_ || !adCard_->isVisible())
        return false;
    ++videos_;
    player_.Until("AdDoneButton");
    player_.Tap("AdDoneButton");
    Wait(kLookTime);
    return true;
}

bool Hands::PutAwayOne() {
    if (SitThroughAdvertisement())
        return true;
    const QPointer<Popup> window = TopWindow();
    if (!window)
        return false;
    Wait(kLookTime);
    // Checked again after the pause, since the window may have closed by itself or been covered.
    // True is returned even if nothing was tapped, which makes the caller look once more.
    if (window && window->IsOpen() && window == TopWindow()) {
        if (QQuickItem* way = WayOut(window))
            Tap(way);
    }
    return true;
}

void Hands::PutAwayAll() {
    for (int closed = 0; PutAwayOne(); ++closed) {
        if (closed == kMostWindows && TopWindow())
            throw PlayerError("there is no way out of " + TopWindow()->objectName());
    }
}
