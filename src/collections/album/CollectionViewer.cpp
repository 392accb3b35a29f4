#include "collections/album/CollectionViewer.h"

#include "collections/album/CollectionItem.h"
#include "collections/album/CollectionProgress.h"
#include "engine/Localization.h"
#include "engine/Scene.h"

void CollectionViewer::OnEnable() {
    Prepare();
    CollectionProgress::OnNewView.Add(this, &CollectionViewer::UpdateAlert);
    UpdateAlert();
    for (CollectionItem* cell : Cells())
        cell->StartVisibilityCheck();
    StartRoutine(ScrollToUncollected());
}

void CollectionViewer::OnDisable() {
    CollectionProgress::OnNewView.Remove(this);
    for (CollectionItem* cell : Cells())
        cell->OnDisable();
}

void CollectionViewer::Prepare() {
    if (_collectionItems.isEmpty())
        PopulateView();
}

void CollectionViewer::PopulateView() {
    Populate();
    found_ =
        Total() - static_cast<int>(std::ranges::count(Cells(), CollectionStatus::Unavailable, &CollectionItem::Status));
    Q_EMIT populated();
}

void CollectionViewer::AddSection(const QString& headingKey, const QList<CollectionItem*>& cells) {
    _collectionItems += cells;
    QVariantList objects;
    for (CollectionItem* cell : cells)
        objects.append(QVariant::fromValue(cell));
    sections_.append(QVariantMap{{"heading", Localization::Translate(headingKey)}, {"cells", objects}});
}

void CollectionViewer::UpdateAlert() {
    SetAlert(!CollectionProgress::Instance()->NewIds(type_).isEmpty());
}

Routine CollectionViewer::ScrollToUncollected() {
    co_await NextFrame();
    Scene::Layout();
    const auto gift = std::ranges::find(Cells(), CollectionStatus::Uncollected, &CollectionItem::Status);
    if (gift != Cells().end()) {
        scrollRect->Reveal((*gift)->view);
    } else {
        scrollRect->SetValue(1);
    }
    co_await NextFrame();
    OnRendered();
}
