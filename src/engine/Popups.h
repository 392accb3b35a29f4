#pragma once

#include "engine/Popup.h"

// The popups by name, and which of them are on the screen.
class Popups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The kept popup with this `objectName`, else a fresh hidden copy of the template `name`.qml, else none.
    static Popup* Get(const QString& name);
    // `Get`, then `Show`.
    Q_INVOKABLE static Popup* Show(const QString& name);

    // The topmost popup of this name that is on the screen, open or closing.
    static Popup* Visible(const QString& name);
    static bool IsVisible(const QString& name) { return Visible(name) != nullptr; }
    static bool AnyVisible();
    // Of the open popups, the one shown last.
    static Popup* LastShown();
    // Those on the screen, in the order shown.
    static QList<Popup*> AllVisible();

    // Once a frame: takes down the popups that have finished closing.
    static void Update();

private:
    friend class Popup;

    static void Enlist(Popup* popup);
    static void SweepSoon();
    static void BringToFront(Popup* popup);
    // Covers each popup that has an open one above it, and uncovers the rest.
    static void Restack();
};
