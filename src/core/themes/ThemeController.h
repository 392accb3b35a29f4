#pragma once

#include "engine/Assets.h"
#include "engine/Event.h"
#include "engine/Single.h"

// The colours of one theme, each as "#RRGGBB".
struct ThemePreset {
    void Members(Record& record);

    QString name;
    QStringList labelColors;
    QStringList spriteColors;
    QString emptyColor;
    QString fieldColor;
    QString text;
    QString background;
};

// The light theme, then the dark one.
struct ThemesCollection : Asset {
    void Members(Record& record) override { record("themes", themes); }

    QList<ThemePreset> themes;
};

// Knows the current theme: the saved one, or else the first.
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
