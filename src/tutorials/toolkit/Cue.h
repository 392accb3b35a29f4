#pragma once

#include <QPointer>
#include <QQuickItem>

class BrickController;
class Popup;

// Something on the screen that a walkthrough points at. It is measured afresh each frame, so it keeps up with a popup
// that springs in, a bar that slides and a map that scrolls.
class Mark {
public:
    // Added to both the width and the height.
    static constexpr double kMargin = 30;

    Mark() = default;
    Mark(QQuickItem* object, double margin = kMargin) : object_(object), margin_(margin) {}
    // The block's resting place, also while it falls or is dragged.
    Mark(BrickController* block);

    // One mark that spans both.
    Mark With(const Mark& other) const;

    bool IsShowing() const { return object_ && object_->isVisible(); }
    // The popup that it lies on, if any.
    Popup* Host() const;
    QRectF RectIn(const QQuickItem* space) const;

private:
    QPointer<QQuickItem> object_;
    QPointer<BrickController> block_;
    double margin_ = 0;
    std::vector<Mark> others_;
};

enum class Gesture { None, Tap, Hold, Drag, Arrow };

// All that one step of a walkthrough shows.
struct Cue {
    static Cue Tap(const QString& text, const Mark& target) { return {text, Gesture::Tap, target, {}, {target}}; }
    static Cue Drag(const QString& text, const Mark& from, const Mark& to) {
        return {text, Gesture::Drag, from, to, {from, to}};
    }

    // The key of what the guide says.
    QString text;
    Gesture gesture = Gesture::None;
    Mark target;
    // Where a drag ends.
    Mark destination;
    // What stays lit. With no window, nothing is dimmed.
    QList<Mark> windows;
    // What the guide speaks of without lighting it, such as the monster that is too strong: the bubble leaves it in
    // sight.
    QList<Mark> subjects;
    // The bubble has a button, which is the way on.
    bool next = false;
    // Off where what lies outside the windows is worth watching.
    bool dims = true;
};
