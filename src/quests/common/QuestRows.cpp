/*
 * Builds the entries of a quest list and hands over the complete list each time, even when one
 * place changes.
 */
#include "quests/common/QuestRows.h"

void QuestRows::Show(const QStringList& questIds) {
    QList<QVariantMap> entries;
    for (const QString& id : questIds)
        entries.append(Entry(id, entries.size()));
    Set(entries);
}

void QuestRows::Replace(int place, const QString& questId) {
    QList<QVariantMap> entries = All();
    // `place` must be an index already in the list.
    entries[place] = Entry(questId, place);
    Set(entries);
}

QVariantMap QuestRows::Entry(const QString& questId, qsizetype place) {
    return {{"id", questId}, {"place", place}, {"serial", ++made_}};
}
