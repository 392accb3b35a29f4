#pragma once

#include <QVariantList>

struct Item;
struct ItemSO;

// Puts into words what an item is and does, as the blocks of its description.
namespace ItemFacts {

// Rows of {name, icon, text}.
QVariantList Stats(const ItemSO& item);
// What drinking a potion does.
QString Effect(const ItemSO& potion);
// Blocks of {name, icon, text}: the enchantment, a special effect, the potion upgrade, the archer house.
QVariantList InfoBlocks(const Item& item);
// Blocks of {name, icon, title, rows}, each row an {icon, text} of something that the item helps to make.
QVariantList CraftBlocks(const ItemSO& item);
int ContentHeight(const QVariantList& infoBlocks, const QVariantList& craftBlocks);

// "CAPTION: value"
QString Captioned(const QString& captionKey, const QString& value);

} // namespace ItemFacts
