#pragma once

#include "items/chest/InventorySlot.h"

// Hands a slot the finger. A MouseArea would not do: it lets go of the second of two quick touches on one spot, which
// is just how a player deals out a stack.
class SlotGrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InventorySlot* slot MEMBER slot_ REQUIRED)

public:
    explicit SlotGrip(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* /*event*/) override { slot_->OnPointerUp(); }
    void mouseUngrabEvent() override { slot_->OnPointerCancel(); }
    void touchUngrabEvent() override { slot_->OnPointerCancel(); }

private:
    InventorySlot* slot_ = nullptr;
};
