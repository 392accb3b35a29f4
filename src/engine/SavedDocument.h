#pragma once

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "engine/Single.h"

// Reads the record stored under a key; false, and the record untouched, when there is none. An unreadable document is
// set aside and its last good copy read in its place.
template <class T> bool LoadDocument(const QString& key, T& value) {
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
    void OnCreated() final {
        LoadDocument(T::kKey, static_cast<T&>(*this));
        Log::Info("{0} : {1}", T::kKey, Preferences::Current().GetString(T::kKey, "{}"));
        OnLoaded();
    }
};
