#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>

// One short message that floats over the game and takes no touches.
struct Toast {
    // "ScreenCenterAlert": big news in mid-screen.
    // "HorizontalAlert": a quest's picture sliding in at the side; variation 0 is new, 1 is finished.
    // "VillageAlerts": a sentence about what stands in the way; variation 5 means "no room".
    // "VillageHorizontalAlert": a picture and an amount with its sign; variation 0 is gained, 1 is spent.
    QString style{};
    QString text{};
    QString sprite{};
    int variation = 0;

    bool operator==(const Toast&) const = default;
};

// Hands toasts to the ToastLayer, or holds them back while a window wants the player's whole attention.
class Toasts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool paused READ Paused NOTIFY pausedChanged)
    Q_PROPERTY(bool overPopup READ OverPopup NOTIFY overPopupChanged)
    // A part of the screen with words of its own, which toasts keep clear of. Empty for none.
    Q_PROPERTY(QRectF reserved MEMBER reserved_ NOTIFY reservedChanged)
    // The counters whose numbers have just changed, which toasts keep clear of while the player reads them.
    Q_PROPERTY(QList<QQuickItem*> changing READ Changing NOTIFY changingChanged)

public:
    static Toasts* Instance();
    static Toasts* create(QQmlEngine*, QJSEngine*);

    void Show(const Toast& toast);
    Q_INVOKABLE void Show(const QString& style, const QString& text, const QString& sprite = {}, int variation = 0);

    // Pauses are not counted: one Resume ends them all.
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Resume();
    bool Paused() const { return paused_; }

    static bool OverPopup();

    // Drops what is showing and what is held back.
    Q_INVOKABLE void HideAll();

    Q_INVOKABLE void SetChanging(QQuickItem* counter, bool changing);
    QList<QQuickItem*> Changing() const;

Q_SIGNALS:
    void shown(const QString& style, const QString& text, const QString& sprite, int variation);
    void cleared();
    void pausedChanged();
    void overPopupChanged();
    void reservedChanged();
    void changingChanged();

private:
    // Private, or QML would make a second one instead of calling `create`.
    Toasts();

    bool paused_ = false;
    QRectF reserved_;
    QList<Toast> heldBack_;
    QList<QPointer<QQuickItem>> changing_;
};
