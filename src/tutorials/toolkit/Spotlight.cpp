#include "tutorials/toolkit/Spotlight.h"

#include "core/text/TextUtils.h"
#include "engine/EnumName.h"
#include "engine/Popup.h"
#include "engine/Popups.h"

#include <QRegion>

void Spotlight::Show(const QObject* owner, const Cue& cue) {
    cues_.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
    cues_.append({owner, cue});
    Update();
}

void Spotlight::Hide(const QObject* owner) {
    if (cues_.removeIf([owner](const Entry& entry) { return entry.owner == owner; }) > 0)
        Update();
}

const Cue* Spotlight::Foremost() const {
    const Popup* top = cues_.isEmpty() ? nullptr : Popups::LastShown();
    const auto found = std::find_if(cues_.rbegin(), cues_.rend(), [top](const Entry& entry) {
        const Cue& cue = entry.cue;
        return cue.target.Host() == top && (cue.gesture == Gesture::None || cue.target.IsShowing());
    });
    return found == cues_.rend() ? nullptr : &found->cue;
}

void Spotlight::Update() {
    const Cue* cue = Foremost();
    QQuickItem* host = cue ? cue->target.Host() : nullptr;
    view_->setVisible(cue != nullptr);
    view_->setParentItem(host ? host : Object());
    Publish(gesture_, cue ? cue->gesture : Gesture::None);
    Publish(next_, cue && cue->next);
    Publish(messageText_, cue ? Translated(cue->text) : QString());
    if (cue)
        Measure(*cue);
}

void Spotlight::Measure(const Cue& cue) {
    const QRect screen = view_->boundingRect().toAlignedRect();
    // A window's frame is drawn around it, so a window keeps that far from the edges for all of its frame to show.
    const QRect inside = screen.marginsRemoved({kFrameRoom, kFrameRoom, kFrameRoom, kFrameRoom});
    const QRectF target = cue.target.RectIn(view_);
    const QRectF destination = cue.destination.RectIn(view_);
    QRectF busy = target | destination;
    QRegion shade = cue.dims && !cue.windows.isEmpty() ? screen : QRect();
    QVariantList windows;
    for (const Mark& mark : cue.windows) {
        const QRect window = mark.RectIn(view_).toRect() & inside;
        windows.append(QRectF(window));
        shade -= window;
        busy |= window;
    }
    QVariantList shades;
    for (const QRect& piece : shade)
        shades.append(QRectF(piece));

    if (std::tie(target, destination, windows, shades) == std::tie(target_, destination_, windows_, shades_))
        return;
    std::tie(target_, destination_, busy_, windows_, shades_) = std::tie(target, destination, busy, windows, shades);
    Q_EMIT moved();
}

QString Spotlight::GestureName() const {
    return EnumName(gesture_);
}
