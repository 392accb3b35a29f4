#pragma once

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "engine/Single.h"

#include <functional>

// The numeric members of every document read so far, by its key, for the developer tools that try them at their edges.
namespace SavedNumbers {

void Note(const QString& key, std::function<QList<SavedNumber>()> list);
QMap<QString, QList<SavedNumber>> All();

} // namespace SavedNumbers

// What keeps the text from being read as a T; nothing when it can be. Whatever it reads goes into a scratch T.
template <class T> QStringList TryReading(const QString& text) {
    T scratch{};
    return Json::Read(text, scratch, JsonRules::Trial);
}

// Tells the store how the document under a key is read, so that it tries it at each launch before anything is taken
// into play. Once for the program, at namespace scope: `const bool declared = DeclareDocument<Rewards>("Rewards");`.
// Every document that LoadDocument reads is declared.
template <class T> bool DeclareDocument(const QString& key) {
    Preferences::DeclareReader(key, &TryReading<T>);
    return true;
}

// Reads the record stored under a key; false, and the record untouched, when there is none. Every declared document was
// tried at the launch, and the game went on from its spare copy if one could not be read.
template <class T> bool LoadDocument(const QString& key, T& value) {
    // A document that is its own one instance lists itself (SavedDocument below).
    if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Lazy<T>>) {
        SavedNumbers::Note(key, [] {
            T scratch{};
            return Json::ListNumbers(scratch);
        });
    } else if constexpr (!std::derived_from<T, Lazy<T>>) {
        SavedNumbers::Note(key, [scratch = value]() mutable { return Json::ListNumbers(scratch); });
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
    // Listed and declared from the start, so that a document that the game reads only when it is needed is listed all
    // the same, and tried at the launch.
    static inline const bool listed_ =
        (SavedNumbers::Note(T::kKey, [] { return Json::ListNumbers(static_cast<T&>(*T::Instance())); }),
         DeclareDocument<T>(T::kKey));

    void OnCreated() final {
        static_cast<void>(listed_);
        LoadDocument(T::kKey, static_cast<T&>(*this));
        Log::Info("{0} : {1}", T::kKey, Preferences::Current().GetString(T::kKey, "{}"));
        OnLoaded();
    }
};
