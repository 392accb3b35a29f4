#pragma once

#include "engine/Behaviour.h"

struct ThemePreset;

// Keeps its object's `color` at one colour of the current theme.
class SetThemeColor : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorType colorType MEMBER colorType)
    Q_PROPERTY(int index MEMBER index)

public:
    enum class ColorType { Text, Background, Field, Label, Sprite, Empty };
    Q_ENUM(ColorType)

    void UpdateColor(const ThemePreset& theme);

    ColorType colorType = ColorType::Text;
    // For the kinds that are lists; it is brought into range.
    int index = 0;

protected:
    void Start() override;

private:
    QString ColorIn(const ThemePreset& theme) const;
};
