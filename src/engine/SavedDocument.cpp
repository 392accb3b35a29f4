/*
 * Holds the registries of documents and id tables. Declaring or noting only stores callbacks; both
 * `All` functions call them afresh, so the answer reflects the moment of asking.
 */
#include "engine/SavedDocument.h"

namespace {

struct Declared {
    SavedDocuments::Keys keys;
    SavedDocuments::Lister members;
    bool value = false;
};

// Made on first use, since documents are declared as the program starts.
QList<Declared>& Declarations() {
    static QList<Declared> declarations;
    return declarations;
}

QMap<QString, std::pair<SavedDocuments::Lister, bool>>& Noted() {
    static QMap<QString, std::pair<SavedDocuments::Lister, bool>> noted;
    return noted;
}

QMap<QString, std::function<QStringList()>>& Tables() {
    static QMap<QString, std::function<QStringList()>> tables;
    return tables;
}

} // namespace

void SavedDocuments::Declare(Keys keys, Lister members, bool value) {
    Declarations().append({std::move(keys), std::move(members), value});
}

void SavedDocuments::Note(const QString& key, Lister members, bool value) {
    // Reading a key again replaces its entry, so the latest lister stands.
    Noted().insert(key, {std::move(members), value});
}

QMap<QString, SavedDocuments::Listed> SavedDocuments::All() {
    QMap<QString, Listed> all;
    for (const Declared& declared : std::as_const(Declarations())) {
        // Without keys the member lister is not called, which spares whatever it would create.
        const QStringList keys = declared.keys();
        if (keys.isEmpty())
            continue;
        const QList<SavedMember> members = declared.members();
        // The members are listed once and shared by all keys of the declaration. If two
        // declarations give the same key, the later one wins.
        for (const QString& key : keys)
            all.insert(key, {declared.value, members});
    }
    // What was read without being declared.
    for (auto noted = Noted().cbegin(); noted != Noted().cend(); ++noted) {
        // A declaration outranks a note: a key that is both declared and read keeps its declared
        // members.
        if (!all.contains(noted.key()))
            all.insert(noted.key(), {noted.value().second, noted.value().first()});
    }
    return all;
}

bool SavedTables::Declare(const QString& table, std::function<QStringList()> ids) {
    Tables().insert(table, std::move(ids));
    return true;
}

QMap<QString, QStringList> SavedTables::All() {
    QMap<QString, QStringList> all;
    for (auto table = Tables().cbegin(); table != Tables().cend(); ++table)
        all.insert(table.key(), table.value()());
    return all;
}
