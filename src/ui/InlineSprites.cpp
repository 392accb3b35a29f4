/*
 * Turns a sprite tag into a picture's path and a caption through a JSON table that is read once,
 * at the first lookup.
 */
#include "ui/InlineSprites.h"

#include "ui/Art.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QJsonObject& Atlases() {
    static const QJsonObject atlases = [] {
        QFile file(":/data/InlineSprites.json");
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    return atlases;
}

InlineSprites::Entry LookUp(const QString& atlas, const QString& name) {
    const QJsonValue entries = Atlases()[atlas];
    // Without a name, the atlas is the key itself. If the table has no string for it, its own text
    // is taken as the path.
    if (name.isEmpty())
        return {entries.toString(atlas), {}};
    if (entries[name].isString())
        return {entries[name].toString(), {}};

    static const QRegularExpression numbered(R"(^(\D*)(\d+)$)");
    const QRegularExpressionMatch match = numbered.match(name);
    // "lvl3" splits into "lvl" and "3", so the entry "lvl#" gives the picture and "3" the caption.
    // An exact entry has won before this.
    return {entries[match.captured(1) + '#'].toString(), match.captured(2)};
}

} // namespace

InlineSprites::Entry InlineSprites::Find(const QString& atlas, const QString& name) {
    Entry entry = LookUp(atlas, name);
    if (Art::Exists(entry.sprite))
        return entry;
    qWarning("There is no inline picture \"%s\" in \"%s\"", qUtf8Printable(name), qUtf8Printable(atlas));
    return {};
}
