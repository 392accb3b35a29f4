/*
 * Turns mouse and touch events into signals; held_ makes sure that a press ends in either released
 * or canceled, not both.
 */
#include "engine/Grip.h"

#include <utility>

Grip::Grip(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Grip::mousePressEvent(QMouseEvent* event) {
    held_ = true;
    Q_EMIT pressed(event->position());
}

// It follows the second press, which has been reported already.
void Grip::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void Grip::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved(event->position());
}

void Grip::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(held_, false))
        Q_EMIT released(event->position());
}

// An ungrab that follows a release finds held_ already false and sends nothing.
void Grip::mouseUngrabEvent() {
    if (std::exchange(held_, false))
        Q_EMIT canceled();
}
