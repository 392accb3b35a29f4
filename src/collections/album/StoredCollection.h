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

// One of the album's four saved lists. Entries are never removed, so they are looked up by id and not by position.
class StoredCollection {
public:
    explicit StoredCollection(CollectionsType type) : type_(type) {}

    void Members(Record& record);
    // Reads the saved list and adds, each in its place, the entries that it lacks.
    void Load(const QStringList& ids);
    void Store() const;

    StoredCollectionItem* Find(const QString& id);
    CollectionStatus StatusOf(const QString& id) const;
    int Count(CollectionStatus status) const;
    // -1 for none.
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
};
