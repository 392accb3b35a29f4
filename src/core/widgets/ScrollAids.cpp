/*
 * Ties a hint and a list's position to a scroll bar, and lets an item claim mouse presses for
 * itself.
 */
#include "core/widgets/ScrollAids.h"

void BottomGradientPanel::Start() {
    connect(scrollbar, &ScrollBar::valueChanged, this,
            [this] { Object()->setVisible(scrollbar->Value() > SCROLL_END_VALUE); });
}

void SetScrollbar::OnOpen() {
    constexpr double kOpeningTime = 0.3;
    After(kOpeningTime, [this] { scrollbar->SetValue(1); });
}

ScrollElement::ScrollElement(QQuickItem* parent) : QQuickItem(parent) {
    // A QQuickItem accepts no mouse buttons by default, so without this no press would reach the
    // handler.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ScrollElement::mousePressEvent(QMouseEvent* event) {
    // Stops a surrounding Flickable from taking the drag over.
    setKeepMouseGrab(true);
    event->accept();
}
