#pragma once

#include "engine/Event.h"

#include <QQuickItem>

// Anything that is pressed; the control kit gives it a look. A press needs both `interactable` and `enabled`, is
// tested once, and then runs to its end: first the permanent actions (`clicked`), then the `onClick` handlers that
// were attached at that moment.
class Button : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsDown() const { return down_; }
    bool CanPress() const;

    // Runs the actions as a press would, whatever the flags say.
    Q_INVOKABLE void Click();

    Event<> onClick;

Q_SIGNALS:
    void interactableChanged();
    void downChanged();
    void clicked();
    // Every `pressed` is followed by one `released`, also when the touch is taken away.
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void SetDown(bool down);

    bool interactable_ = true;
    bool down_ = false;
};
