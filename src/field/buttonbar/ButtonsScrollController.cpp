/*
 * Scrolls a strip of buttons one at a time with two arrows, bouncing at either end. The index is
 * the first button in view, and the window is how many show at full size from there. Slides,
 * bounces and the stepwise return home each finish in MoveComplete, which puts the strip exactly
 * at the index. While one of them runs, the arrows are ignored.
 */
#include "field/buttonbar/ButtonsScrollController.h"

#include "engine/Localization.h"
#include "engine/Scene.h"

#include <cmath>

namespace {
constexpr double kSlideTime = 0.8;
constexpr double kSmallScale = 0.8;
constexpr double kBounceDistance = 70;
constexpr double kBounceTime = 0.2;
constexpr double kResetPause = 0.1;
} // namespace

// In a right-to-left language the first button stands on the right, and the left arrow leads on to the later ones.
void ButtonsScrollController::Start() {
    mirrored_ = Localization::IsRightToLeft();
    const QList<QQuickItem*> buttons = Buttons();
    for (int position = 0; position < buttons.size(); ++position) {
        QQuickItem* button = buttons[position];
        // Of five mirrored buttons, the first gets place 4, the far right, and its centre lies 4.5
        // pitches along the strip.
        const qsizetype place = mirrored_ ? buttons.size() - 1 - position : position;
        button->setX((place + 0.5) * pitch_ - button->width() / 2);
        button->setY((strip_->height() - button->height()) / 2);
    }
    MoveComplete();
}

// Hiding the bar ends its routines, so whatever was under way is finished on the spot.
void ButtonsScrollController::OnDisable() {
    // A return home that was cut short jumps to its goal. A slide needs no such care, as its index
    // already names the destination.
    if (resetting_)
        index = 0;
    resetting_ = false;
    MoveComplete();
}

// The strip bounces away from the arrow pressed at either end.
void ButtonsScrollController::OnRightArrowClick() {
    if (!moving && !resetting_)
        slide_ = StartRoutine(mirrored_ ? Back(-kBounceDistance) : Forward(-kBounceDistance));
}

void ButtonsScrollController::OnLeftArrowClick() {
    if (!moving && !resetting_)
        slide_ = StartRoutine(mirrored_ ? Forward(kBounceDistance) : Back(kBounceDistance));
}

Routine ButtonsScrollController::Forward(double bounce) {
    return IsAtEnd() ? Bounce(Buttons().size() - 1, bounce) : Slide(1);
}

Routine ButtonsScrollController::Back(double bounce) {
    return index == 0 ? Bounce(0, bounce) : Slide(-1);
}

void ButtonsScrollController::Reset() {
    if (index == 0 || resetting_)
        return;
    // The index is already at the slide's destination, so the steps home count from there.
    slide_.Stop();
    resetting_ = true;
    if (IsActiveAndEnabled()) {
        StartRoutine(StepHome());
    } else {
        // No routine can run on a hidden bar, so the same clean-up brings it home at once.
        OnDisable();
    }
}

QList<QQuickItem*> ButtonsScrollController::Buttons() const {
    return Scene::Children(strip_);
}

bool ButtonsScrollController::IsAtEnd() const {
    // This also holds from the start when there are fewer buttons than the window shows.
    return index + window >= Buttons().size();
}

double ButtonsScrollController::StripX(double first) const {
    // With a pitch of 100, a window of 3 and 5 buttons, the mirrored strip starts at -200, which
    // brings its right end into view, and moves to -100 for the next button. Unmirrored, it goes
    // from 0 to -100.
    return (mirrored_ ? first + window - Buttons().size() : -first) * pitch_;
}

// `first` may lie between two buttons, in the middle of a slide.
void ButtonsScrollController::ShowFrom(double first) {
    strip_->setX(StripX(first));
    const QList<QQuickItem*> buttons = Buttons();
    for (int position = 0; position < buttons.size(); ++position) {
        // How far a button lies beyond the window, in buttons. With first at 1.5 and a window of
        // 3, buttons 1 and 4 are each half outside and get scale 0.9, while 2 and 3 keep full
        // size.
        const double outside = std::max(first - position, position - (first + window - 1));
        buttons[position]->setScale(std::lerp(1, kSmallScale, std::clamp(outside, 0.0, 1.0)));
    }
}

Routine ButtonsScrollController::Slide(int direction) {
    moving = true;
    const int from = index;
    // The index moves before the animation does, so an interrupted slide settles at its
    // destination.
    Publish(index, index + direction);
    Routine slide = Tween(
        kSlideTime, [this, from](double part) { ShowFrom(std::lerp(from, index, part)); }, QEasingCurve::OutQuart);
    co_await std::move(slide);
    MoveComplete();
}

Routine ButtonsScrollController::Bounce(qsizetype position, double distance) {
    moving = true;
    Routine bounce = Tween(2 * kBounceTime, [this, position, distance](double part) {
        // Rises from 0 to 1 at half time and falls back: at a quarter of the way the strip is 35
        // off and the end button at scale 0.9.
        const double out = 1 - std::abs(2 * part - 1);
        strip_->setX(StripX(index) + out * distance);
        // An empty strip has no button at this position, and value then gives null.
        if (QQuickItem* button = Buttons().value(position))
            button->setScale(std::lerp(1, kSmallScale, out));
    });
    co_await std::move(bounce);
    MoveComplete();
}

Routine ButtonsScrollController::StepHome() {
    while (true) {
        // Reset starts this with an index above zero, which the loop relies on. From 3 it shows 2,
        // 1 and 0, with a pause between steps.
        --index;
        MoveComplete();
        if (index == 0)
            break;
        co_await Seconds(kResetPause);
    }
    resetting_ = false;
}

void ButtonsScrollController::MoveComplete() {
    moving = false;
    ShowFrom(index);
    Q_EMIT changed();
}
