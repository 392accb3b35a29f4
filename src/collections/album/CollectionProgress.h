#pragma once

#include "collections/album/CollectionTypes.h"
#include "engine/SavedDocument.h"

// The entries that were found but have not been on the screen yet. Every alert dot of the album follows it.
class CollectionProgress : public SavedDocument<CollectionProgress> {
public:
    static constexpr auto kKey = "CollectionProgress";

    void Members(Record& record);

    const QStringList& NewIds(CollectionsType type) const { return newIds_[static_cast<size_t>(type)]; }
    void OnOpened(CollectionsType type, const QString& id);
    void OnNewViewed(CollectionsType type, const QString& id);
    // Leaves out, and says in the log, the ids that name no entry in play: their dots could never be seen away.
    void KeepOnly(CollectionsType type, const QStringList& ids);

    // An entry has been seen.
    static inline Event<CollectionsType, const QString&> OnNewView;

private:
    QStringList& ListOf(CollectionsType type) { return newIds_[static_cast<size_t>(type)]; }

    std::array<QStringList, kCollectionsTypes.size()> newIds_;
};
