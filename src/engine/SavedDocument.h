#pragma once

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "engine/Single.h"

#include <functional>

// What keeps the text from being read as a T, and what it lacks of what the game always writes; nothing when it can be
// read whole. Whatever it reads goes into a scratch T.
template <class T> JsonTrial TryReading(const QString& text) {
    T scratch{};
    return Json::Try(text, scratch);
}

// The text read as a new T, written whole (Preferences::Completed).
template <class T> QString Completed(const QString& text) {
    T whole{};
    Json::Read(text, whole);
    return Json::Write(whole);
}

// Every document that the game can read, by its key, with its members, for the developer tools that try each one at
// its edges. A document is declared where it is read, whether the game reads it at every launch or only when it is
// needed, under a key that is fixed or named at run time. What LoadDocument reads is listed all the same. A document
// under a fixed key is also tried at each launch, before anything is taken into play (Preferences::DeclareReader).
// Declare it once for the program, at namespace scope:
//
//     const bool kDeclared = SavedDocuments::Declare<Rewards>(kKey);
namespace SavedDocuments {

using Keys = std::function<QStringList()>;
using Lister = std::function<QList<SavedMember>()>;

// `value` says whether the keys hold a plain value of the store (a number or a text) rather than a JSON document.
void Declare(Keys keys, Lister members, bool value = false);
// A key that the game has read, or is about to.
void Note(const QString& key, Lister members, bool value = false);

// The documents under a key named only at run time.
template <class T> bool Declare(Keys keys, Saved::Meaning meaning = {}) {
    Declare(std::move(keys), [meaning] {
        T scratch{};
        return Json::ListMembers(scratch, meaning);
    });
    return true;
}

template <class T> bool Declare(const QString& key, Saved::Meaning meaning = {}) {
    Preferences::DeclareReader(key, &TryReading<T>, &Completed<T>);
    return Declare<T>([key] { return QStringList{key}; }, meaning);
}

// A single value of the store under each key: a number of the type T, or a QString.
template <class T> Lister ValueLister(Saved::Meaning meaning = {}) {
    return [meaning] {
        T scratch{};
        return Json::ListMembers(scratch, meaning);
    };
}

template <class T> bool DeclareValue(Keys keys, Saved::Meaning meaning = {}) {
    Declare(std::move(keys), ValueLister<T>(meaning), true);
    return true;
}

template <class T> bool DeclareValue(const QString& key, Saved::Meaning meaning = {}) {
    return DeclareValue<T>([key] { return QStringList{key}; }, meaning);
}

struct Listed {
    bool value = false;
    QList<SavedMember> members;
};
QMap<QString, Listed> All();

} // namespace SavedDocuments

// The ids of the things that saved documents name (Saved::Meaning), by the table's name: in their order, so that an
// index names the entry at its place. Declared by whoever owns the table; they are asked for while a launch runs.
namespace SavedTables {

// True, so that a file can declare its tables as it starts.
bool Declare(const QString& table, std::function<QStringList()> ids);
QMap<QString, QStringList> All();

} // namespace SavedTables

// Reads the record stored under a key; false, and the record untouched, when there is none. Every declared document was
// tried at the launch, and the game went on from its spare copy if one could not be read.
template <class T> bool LoadDocument(const QString& key, T& value) {
    // A document that is its own one instance lists itself (SavedDocument below).
    if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Lazy<T>>) {
        SavedDocuments::Note(key, [] {
            T scratch{};
            return Json::ListMembers(scratch);
        });
    } else if constexpr (!std::derived_from<T, Lazy<T>>) {
        SavedDocuments::Note(key, [scratch = value]() mutable { return Json::ListMembers(scratch); });
    }
    const std::optional<QString> text = Preferences::Current().GetDocument(key, [&](const QString& candidate) {
        if constexpr (Json::IsRecord<T>) {
            return Json::Read(candidate, value, JsonRules::Trial);
        } else {
            T scratch{};
            return Json::Read(candidate, scratch);
        }
    });
    if (text)
        Json::Read(*text, value);
    return text.has_value();
}

template <class T> void SaveDocument(const QString& key, const T& value) {
    Preferences::Current().SetString(key, Json::Write(value));
}

// A record that loads itself on first use. T gives `static constexpr auto kKey` and `Members`.
template <class T> class SavedDocument : public Lazy<T> {
public:
    void Save() const { SaveDocument(T::kKey, static_cast<const T&>(*this)); }

protected:
    virtual void OnLoaded() {}

private:
    // Declared from the start, so that a document that the game reads only when it is needed is listed all the same,
    // and tried at the launch. It lists the one instance, which a scratch copy would take the place of.
    static inline const bool declared_ =
        (Preferences::DeclareReader(T::kKey, &TryReading<T>, &Completed<T>),
         SavedDocuments::Declare([] { return QStringList{T::kKey}; },
                                 [] { return Json::ListMembers(static_cast<T&>(*T::Instance())); }),
         true);

    void OnCreated() final {
        static_cast<void>(declared_);
        LoadDocument(T::kKey, static_cast<T&>(*this));
        Log::Info("{0} : {1}", T::kKey, Preferences::Current().GetString(T::kKey, "{}"));
        OnLoaded();
    }
};
