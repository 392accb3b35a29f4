#pragma once

#include "engine/Event.h"
#include "engine/Single.h"
#include "ui/Theme.h"

// Knows the current theme: the saved one, or else the first. The kit is coloured by it.
class ThemeController : public Lazy<ThemeController> {
public:
    const ThemePreset& CurrentTheme() const { return currentTheme_; }
    void SetCurrentTheme(const ThemePreset& theme);
    void SaveCurrentTheme() const;
    QList<ThemePreset> GetThemes() const { return themes_; }

    Event<const ThemePreset&> ThemeChanged;

private:
    void OnCreated() override;

    QList<ThemePreset> themes_;
    ThemePreset currentTheme_;
};
