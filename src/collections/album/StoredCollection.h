#pragma once

#include "collections/album/CollectionTypes.h"

#include <QList>
#include <QString>

class Record;

struct StoredCollectionItem {
    void Members(Record& record);

    QString id;
    CollectionStatus status = CollectionStatus::Unavailable;
};

// One of the album's four saved lists. Entries are never removed, so they are looked up by id and not by position. An
// entry that this build of the game lacks, written by an older or a newer one, stays in the list for that build, but is
// out of play: it is neither counted, nor opened, nor shown.
class StoredCollection {
public:
    explicit StoredCollection(CollectionsType type) : type_(type) {}

    void Members(Record& record);
    // Reads the saved list and adds, each in its place, the entries that it lacks. `ids` are those in play, in order.
    void Load(const QStringList& ids);
    void Store() const;

    StoredCollectionItem* Find(const QString& id);
    CollectionStatus StatusOf(const QString& id) const;
    // Of the entries in play.
    int Count(CollectionStatus status) const;
    // The place among the entries in play, or -1 for none.
    qsizetype FirstUncollected() const;

    // Puts a gift on an entry that was not found before, and says whether it did.
    bool Open(const QString& id);
    // Puts a gift on the first entry even if it has paid already.
    void ReopenFirst();

    QList<StoredCollectionItem> list;

private:
    QString Key() const;
    void PutGift(StoredCollectionItem& entry) const;

    CollectionsType type_;
    QStringList ids_;
};
