#pragma once

#include "engine/Assets.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

// The colours of one theme, each as "#RRGGBB": every colour of the kit that differs between day and night. `Style`
// hands them on by name, and says which place in the two lists holds which.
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

// The theme that the kit is coloured by, for `Style`. Until the game sets the player's own, it is the first of
// "ThemesCollection", so that what shows before the game knows the player is coloured too.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString background READ Background NOTIFY changed)
    Q_PROPERTY(QString fieldColor READ FieldColor NOTIFY changed)
    Q_PROPERTY(QString emptyColor READ EmptyColor NOTIFY changed)
    Q_PROPERTY(QList<QColor> labelColors READ LabelColors NOTIFY changed)
    Q_PROPERTY(QList<QColor> spriteColors READ SpriteColors NOTIFY changed)

public:
    static Theme* Instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    void Show(const ThemePreset& preset);

    QString Text() const { return preset_.text; }
    QString Background() const { return preset_.background; }
    QString FieldColor() const { return preset_.fieldColor; }
    QString EmptyColor() const { return preset_.emptyColor; }
    QList<QColor> LabelColors() const { return {preset_.labelColors.begin(), preset_.labelColors.end()}; }
    QList<QColor> SpriteColors() const { return {preset_.spriteColors.begin(), preset_.spriteColors.end()}; }

Q_SIGNALS:
    void changed();

private:
    // Private, or QML would make a second one instead of calling `create`.
    Theme();

    ThemePreset preset_;
};
