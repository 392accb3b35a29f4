#pragma once

#include "engine/Event.h"
#include "engine/Scene.h"

// A window over the scene, which fills the screen and, while open, takes every touch that its controls do not. One
// declared in a scene is kept and may be shown again; one made by `Popups::Get` from its template is discarded after
// hiding. Wherever it is declared, it is drawn above the scene: by `sortingOrder`, then the latest shown on top.
class Popup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
    Q_PROPERTY(bool overlay READ HasOverlay WRITE SetOverlay NOTIFY overlayChanged)
    Q_PROPERTY(bool covered READ IsCovered NOTIFY coveredChanged)
    Q_PROPERTY(int sortingOrder MEMBER sortingOrder)

public:
    // How long it stays on the screen after `Hide`, in real seconds. Touches pass through it meanwhile.
    static constexpr double kClosingTime = 0.15;

    explicit Popup(QQuickItem* parent = nullptr);

    // Enables the behaviours inside, then raises `shown`.
    Q_INVOKABLE void Show();
    // Raises `hidden` now. The behaviours inside are disabled when it has closed, just before `closed`.
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void HideAtOnce();

    // From `Show` until `Hide`; `isVisible` also covers the closing.
    bool IsOpen() const { return open_; }
    // While another popup is open over it: then that one alone is to be seen, with one title and one way out.
    bool IsCovered() const { return covered_; }
    // Hidden but still on the screen, and disabled so that touches pass through.
    bool IsClosing() const { return !open_ && isVisible(); }
    bool HasOverlay() const { return overlay_; }
    void SetOverlay(bool overlay);

    template <class T> T* Find() { return Scene::FindFirst<T>(this); }

    int sortingOrder = 0;
    Event<> OnShown;
    Event<> OnHidden;

Q_SIGNALS:
    void openChanged();
    void overlayChanged();
    void coveredChanged();
    void shown();
    void hidden();
    void closed();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    friend class Popups;

    void FinishClosing();
    void SetCovered(bool covered);

    double closesAt_ = 0;
    bool open_ = false;
    bool covered_ = false;
    bool overlay_ = true;
    bool fresh_ = false;
};
