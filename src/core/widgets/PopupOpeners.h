#pragma once

#include "engine/Behaviour.h"
#include "engine/Popup.h"

#include <QQmlListProperty>

// Opens a popup by name, for a button to bind to.
class OpenPopup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString popupName MEMBER popupName)
    Q_PROPERTY(bool onlyDevMode MEMBER onlyDevMode)

public:
    Q_INVOKABLE void Open();

    QString popupName;
    bool onlyDevMode = false;

private:
    QPointer<Popup> popup_;
};

// Takes a set of popups off the screen when something more important comes.
class PopupsController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Popup> popups READ PopupList)

public:
    Q_INVOKABLE void CloseInterruptedPopups();

    QQmlListProperty<Popup> PopupList() { return {this, &popups_}; }

private:
    QList<Popup*> popups_;
};

// Where the on-screen log list can be found.
class UIState : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* logScroller MEMBER logScroller)

public:
    QQuickItem* logScroller = nullptr;
};
