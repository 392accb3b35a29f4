/*
 * Carries a popup from hidden to open, through closing, and back. `Show` and `Hide` switch the
 * state and have `Popups` order the stack. The closing ends in `FinishClosing`, called by
 * `Popups::Update` once the time is up, or sooner by `HideAtOnce` or a new `Show`.
 */
#include "engine/Popup.h"

#include "engine/Clock.h"
#include "engine/Popups.h"
#include "engine/Run.h"
#include "engine/Stage.h"

Popup::Popup(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setVisible(false);
    const QQuickItem* layer = Run::Current().GetStage().PopupLayer();
    setSize(layer->size());
    connect(layer, &QQuickItem::heightChanged, this, [this, layer] { setSize(layer->size()); });
}

void Popup::componentComplete() {
    QQuickItem::componentComplete();
    setParentItem(Run::Current().GetStage().PopupLayer());
    Popups::Enlist(this);
}

void Popup::Show() {
    if (open_)
        return;
    // Shown again while closing: it closes first, so that every showing enables its behaviours.
    const bool fresh = std::exchange(fresh_, false);
    // With `fresh_` still set, this call would destroy a closing template copy just as it is shown
    // again.
    FinishClosing();
    fresh_ = fresh;

    open_ = true;
    Popups::BringToFront(this);
    setVisible(true);
    // Must follow `setVisible`, as restacking counts only visible popups.
    Popups::Restack();
    Q_EMIT openChanged();
    Q_EMIT shown();
    OnShown.Raise();
}

void Popup::Hide() {
    if (!open_)
        return;
    open_ = false;
    // Hidden at 10.0, it goes at the first update from 10.15 on.
    closesAt_ = Clock::RealTime() + kClosingTime;
    Popups::Restack();
    // While it fades it is only a picture: the next touch belongs to whatever it uncovers.
    setEnabled(false);
    Q_EMIT openChanged();
    Q_EMIT hidden();
    OnHidden.Raise();
}

void Popup::HideAtOnce() {
    Hide();
    FinishClosing();
}

void Popup::FinishClosing() {
    if (open_ || !isVisible())
        return;
    setVisible(false);
    SetCovered(false);
    setEnabled(true);
    Popups::SweepSoon();
    Q_EMIT closed();
    // `open_` is asked again because a handler of `closed` may have called `Show`.
    if (fresh_ && !open_)
        Scene::Destroy(this);
}

void Popup::SetCovered(bool covered) {
    if (covered_ == covered)
        return;
    covered_ = covered;
    Q_EMIT coveredChanged();
}

void Popup::SetOverlay(bool overlay) {
    if (overlay_ == overlay)
        return;
    overlay_ = overlay;
    Q_EMIT overlayChanged();
}
