/*
 * Colours its object from the current theme at Start and again at each theme change.
 */
#include "core/themes/SetThemeColor.h"

#include "core/themes/ThemeController.h"

void SetThemeColor::Start() {
    UpdateColor(ThemeController::Instance()->CurrentTheme());
    ThemeController::Instance()->ThemeChanged.Add(this, &SetThemeColor::UpdateColor);
}

void SetThemeColor::UpdateColor(const ThemePreset& theme) {
    Object()->setProperty("color", QColor(ColorIn(theme)));
}

QString SetThemeColor::ColorIn(const ThemePreset& theme) const {
    const auto pick = [this](const QStringList& colors) {
        // With three colours, an index of 7 gives the last and -2 the first. An empty list makes
        // the position -1, for which value() returns an empty string.
        return colors.value(std::min<qsizetype>(std::max(index, 0), colors.size() - 1));
    };
    switch (colorType) {
    case ColorType::Background:
        return theme.background;
    case ColorType::Field:
        return theme.fieldColor;
    case ColorType::Label:
        return pick(theme.labelColors);
    case ColorType::Sprite:
        return pick(theme.spriteColors);
    case ColorType::Empty:
        return theme.emptyColor;
    // Text shares the return below with any value outside the enum.
    case ColorType::Text:
        break;
    }
    return theme.text;
}
