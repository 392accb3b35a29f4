#pragma once

#include <QString>

// Finds the picture of a <sprite> tag. The tag names a sprite outright (<sprite="icons/coin">) or an entry of
// data/InlineSprites.json (<sprite=12>, <sprite="BlocksAsset" name="8">). An entry whose name ends in "#" stands for
// that name with any number, which is then written over the picture (<sprite="LevelsAsset" name=lvl3>).
namespace InlineSprites {

struct Entry {
    QString sprite;
    QString caption;
};

// Warns and gives an empty entry for a tag that names no picture.
Entry Find(const QString& atlas, const QString& name);

} // namespace InlineSprites
