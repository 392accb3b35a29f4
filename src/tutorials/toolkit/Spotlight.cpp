/*
 * Holds the cues of all walkthroughs and shows the newest one whose target lies on the popup in
 * front, or on the main screen when there is none. Show and Hide change the list and call Update,
 * which picks the cue, moves the view to its host and publishes the text. Measure then works out
 * the geometry in the view's coordinates and emits moved only when something differs from the
 * stored values.
 */
#include "tutorials/toolkit/Spotlight.h"

#include "core/text/TextUtils.h"
#include "engine/EnumName.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "engine/Scene.h"
#include "ui/Lettering.h"

#include <QRegion>

void Spotlight::Show(const QObject* owner, const Cue& cue) {
    // Removing the old entry before appending makes a renewed cue the newest, even if its owner
    // was first in the list.
    cues_.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
    cues_.append({owner, cue});
    Update();
}

void Spotlight::Hide(const QObject* owner) {
    if (cues_.removeIf([owner](const Entry& entry) { return entry.owner == owner; }) > 0)
        Update();
}

const Cue* Spotlight::Foremost() const {
    // Null stands for the main screen, which matches the null host of a target that lies on no
    // popup.
    const Popup* top = cues_.isEmpty() ? nullptr : Popups::LastShown();
    const auto found = std::find_if(cues_.rbegin(), cues_.rend(), [top](const Entry& entry) {
        const Cue& cue = entry.cue;
        // A cue without a gesture may show while its target is hidden, as no finger has to point
        // there.
        return cue.target.Host() == top && (cue.gesture == Gesture::None || cue.target.IsShowing());
    });
    // Points into cues_, so it holds only until the list next changes.
    return found == cues_.rend() ? nullptr : &found->cue;
}

void Spotlight::Update() {
    const Cue* cue = Foremost();
    QQuickItem* host = cue ? cue->target.Host() : nullptr;
    view_->setVisible(cue != nullptr);
    // The view moves before Measure runs, because all the rectangles are taken relative to it.
    view_->setParentItem(host ? host : Object());
    Publish(gesture_, cue ? cue->gesture : Gesture::None);
    Publish(next_, cue && cue->next);
    Publish(messageText_, cue ? Translated(cue->text) : QString());
    // Without a cue the old geometry stays in place, unseen, since the view is hidden.
    if (cue)
        Measure(*cue);
}

void Spotlight::Measure(const Cue& cue) {
    const QRect screen = view_->boundingRect().toAlignedRect();
    // A window's frame is drawn around it, so a window keeps that far from the edges for all of its frame to show.
    const QRect inside = screen.marginsRemoved({kFrameRoom, kFrameRoom, kFrameRoom, kFrameRoom});
    const QRectF target = cue.target.RectIn(view_);
    const QRectF destination = cue.destination.RectIn(view_);
    QVariantList clear;
    for (const QRectF& area : {target, destination})
        if (!area.isEmpty())
            clear.append(area);
    // An empty region to start with means no shades at all, whatever is subtracted later.
    QRegion shade = cue.dims && !cue.windows.isEmpty() ? screen : QRect();
    QVariantList windows;
    for (const Mark& mark : cue.windows) {
        // A window that would begin at x = -15 is cut to begin at 12.
        const QRect window = mark.RectIn(view_).toRect() & inside;
        windows.append(QRectF(window));
        // Cutting each window out of the region leaves rectangles that do not overlap, so no part
        // is dimmed twice.
        shade -= window;
        clear.append(QRectF(window));
    }
    for (const Mark& subject : cue.subjects)
        if (const QRectF area = subject.RectIn(view_); !area.isEmpty())
            clear.append(area);
    for (const QRectF& area : HeadingOf(cue))
        clear.append(area);
    QVariantList shades;
    for (const QRect& piece : shade)
        shades.append(QRectF(piece));
    const QRectF sheet = SheetOf(cue);

    // On a still screen this ends the work early, without a signal or a search for words.
    if (std::tie(target, destination, windows, shades, clear, sheet) ==
        std::tie(target_, destination_, windows_, shades_, clear_, sheet_))
        return;
    std::tie(target_, destination_, windows_, shades_, clear_, sheet_) =
        std::tie(target, destination, windows, shades, clear, sheet);
    // Looked for only when something has moved, and only for a hand that may turn: a screen holds many words.
    words_.clear();
    caption_.clear();
    if (cue.gesture == Gesture::Tap || cue.gesture == Gesture::Hold)
        FindWordsNear(target);
    Q_EMIT moved();
}

QRectF Spotlight::SheetOf(const Cue& cue) const {
    const Popup* host = cue.target.Host();
    auto* sheet = host ? host->property("panel").value<QQuickItem*>() : nullptr;
    // A host without a "panel" property gives a null item, and so an empty rectangle.
    if (!sheet || !sheet->isVisible())
        return {};
    // The children are included because a title may stick out beyond the sheet itself.
    return sheet->mapRectToItem(view_, sheet->boundingRect() | sheet->childrenRect());
}

QList<QRectF> Spotlight::HeadingOf(const Cue& cue) const {
    const Popup* host = cue.target.Host();
    auto* sheet = host ? host->property("panel").value<QQuickItem*>() : nullptr;
    if (!sheet || !sheet->isVisible())
        return {};
    QList<QRectF> heading;
    for (QQuickItem* part : Scene::Children(sheet)) {
        const bool shown = part->isVisible() && part->opacity() > 0;
        // The close button is known by the end of its object name, so a prefixed name matches too.
        // A popup without a title plate gives null, which equals no part.
        if (shown &&
            (part == host->property("titlePlate").value<QQuickItem*>() || part->objectName().endsWith("CloseButton")))
            heading.append(part->mapRectToItem(view_, part->boundingRect()));
    }
    return heading;
}

void Spotlight::FindWordsNear(const QRectF& target) {
    if (target.isEmpty())
        return;
    // A target of 100 by 100 gives a reach of 580 by 580.
    const QRectF reach = target.marginsAdded({kHandReach, kHandReach, kHandReach, kHandReach});
    // On a popup the words are the popup's; on the main screen, anybody's.
    QQuickItem* root = view_->parentItem() != Object() ? view_->parentItem()
                       : view_->window()               ? view_->window()->contentItem()
                                                       : nullptr;
    for (Lettering* label : Scene::FindAll<Lettering>(root)) {
        // The cheap test on the whole label comes before the measuring of its ink. The view's own
        // labels are skipped, or the bubble's text would count as words to avoid.
        if (!label->isVisible() || label->opacity() == 0 || view_->isAncestorOf(label) ||
            !reach.intersects(Scene::RectIn(label, view_)))
            continue;
        // A popup that is closing still shows as it fades, but its words are gone by the time the finger plays.
        if (const Popup* popup = Scene::FindAbove<Popup>(label); popup && !popup->IsOpen())
            continue;
        const QRectF ink = label->mapRectToItem(view_, label->InkedArea());
        // The centre of the ink decides: for a target from x = 100 to 200, ink from 120 to 190 is
        // its caption, while ink from 180 to 260, centred on 220, belongs to the other words.
        if (!ink.isEmpty() && reach.intersects(ink))
            (target.contains(ink.center()) ? caption_ : words_).append(ink);
    }
}

QString Spotlight::GestureName() const {
    return EnumName(gesture_);
}
