/*
 * Checks that the colours of the kit come from the chosen theme and that the choice is kept. SetUp
 * builds a scene that exposes the style object, and Kit takes a snapshot of its colours for
 * comparison before and after a change of theme. A test that quits the game calls SetUp again,
 * since scene belongs to the run that ended and themes must be read afresh.
 */
#include "core/progress/UserProgress.h"
#include "core/themes/ThemeController.h"
#include "engine/Popups.h"
#include "support/GameTest.h"

#include <QColor>
#include <QMetaProperty>

namespace {

// Every colour of the kit, by name.
using Colours = std::map<std::string, QString>;

class ThemesTest : public GameTest {
protected:
    void SetUp() override {
        scene = Make(R"(import Delvewick.Ui; import Delvewick.Core
            Item {
                property QtObject style: Style
                SaveManager {}
                ThemedStyle {}
            })");
        themes = ThemeController::Instance()->GetThemes();
    }

    Colours Kit() const {
        Colours colours;
        const QObject* style = scene->property("style").value<QObject*>();
        const QMetaObject* type = style->metaObject();
        // Starting at propertyOffset leaves out inherited properties. Colours are found by type,
        // so one added to the style is covered without a change here. HexArgb keeps the alpha, so
        // two colours that differ only in opacity count as different.
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            if (property.metaType() == QMetaType::fromType<QColor>())
                colours[property.name()] = property.read(style).value<QColor>().name(QColor::HexArgb);
        }
        return colours;
    }

    static QStringList ColoursOf(const ThemePreset& theme) {
        // Names fed by a theme colour missing from this list would fail the day and night test as
        // if they had picked the colour themselves.
        return QStringList{theme.emptyColor, theme.fieldColor, theme.text, theme.background} + theme.labelColors +
               theme.spriteColors;
    }

    QQuickItem* scene = nullptr;
    QList<ThemePreset> themes;
};

TEST_F(ThemesTest, EveryColourThatDiffersByDayAndNightIsTakenFromTheTheme) {
    ASSERT_EQ(themes.size(), 2);
    ThemeController::Instance()->SetCurrentTheme(themes[0]);
    const Colours day = Kit();
    ThemeController::Instance()->SetCurrentTheme(themes[1]);
    const Colours night = Kit();

    // A theme of colours that no other place of the kit uses, each in one place only.
    ThemePreset probe = themes[0];
    probe.name = "Probe";
    int next = 1;
    // Red counts up from 1 while green and blue stay fixed, giving #ff010102, then #ff020102. Red
    // ends at 255, which limits the probe to that many colours.
    const auto unused = [&next] { return QColor::fromRgb(next++, 1, 2).name(QColor::HexArgb); };
    for (QString* colour : {&probe.emptyColor, &probe.fieldColor, &probe.text, &probe.background})
        *colour = unused();
    // The lists keep the lengths they have in the first theme, so lookups by index still find an
    // entry.
    for (QStringList* list : {&probe.labelColors, &probe.spriteColors})
        for (QString& colour : *list)
            colour = unused();
    ThemeController::Instance()->SetCurrentTheme(probe);
    const Colours probed = Kit();

    QStringList handedOn;
    for (const auto& [name, colour] : probed) {
        handedOn << colour;
        // A name with the same colour by day and night may be fixed in the kit. One that differs
        // must now show a probe colour.
        if (day.at(name) != night.at(name))
            EXPECT_TRUE(ColoursOf(probe).contains(colour)) << name << " chooses between day and night by itself";
    }
    // The other direction: a theme colour that reaches no name would be a setting without effect.
    for (const QString& colour : ColoursOf(probe))
        EXPECT_TRUE(handedOn.contains(colour)) << colour.toStdString() << " of the theme is handed on by no name";
}

TEST_F(ThemesTest, TheSwitchRecoloursTheKitAtOnceAndTheChoiceOutlivesARestart) {
    Popups::Show("OptionsPopup");
    player.Wait(0.5);
    EXPECT_EQ(Kit().at("ink"), QColor(themes[0].text).name(QColor::HexArgb));

    player.Tap("ThemeButton");
    EXPECT_EQ(Kit().at("ink"), QColor(themes[1].text).name(QColor::HexArgb));
    EXPECT_EQ(Kit().at("panel"), QColor(themes[1].spriteColors[0]).name(QColor::HexArgb));
    EXPECT_TRUE(scene->property("style").value<QObject*>()->property("dark").toBool());

    player.Quit();
    SetUp();
    EXPECT_EQ(Kit().at("ink"), QColor(themes[1].text).name(QColor::HexArgb));
}

TEST_F(ThemesTest, AThemeThatTheGameLacksGivesWayToTheFirst) {
    // The unknown id goes straight into the progress, and the game is then rebuilt so that loading
    // has to deal with it.
    UserProgress::Current()->SetCurrentThemeId("Neon");
    player.Quit();
    SetUp();
    EXPECT_EQ(Kit().at("ink"), QColor(themes[0].text).name(QColor::HexArgb));
    EXPECT_TRUE(Logged("The saved theme Neon is not in the game, and is left out"));
}

} // namespace
