/*
 * Keeps one collection's entries and statuses, and reads and writes them as a document named after
 * its type. Load must run before the other calls mean anything, as it sets the ids in play,
 * through which counting, searching for gifts and opening all go. Opening changes memory and tells
 * CollectionProgress; saving is left to the caller, who can open several entries and store once.
 */
#include "collections/album/StoredCollection.h"

#include "collections/album/CollectionProgress.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"

namespace {

// One document for each of the album's collections, tried at each launch and listed for the developer tools.
const bool kDeclared = [] {
    // Runs during static initialization, before main. The lambdas capture the type and key by
    // value, since they are called after this loop has ended.
    for (const CollectionsType type : kCollectionsTypes) {
        const QString key = EnumName(type) + "Collection";
        Preferences::DeclareReader(
            key,
            [type](const QString& text) {
                // Reads into a throwaway object, so trying a text never touches the collection in
                // play.
                StoredCollection scratch(type);
                return Json::Try(text, scratch);
            },
            [type](const QString& text) {
                StoredCollection whole(type);
                Json::Read(text, whole);
                return Json::Write(whole);
            });
        SavedDocuments::Declare([key] { return QStringList{key}; },
                                [type] {
                                    StoredCollection scratch(type);
                                    return Json::ListMembers(scratch);
                                });
    }
    return true;
}();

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
    ids_ = ids;
    LoadDocument(Key(), *this);
    const QString what = EnumName(type_) + " entry";
    for (StoredCollectionItem& entry : list) {
        // Unavailable and Collected are passed as the bounds, so they must stay the lowest and
        // highest values of the enum.
        entry.status = static_cast<CollectionStatus>(Saved::Within(
            what + ' ' + entry.id + " status", static_cast<int>(entry.status),
            static_cast<int>(CollectionStatus::Unavailable), static_cast<int>(CollectionStatus::Collected)));
        if (!ids.contains(entry.id))
            Saved::Unknown(what, entry.id);
    }
    // With [a, c] saved and a, b, c in play, b is missing at position 1 and goes in there, giving
    // [a, b, c]. Entries out of play can shift this: [x, a] with a, b in play becomes [x, b, a].
    // The list's order is therefore not the order of play, which is why Count and FirstUncollected
    // walk ids_ instead.
    for (qsizetype position = 0; position < ids.size(); ++position) {
        if (!Find(ids[position]))
            list.insert(std::min(position, list.size()), {ids[position]});
    }
}

void StoredCollection::Store() const {
    SaveDocument(Key(), *this);
}

// The pointer leads into `list` and holds only until entries are inserted. Entries out of play are
// found too, so callers that must skip them check ids_ first.
StoredCollectionItem* StoredCollection::Find(const QString& id) {
    const auto found = std::ranges::find(list, id, &StoredCollectionItem::id);
    return found == list.end() ? nullptr : &*found;
}

// An id without an entry reads as not found yet, the same as a closed one.
CollectionStatus StoredCollection::StatusOf(const QString& id) const {
    const auto found = std::ranges::find(list, id, &StoredCollectionItem::id);
    return found == list.end() ? CollectionStatus::Unavailable : found->status;
}

int StoredCollection::Count(CollectionStatus status) const {
    return static_cast<int>(std::ranges::count(ids_, status, [this](const QString& id) { return StatusOf(id); }));
}

qsizetype StoredCollection::FirstUncollected() const {
    const auto found =
        std::ranges::find(ids_, CollectionStatus::Uncollected, [this](const QString& id) { return StatusOf(id); });
    return found == ids_.end() ? -1 : found - ids_.begin();
}

// Before Load, ids_ is empty and nothing opens. An entry with a gift or already collected gives
// false, which callers use to skip saving.
bool StoredCollection::Open(const QString& id) {
    StoredCollectionItem* entry = ids_.contains(id) ? Find(id) : nullptr;
    if (!entry || entry->status != CollectionStatus::Unavailable)
        return false;
    PutGift(*entry);
    return true;
}

// Goes past Open on purpose, since Open would refuse an entry that is not Unavailable. Does
// nothing if no ids are in play.
void StoredCollection::ReopenFirst() {
    if (StoredCollectionItem* first = ids_.isEmpty() ? nullptr : Find(ids_.first()))
        PutGift(*first);
}

void StoredCollection::PutGift(StoredCollectionItem& entry) const {
    entry.status = CollectionStatus::Uncollected;
    CollectionProgress::Instance()->OnOpened(type_, entry.id);
}
