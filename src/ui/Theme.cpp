/*
 * Holds the one preset that the kit is coloured by. Show replaces it whole and emits changed, the
 * notify signal of all its properties, so every QML binding to a colour is read again.
 */
#include "ui/Theme.h"

#include "engine/SavedDocument.h"
#include "engine/Single.h"

namespace {

const bool kListed = SavedTables::Declare("theme", [] {
    QStringList names;
    for (const ThemePreset& preset : Assets::Load<ThemesCollection>("ThemesCollection")->themes)
        names.append(preset.name);
    return names;
});

} // namespace

void ThemePreset::Members(Record& record) {
    record("name", name);
    record("labelColors", labelColors);
    record("spriteColors", spriteColors);
    record("emptyColor", emptyColor);
    record("fieldColor", fieldColor);
    record("text", text);
    record("background", background);
}

// With an empty list, value(0) gives a preset of empty strings.
Theme::Theme() : preset_(Assets::Load<ThemesCollection>("ThemesCollection")->themes.value(0)) {}

// Not a Lazy: the QML tools cannot see the QObject behind a template.
Theme* Theme::Instance() {
    static QPointer<Theme> instance;
    if (!instance)
        KeepForRun(instance = new Theme);
    return instance;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    // The QML engine must not delete an object that C++ also reaches through Instance.
    QJSEngine::setObjectOwnership(Instance(), QJSEngine::CppOwnership);
    return Instance();
}

void Theme::Show(const ThemePreset& preset) {
    preset_ = preset;
    Q_EMIT changed();
}
