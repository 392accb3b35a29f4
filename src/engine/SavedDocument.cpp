#include "engine/SavedDocument.h"

namespace {

QMap<QString, std::function<QList<SavedNumber>()>>& Listers() {
    static QMap<QString, std::function<QList<SavedNumber>()>> listers;
    return listers;
}

} // namespace

void SavedNumbers::Note(const QString& key, std::function<QList<SavedNumber>()> list) {
    Listers().insert(key, std::move(list));
}

QMap<QString, QList<SavedNumber>> SavedNumbers::All() {
    QMap<QString, QList<SavedNumber>> all;
    for (auto lister = Listers().cbegin(); lister != Listers().cend(); ++lister)
        all.insert(lister.key(), lister.value()());
    return all;
}
