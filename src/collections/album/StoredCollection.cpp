#include "collections/album/StoredCollection.h"

#include "collections/album/CollectionProgress.h"
#include "engine/SavedDocument.h"

namespace {

// One document for each of the album's collections.
const bool kDeclared = (SavedDocuments::Declare(
                            [] {
                                QStringList keys;
                                for (const CollectionsType type : kCollectionsTypes)
                                    keys.append(EnumName(type) + "Collection");
                                return keys;
                            },
                            [] {
                                StoredCollection scratch(CollectionsType::Blocks);
                                return Json::ListMembers(scratch);
                            }),
                        true);

} // namespace

void StoredCollectionItem::Members(Record& record) {
    record("id", id);
    record("status", status);
}

void StoredCollection::Members(Record& record) {
    record("list", list);
}

QString StoredCollection::Key() const {
    return EnumName(type_) + "Collection";
}

void StoredCollection::Load(const QStringList& ids) {
    LoadDocument(Key(), *this);
    for (StoredCollectionItem& entry : list)
        entry.status = std::clamp(entry.status, CollectionStatus::Unavailable, CollectionStatus::Collected);
    for (qsizetype position = 0; position < ids.size(); ++position) {
        if (!Find(ids[position]))
            list.insert(std::min(position, list.size()), {ids[position]});
    }
}

void StoredCollection::Store() const {
    SaveDocument(Key(), *this);
}

StoredCollectionItem* StoredCollection::Find(const QString& id) {
    const auto found = std::ranges::find(list, id, &StoredCollectionItem::id);
    return found == list.end() ? nullptr : &*found;
}

CollectionStatus StoredCollection::StatusOf(const QString& id) const {
    const auto found = std::ranges::find(list, id, &StoredCollectionItem::id);
    return found == list.end() ? CollectionStatus::Unavailable : found->status;
}

int StoredCollection::Count(CollectionStatus status) const {
    return static_cast<int>(std::ranges::count(list, status, &StoredCollectionItem::status));
}

qsizetype StoredCollection::FirstUncollected() const {
    const auto found = std::ranges::find(list, CollectionStatus::Uncollected, &StoredCollectionItem::status);
    return found == list.end() ? -1 : found - list.begin();
}

bool StoredCollection::Open(const QString& id) {
    StoredCollectionItem* entry = Find(id);
    if (!entry || entry->status != CollectionStatus::Unavailable)
        return false;
    PutGift(*entry);
    return true;
}

void StoredCollection::ReopenFirst() {
    PutGift(list.first());
}

void StoredCollection::PutGift(StoredCollectionItem& entry) const {
    entry.status = CollectionStatus::Uncollected;
    CollectionProgress::Instance()->OnOpened(type_, entry.id);
}
