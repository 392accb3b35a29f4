#pragma once

#include "engine/Record.h"

// A picture: its path under data/art, without the extension.
using Sprite = QString;

// A record kept in a file of its own under data/. There is one object per file and launch, so assets are compared and
// referred to by pointer; in JSON a reference is the path. A base with several kinds offers
// `static std::unique_ptr<Base> Create(const QString& kind)`, which is given the file's "kind".
struct Asset {
    virtual ~Asset() = default;
    virtual void Members(Record& record) = 0;

    QString name;
    QString path;
};

// Loads the embedded data. A missing or broken asset is a fault of ours, reported with its file and member.
class Assets {
public:
    template <class T> static T* Load(const QString& path) {
        Asset* asset = LoadAs(path, [](const QString& kind) -> std::unique_ptr<Asset> {
            if constexpr (requires { T::Create(kind); }) {
                return T::Create(kind);
            } else {
                return std::make_unique<T>();
            }
        });
        T* typed = dynamic_cast<T*>(asset);
        if (asset && !typed)
            qWarning("data/%s.json is asked for as two different types", qUtf8Printable(path));
        return typed;
    }

    // The assets directly in a folder, by name.
    template <class T> static QList<T*> LoadAll(const QString& folder) {
        QList<T*> assets;
        for (const QString& path : List(folder))
            assets.append(Load<T>(path));
        assets.removeAll(nullptr);
        return assets;
    }

    // Reads a file that is not an Asset, such as a flat table, into any value that a record could hold.
    template <class T> static void Read(const QString& path, T& value) {
        ReadFile(path, [&](const JsonIn& in) { Json::ReadValue(in, value); });
    }

    static bool Exists(const QString& path);
    static bool HasSprite(const Sprite& sprite);
    static QStringList List(const QString& folder);

private:
    using Factory = std::unique_ptr<Asset> (*)(const QString& kind);

    static Asset* LoadAs(const QString& path, Factory create);
    static void ReadFile(const QString& path, const std::function<void(const JsonIn&)>& read);
};

template <class T> void Json::ReadReference(const JsonIn& in, T*& asset) {
    const QString path = in.Text().value_or(QString());
    asset = Assets::Exists(path) ? Assets::Load<std::remove_const_t<T>>(path) : nullptr;
    if (!asset && !path.isEmpty() && in.Rules() == JsonRules::Asset)
        in.Fail("no asset " + path);
}
