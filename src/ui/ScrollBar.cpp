/*
 * Translates between a Flickable's content position and a value from 1 at the top to 0 at the
 * bottom. Nothing is stored but the view: value and offset are worked out from its properties on
 * each call, and its signals are passed on as valueChanged. Both SetValue and Reveal move the list
 * through ScrollTo, which keeps it within its range.
 */
#include "ui/ScrollBar.h"

void ScrollBar::SetView(QQuickItem* flickable) {
    if (view_ == flickable)
        return;
    // Otherwise the former view would go on raising valueChanged here.
    if (view_)
        disconnect(view_, nullptr, this, nullptr);
    view_ = flickable;
    if (view_) {
        // Flickable has no public C++ class, so it is reached by name.
        connect(view_, SIGNAL(contentYChanged()), this, SIGNAL(valueChanged()));
        connect(view_, SIGNAL(contentHeightChanged()), this, SIGNAL(valueChanged()));
        connect(view_, &QQuickItem::heightChanged, this, &ScrollBar::valueChanged);
    }
    Q_EMIT viewChanged();
}

double ScrollBar::Value() const {
    // With a range of 600, an offset of 150 gives 0.75. The clamp hides overshoot past either end.
    return Range() > 0 ? std::clamp(1 - Offset() / Range(), 0.0, 1.0) : 1;
}

void ScrollBar::SetValue(double value) {
    ScrollTo((1 - value) * Range());
}

void ScrollBar::SetInteractable(bool on) {
    if (std::exchange(interactable_, on) != on)
        Q_EMIT interactableChanged();
}

bool ScrollBar::Scrolling() const {
    return view_ && view_->property("interactive").toBool();
}

void ScrollBar::SetScrolling(bool on) {
    if (view_)
        view_->setProperty("interactive", on);
}

void ScrollBar::Reveal(QQuickItem* item) {
    if (!view_ || !item)
        return;
    // The item's centre is taken relative to the view: at offset 100, a centre at 500 in a view
    // 400 high gives 100 + 500 - 200 = 400.
    ScrollTo(Offset() + item->mapToItem(view_, item->boundingRect().center()).y() - view_->height() / 2);
}

double ScrollBar::ViewNumber(const char* property) const {
    return view_ ? view_->property(property).toDouble() : 0;
}

double ScrollBar::Range() const {
    const double margins = ViewNumber("topMargin") + ViewNumber("bottomMargin");
    return std::max(0.0, ViewNumber("contentHeight") + margins - ViewNumber("height"));
}

double ScrollBar::Offset() const {
    // Zero at the top, where contentY is originY - topMargin.
    return ViewNumber("contentY") - ViewNumber("originY") + ViewNumber("topMargin");
}

void ScrollBar::ScrollTo(double offset) {
    if (!view_)
        return;
    // A flick still under way would carry the list off from the new position.
    QMetaObject::invokeMethod(view_, "cancelFlick");
    // contentY less the offset is the contentY of the top; with an origin of 0 and a top margin of
    // 10 that is -10.
    view_->setProperty("contentY", ViewNumber("contentY") - Offset() + std::clamp(offset, 0.0, Range()));
}
