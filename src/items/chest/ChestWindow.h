#pragma once

#include "engine/Behaviour.h"
#include "engine/Popup.h"

// The controller of a kept popup that shows the chest beside slots of its own: the character, or a station.
class ChestWindow : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(Popup* popup MEMBER popup)
    Q_PROPERTY(QQuickItem* chestParent MEMBER chestParent)

public:
    bool IsOpen() const { return popup->isVisible(); }

    // These two follow the popup by themselves.
    virtual void OnOpen();
    virtual void OnClose();
    // Gives the chest back what it lent, before the game goes to the background.
    void OnPause();
    virtual void ClearGrid() {}
    static void ClearNotification();

    Popup* popup = nullptr;
    QQuickItem* chestParent = nullptr;

protected:
    void Awake() override;
};
