#pragma once

#include "engine/Rows.h"

// The quests of one tab, for a list of QuestRow to show. An entry names its quest and its place; it also carries a
// number of its own, so that a row which is given the same quest again still starts afresh.
class QuestRows : public Rows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Published by a behaviour")

public:
    void Show(const QStringList& questIds);
    void Replace(int place, const QString& questId);

private:
    QVariantMap Entry(const QString& questId, qsizetype place);

    int made_ = 0;
};
