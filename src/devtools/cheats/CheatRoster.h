#pragma once

#include <QList>
#include <QStringList>

struct ItemSO;

// What the cheat panel's lists offer.
namespace CheatRoster {

// A separator row. With one chosen, the list's action does nothing.
inline const QString FILLER_STR = QStringLiteral("------------");

// What a row shows, and what it stands for.
struct Entry {
    QString name;
    QString value;
};
using Table = QList<Entry>;

QStringList Names(const Table& table);
QStringList Values(const Table& table);
QStringList Names(const QList<ItemSO*>& items);

extern const QStringList resources;
extern const QStringList collections;
extern const QStringList monsters;
// The asset names of a building's levels, with the level as {0}.
extern const Table technicalVillage;
extern const Table premiumVillage;
extern const Table collectibleBuildingMapping;
// Offer ids.
extern const Table offersMapping;

// The catalogue in three parts. In the first two an empty entry stands between one type and the next.
QList<ItemSO*> Items();
QList<ItemSO*> Armor();
QList<ItemSO*> Blocks();

} // namespace CheatRoster
