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

// Reads the record stored under a key; false, and the record untouched, when there is none. An unreadable document is
// set aside and its last good copy read in its place.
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
    // Listed from the start, so that a document that the game reads only when it is needed is listed all the same.
    static inline const bool listed_ =
        (SavedNumbers::Note(T::kKey, [] { return Json::ListNumbers(static_cast<T&>(*T::Instance())); }), true);

    void OnCreated() final {
        static_cast<void>(listed_);
        LoadDocument(T::kKey, static_cast<T&>(*this));
        Log::Info("{0} : {1}", T::kKey, Preferences::Current().GetString(T::kKey, "{}"));
        OnLoaded();
    }
};
