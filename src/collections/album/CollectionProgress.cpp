/*
 * Keeps a saved list of unseen ids for each collection, and raises an event when one has been
 * seen.
 */
#include "collections/album/CollectionProgress.h"

#include "engine/SavedNames.h"

void CollectionProgress::Members(Record& record) {
    record("newBlocks", ListOf(CollectionsType::Blocks));
    record("newMonsters", ListOf(CollectionsType::Monsters));
    record("newItems", ListOf(CollectionsType::Items));
    record("newStickers", ListOf(CollectionsType::Stickers));
}

void CollectionProgress::OnOpened(CollectionsType type, const QString& id) {
    // Opening an entry again must not list it twice.
    if (!NewIds(type).contains(id))
        ListOf(type).append(id);
    Save();
}

void CollectionProgress::OnNewViewed(CollectionsType type, const QString& id) {
    ListOf(type).removeAll(id);
    Save();
    // Raised after the removal, so that CollectionViewer::UpdateAlert already finds the shorter
    // list and can clear its dot.
    OnNewView.Raise(type, id);
}

void CollectionProgress::KeepOnly(CollectionsType type, const QStringList& ids) {
    const qsizetype unknown = ListOf(type).removeIf([&](const QString& id) {
        if (ids.contains(id))
            return false;
        Saved::Unknown("new " + EnumName(type) + " entry", id);
        return true;
    });
    if (unknown > 0)
        Save();
}
