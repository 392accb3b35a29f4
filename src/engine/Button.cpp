/*
 * Turns pointer events into a down state and clicks. A press sets the state if CanPress allows it,
 * and a release clicks only if the button is still down, under the pointer and pressable. Losing
 * the grab, being hidden or being disabled lifts the button without a click.
 */
#include "engine/Button.h"

#include "engine/Popup.h"
#include "engine/Scene.h"

Button::Button(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::SetInteractable(bool interactable) {
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    Q_EMIT interactableChanged();
}

bool Button::CanPress() const {
    // A popup is still on the screen while it closes; a second tap must not claim its reward again.
    const Popup* popup = Scene::FindAbove<Popup>(parentItem());
    return interactable_ && isEnabled() && isVisible() && (!popup || popup->IsOpen());
}

void Button::Click() {
    // Copied before `clicked` goes out, so a handler added by a permanent action waits for the
    // next click.
    const Event<> handlers = onClick;
    Q_EMIT clicked();
    handlers.Raise();
}

void Button::SetDown(bool down) {
    if (down_ == down)
        return;
    down_ = down;
    Q_EMIT downChanged();
    if (down) {
        Q_EMIT pressed();
    } else {
        Q_EMIT released();
    }
}

void Button::mousePressEvent(QMouseEvent* event) {
    // Accepted even when not interactable, so the press does not fall through to an item beneath.
    event->accept();
    SetDown(CanPress());
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = down_ && contains(event->position()) && CanPress();
    // Clears `down_`, so `click` has to be worked out first; `released` thus precedes `clicked`.
    SetDown(false);
    if (click)
        Click();
}

// Left unaccepted, a slight slide would go to whatever lies beneath.
void Button::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void Button::mouseUngrabEvent() {
    SetDown(false);
}

void Button::touchUngrabEvent() {
    SetDown(false);
}

void Button::itemChange(ItemChange change, const ItemChangeData& data) {
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue)
        SetDown(false);
    QQuickItem::itemChange(change, data);
}
