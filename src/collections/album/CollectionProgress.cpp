#include "collections/album/CollectionProgress.h"

void CollectionProgress::Members(Record& record) {
    record("newBlocks", ListOf(CollectionsType::Blocks));
    record("newMonsters", ListOf(CollectionsType::Monsters));
    record("newItems", ListOf(CollectionsType::Items));
    record("newStickers", ListOf(CollectionsType::Stickers));
}

void CollectionProgress::OnOpened(CollectionsType type, const QString& id) {
    if (!NewIds(type).contains(id))
        ListOf(type).append(id);
    Save();
}

void CollectionProgress::OnNewViewed(CollectionsType type, const QString& id) {
    ListOf(type).removeAll(id);
    Save();
    OnNewView.Raise(type, id);
}
