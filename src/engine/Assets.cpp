/*
 * Loads embedded JSON files into objects and keeps them by path, so that a path gives the same
 * pointer each time. LoadAs looks in that store first, and otherwise creates the object by its
 * kind and lets it read its own members. ReadFile does the reading for assets and plain tables
 * alike and prints the errors it collects.
 */
#include "engine/Assets.h"

#include "engine/Single.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

// The map owns the assets. LoadAs holds a reference to one entry while nested loads add others,
// which std::map allows, as inserting does not move its entries; a container that does would break
// this.
struct LoadedAssets : Lazy<LoadedAssets> {
    std::map<QString, std::unique_ptr<Asset>> byPath;
};

QString FileOf(const QString& path) {
    return ":/data/" + path + ".json";
}

} // namespace

bool Assets::Exists(const QString& path) {
    return QFile::exists(FileOf(path));
}

bool Assets::HasSprite(const Sprite& sprite) {
    return QFile::exists(":/data/art/" + sprite + ".svg");
}

// Subfolders are not searched. The paths come back without ".json", in the form that Load takes.
QStringList Assets::List(const QString& folder) {
    QStringList paths;
    for (const QFileInfo& file : QDir(":/data/" + folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        paths.append(folder + u'/' + file.completeBaseName());
    return paths;
}

Asset* Assets::LoadAs(const QString& path, Factory create) {
    auto& loaded = LoadedAssets::Instance()->byPath;
    // A null entry counts as found too: a file that was missing or of an unknown kind is reported
    // once, and later requests get null without reading it again.
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second.get();

    // It is on the list before its members are read, so that assets may refer to each other.
    std::unique_ptr<Asset>& asset = loaded[path];
    // The object is stored before its members are read, so an asset that refers back to this one
    // gets the right pointer, but to an object that may be only partly filled. Members should
    // therefore keep such a pointer and not read through it.
    ReadFile(path, [&](const JsonIn& in) {
        const std::optional<JsonIn> kindMember = in.Member("kind");
        QString kind = kindMember && kindMember->IsString() ? *kindMember->Text() : QString();
        asset = create(kind);
        if (!asset)
            return in.Fail("unknown kind " + kind);
        asset->path = path;
        asset->name = path.section(u'/', -1);
        if (!in.ExpectObject())
            return;
        Record record(in);
        // The kind has been used already, but it must be listed with the record, or RejectUnlisted
        // would treat it as an unknown member.
        if (!kind.isEmpty())
            record("kind", kind);
        asset->Members(record);
        record.RejectUnlisted();
    });
    return asset.get();
}

void Assets::ReadFile(const QString& path, const std::function<void(const JsonIn&)>& read) {
    QFile file(FileOf(path));
    // A file that cannot be opened becomes an error like those of the parser, and `read` is then
    // not called.
    const QStringList errors = file.open(QIODevice::ReadOnly)
                                   ? JsonIn::Read(QString::fromUtf8(file.readAll()), JsonRules::Asset, read)
                                   : QStringList{"no such file"};
    for (const QString& error : errors)
        qWarning("data/%s.json: %s", qUtf8Printable(path), qUtf8Printable(error));
}
