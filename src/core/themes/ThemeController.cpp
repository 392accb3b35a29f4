/*
 * Chooses the theme on creation and passes each change to the kit and then to the listeners.
 * Setting a theme does not save it; SaveCurrentTheme writes its name to the progress.
 */
#include "core/themes/ThemeController.h"

#include "core/progress/UserProgress.h"
#include "engine/SavedNames.h"

void ThemeController::OnCreated() {
    themes_ = Assets::Load<ThemesCollection>("ThemesCollection")->themes;
    const QString id = UserProgress::Current()->CurrentThemeId();
    const auto saved = std::ranges::find(themes_, id, &ThemePreset::name);
    if (saved == themes_.end() && !id.isEmpty())
        Saved::Unknown("theme", id);
    // An empty collection gives a default ThemePreset here.
    SetCurrentTheme(saved != themes_.end() ? *saved : themes_.value(0));
}

void ThemeController::SetCurrentTheme(const ThemePreset& theme) {
    // Assigned before the event, because a listener such as ThemeButton::ShowTheme reads the theme
    // back through CurrentTheme().
    currentTheme_ = theme;
    Theme::Instance()->Show(currentTheme_);
    ThemeChanged.Raise(currentTheme_);
}

void ThemeController::SaveCurrentTheme() const {
    UserProgress::Current()->SetCurrentThemeId(currentTheme_.name);
}
