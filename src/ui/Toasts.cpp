/*
 * Sends toasts out as signals, or queues them while paused. Resume lifts the pause and puts the
 * queue through Show again in its order of arrival; HideAll empties the queue but leaves a pause
 * in force.
 */
#include "ui/Toasts.h"

#include "engine/Popups.h"
#include "engine/Run.h"
#include "engine/Single.h"
#include "engine/Stage.h"

Toasts::Toasts() {
    connect(Run::Current().GetStage().PopupLayer(), &QQuickItem::visibleChildrenChanged, this,
            &Toasts::overPopupChanged);
}

// Not a Lazy: the QML tools cannot see the QObject behind a template.
Toasts* Toasts::Instance() {
    static QPointer<Toasts> instance;
    if (!instance)
        KeepForRun(instance = new Toasts);
    return instance;
}

Toasts* Toasts::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(Instance(), QJSEngine::CppOwnership);
    return Instance();
}

void Toasts::Show(const Toast& toast) {
    if (!paused_) {
        Q_EMIT shown(toast.style, toast.text, toast.sprite, toast.variation);
    } else if (!heldBack_.contains(toast)) {
        // A toast equal in all four fields to one already waiting is dropped; unpaused, repeats go
        // out.
        heldBack_.append(toast);
    }
}

void Toasts::Show(const QString& style, const QString& text, const QString& sprite, int variation) {
    Show({style, text, sprite, variation});
}

void Toasts::Pause() {
    if (!std::exchange(paused_, true))
        Q_EMIT pausedChanged();
}

void Toasts::Resume() {
    if (std::exchange(paused_, false))
        Q_EMIT pausedChanged();
    // The queue is emptied before the loop, so if a listener pauses again midway, the remaining
    // toasts are appended to a fresh list, not to the one being walked.
    for (const Toast& toast : std::exchange(heldBack_, {}))
        Show(toast);
}

bool Toasts::OverPopup() {
    return Popups::AnyVisible();
}

void Toasts::HideAll() {
    heldBack_.clear();
    Q_EMIT cleared();
}

void Toasts::SetChanging(QQuickItem* counter, bool changing) {
    // Clears destroyed counters too, and keeps a counter from being listed twice.
    changing_.removeIf([counter](const QPointer<QQuickItem>& item) { return !item || item == counter; });
    if (changing && counter)
        changing_.append(counter);
    Q_EMIT changingChanged();
}

QList<QQuickItem*> Toasts::Changing() const {
    QList<QQuickItem*> counters;
    for (QQuickItem* counter : changing_)
        if (counter)
            counters.append(counter);
    return counters;
}
