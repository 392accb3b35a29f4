#include "items/chest/SlotGrip.h"

SlotGrip::SlotGrip(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
}

// A press that lifts nothing is left to the list, which scrolls.
void SlotGrip::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(slot_->OnPointerDown(event->modifiers().testFlag(Qt::ShiftModifier)));
}
