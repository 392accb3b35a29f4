#include "collections/album/CollectionViewer.h"

#include "collections/album/CollectionItem.h"
#include "collections/album/CollectionProgress.h"
#include "engine/Localization.h"
#include "engine/Scene.h"

#include <numeric>
#include <tuple>

void CollectionViewer::OnEnable() {
    if (_collectionItems.isEmpty())
        PopulateView();
    CollectionProgress::OnNewView.Add(this, &CollectionViewer::UpdateAlert);
    UpdateAlert();
    for (CollectionItem* cell : Cells())
        cell->StartVisibilityCheck();
    if (std::exchange(afterTheSheet_, false)) {
        StartRoutine(OpenAfterTheSheet());
        return;
    }
    Deal(kFirstHelping);
    StartRoutine(DealTheRest());
    StartRoutine(ScrollToUncollected());
}

void CollectionViewer::OnDisable() {
    afterTheSheet_ = false;
    CollectionProgress::OnNewView.Remove(this);
    for (CollectionItem* cell : Cells())
        cell->OnDisable();
}

bool CollectionViewer::Prepare() {
    if (_collectionItems.isEmpty())
        PopulateView();
    Deal(kPreparedAFrame);
    return IsDealt();
}

// Cells are dealt from where the view opens, at the top or around the first gift, and the gift itself first, since the
// tab scrolls to it.
void CollectionViewer::PopulateView() {
    Populate();
    found_ =
        Total() - static_cast<int>(std::ranges::count(Cells(), CollectionStatus::Unavailable, &CollectionItem::Status));
    const auto found = std::ranges::find(Cells(), CollectionStatus::Uncollected, &CollectionItem::Status);
    const qsizetype gift = found == Cells().end() ? -1 : found - Cells().begin();
    const qsizetype top = gift < 0 ? 0 : std::max<qsizetype>(0, gift / kColumns - kRowsAboveGift);
    dealing_.resize(places_.size());
    std::iota(dealing_.begin(), dealing_.end(), 0);
    std::ranges::stable_sort(dealing_, {}, [gift, top](qsizetype cell) {
        const qsizetype row = cell / kColumns;
        return std::tuple(cell != gift, std::abs(row - top), row < top);
    });
    Q_EMIT populated();
}

void CollectionViewer::AddSection(const QString& headingKey, const QList<CollectionItem*>& cells) {
    _collectionItems += cells;
    const int section = static_cast<int>(sections_.size());
    for (int index = 0; CollectionItem * cell : cells)
        places_.append({{"entry", QVariant::fromValue(cell)}, {"section", section}, {"index", index++}});
    sections_.append(QVariantMap{{"heading", Localization::Translate(headingKey)}, {"count", cells.size()}});
}

void CollectionViewer::Deal(qsizetype count) {
    const qsizetype before = dealt_.rowCount();
    const qsizetype after = std::min(before + count, places_.size());
    if (after == before)
        return;
    QList<QVariantMap> rows = dealt_.All();
    for (qsizetype next = before; next < after; ++next)
        rows.append(places_[dealing_[next]]);
    dealt_.Set(rows);
}

// A tab shown by a touch goes on in the same frame, and that frame has had its helping.
Routine CollectionViewer::DealTheRest() {
    co_await NextFrame();
    while (!IsDealt()) {
        co_await NextFrame();
        Deal(kDealtAFrame);
    }
}

void CollectionViewer::UpdateAlert() {
    SetAlert(!CollectionProgress::Instance()->NewIds(type_).isEmpty());
}

Routine CollectionViewer::ScrollToUncollected() {
    co_await NextFrame();
    RevealFirstGift();
    co_await AwaitDealt();
}

// The touch's own frame goes on with the sheet barely showing; the frame after it deals the first helping and scrolls
// to it before it is drawn, and the rest follow a helping a frame.
Routine CollectionViewer::OpenAfterTheSheet() {
    co_await NextFrame();
    co_await NextFrame();
    Deal(kFirstHelping);
    RevealFirstGift();
    while (!IsDealt()) {
        co_await NextFrame();
        Deal(kDealtAFrame);
    }
    co_await AwaitDealt();
}

void CollectionViewer::RevealFirstGift() {
    Scene::Layout();
    const auto gift = std::ranges::find(Cells(), CollectionStatus::Uncollected, &CollectionItem::Status);
    if (gift != Cells().end()) {
        scrollRect->Reveal((*gift)->view);
    } else {
        scrollRect->SetValue(1);
    }
}

// The walkthrough holds the buttons it finds then, so every cell must be there.
Routine CollectionViewer::AwaitDealt() {
    do {
        co_await NextFrame();
    } while (!IsDealt());
    OnRendered();
}
