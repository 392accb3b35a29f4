/*
 * Drives the interface kit with simulated touches and reads back properties, texts, pixels and
 * warnings. The first tests share one QML page, loaded through the fixture; the later ones make a
 * small scene from inline QML, or parse rich text with no scene at all. Whatever moves or fades
 * needs time, so a test sends its input, waits, and only then looks.
 */
#include "engine/Behaviour.h"
#include "engine/Popups.h"
#include "engine/Scene.h"
#include "support/GameTest.h"
#include "ui/Lettering.h"
#include "ui/ScrollBar.h"
#include "ui/Toasts.h"

#include <QFile>
#include <QImage>
#include <QTextLayout>
#include <QWheelEvent>

using testing::HasSubstr;

namespace {

class KitTest : public GameTest {
protected:
    void OpenPage() {
        QFile page(ProjectFile("tests/ui/KitPage.qml"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        Make(page.readAll());
        player.Wait(0.5);
    }

    // Goes through the property system, so an item written in QML needs no C++ type here. A name
    // that the item does not have gives an invalid QVariant, which reads as false or 0.
    QVariant Read(const QString& name, const char* property) { return player.Object(name)->property(property); }

    // Takes shares of the item's size, from 0 at its left or top to 1 at its right or bottom, and
    // answers in scene coordinates, which the taps and drags expect. Left out, `down` means
    // halfway.
    QPointF PointOf(const QString& name, double across, double down = 0.5) {
        const QQuickItem* object = player.Object(name);
        return object->mapToScene({object->width() * across, object->height() * down});
    }
};

TEST_F(KitTest, ThePageIsDrawnInBothLanguagesWithItsRowsInReadingOrder) {
    // The language is set before the page is made, and each round ends by quitting, so the second
    // language starts afresh.
    for (const QString language : {"en", "ar"}) {
        player.Launch().language = language;
        OpenPage();
        // Arabic mirrors the row: the toggle lies to the right of the slider there, and to its
        // left in English.
        EXPECT_EQ(PointOf("Toggle", 0.5).x() > PointOf("Slider", 0.5).x(), language == "ar");

        const QString file = profile.filePath(language + ".png");
        player.Shot(file);
        const QImage shot(file);
        // Scene coordinates are scaled to the pixels of the picture: in a shot 810 wide, a point
        // at 100 is looked up at 200.
        const QPointF grey = PointOf("Greyed", 0.12, 0.65) * shot.width() / 405;
        EXPECT_EQ(shot.pixelColor(grey.toPoint()).name(), "#a59eb2");

        player.Tap("CloseButton");
        player.Wait(0.3);
        EXPECT_FALSE(player.Sees("KitPopup"));
        player.Quit();
    }
}

TEST_F(KitTest, EveryInputWorksByOneFinger) {
    OpenPage();

    player.Tap("Toggle");
    EXPECT_FALSE(Read("Toggle", "checked").toBool());

    player.DragBetween(PointOf("Slider", 0.25), PointOf("Slider", 0.7));
    EXPECT_EQ(Read("Slider", "value").toInt(), 3);

    player.Tap("DropDown");
    player.Tap("Option_2");
    EXPECT_EQ(player.Text("DropDown"), "Copper");

    // The field goes 4, 47, then 4 again after the erasure, then 40; Done accepts it and the plus
    // makes 41.
    for (const char* key : {"NumberField", "Key_4", "Key_7", "Key_Erase", "Key_0", "Key_Done", "NumberPlus"})
        player.Tap(key);
    EXPECT_EQ(Read("Number", "value").toInt(), 41);
}

TEST_F(KitTest, ALockedListIgnoresTheFingerButObeysCode) {
    OpenPage();
    auto* bar = Scene::FindFirst<ScrollBar>(player.Object("List"));
    // The bar's value is 1 at the top of the list and 0 at its foot, so a list that has not moved
    // still reads 1. Both ways of moving it by hand are tried, a drag on the rows and a tap on the
    // bar.
    bar->SetScrolling(false);
    bar->SetInteractable(false);
    player.DragBetween(PointOf("List", 0.3, 0.9), PointOf("List", 0.3, 0.1));
    player.TapAt(PointOf("ScrollBar", 0.5, 0.95));
    EXPECT_EQ(bar->Value(), 1);

    bar->SetValue(0.5);
    EXPECT_NEAR(bar->Value(), 0.5, 0.01);

    // Only the bar is unlocked, which is enough for a tap on it. A tap at 95% of its height goes
    // all the way to the foot, not merely near it.
    bar->SetInteractable(true);
    player.TapAt(PointOf("ScrollBar", 0.5, 0.95));
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(KitTest, ANotchOfTheWheelScrollsAListByAboutARow) {
    OpenPage();
    QQuickItem* list = player.Object("List");
    const QPointF middle = PointOf("List", 0.5);
    // The second notch shows that the steps add up: the list must stand within 40 of 162 after the
    // first, and within 80 of 324 after the second.
    for (int notch = 1; notch <= 2; ++notch) {
        QWheelEvent wheel(middle, list->window()->mapToGlobal(middle), {}, {0, -QWheelEvent::DefaultDeltasPerStep},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // An event made by hand carries no time of its own. Stamped a second apart, the notches
        // count as two separate turns rather than one fast spin.
        wheel.setTimestamp(notch * 1000);
        QCoreApplication::sendEvent(list->window(), &wheel);
        player.Wait(0.5);
        // A row of the page is 150 high, and the rows are spaced apart.
        EXPECT_NEAR(list->property("contentY").toDouble(), notch * 162, notch * 40) << notch;
    }
}

// The lookup starts from the popup itself, so a behaviour written among the frame's contents must
// not end up on some inner item that holds the label.
TEST_F(KitTest, ABehaviourDeclaredInAFrameBelongsToThePopup) {
    QQuickItem* popup = Make("import Delvewick.Ui\nPopupFrame { AudioSource {} Label { text: 'Hello' } }");
    EXPECT_NE(Scene::Component<Behaviour>(popup), nullptr);
}

TEST_F(KitTest, TagsBecomeColoursPicturesAndLinks) {
    // Four spans come out: the plain beginning, whose lone "<" opens no tag and stays; the white
    // "x"; the level's sprite, turned into the caption "12"; and the numbered sprite, turned into
    // a picture. Words leaves out the last two.
    const RichText text = RichText::Parse(
        R"(a<b <color=white><font="Any" material="Thing">x</font></color><sprite="LevelsAsset" name=lvl12><sprite=12>)");
    EXPECT_EQ(text.Words(), "a<b x");
    ASSERT_EQ(text.spans.size(), 4);
    EXPECT_EQ(text.spans[1].color, QColor(Qt::white));
    EXPECT_EQ(text.spans[2].caption, "12");
    EXPECT_EQ(text.spans[3].sprite, "icons/emerald");
    // The colour tag was closed before the picture, so no white may leak into it; an invalid
    // QColor means that none was set.
    EXPECT_FALSE(text.spans[3].color.isValid());

    // The link is never closed and so runs to the end of the text: a point 20 from the right edge
    // hits it, one 20 from the left falls on "See".
    auto* label = qobject_cast<Lettering*>(Make("import Delvewick.Ui\nLabel { text: 'See the <link=\"x:y\">rules' }"));
    EXPECT_EQ(label->LinkAt({label->width() - 20, label->height() / 2}), "x:y");
    EXPECT_EQ(label->LinkAt({20, label->height() / 2}), "");
}

TEST_F(KitTest, ATextThatDoesNotWrapKeepsToOneLineHoweverLong) {
    for (const int size : {16, 40}) {
        // The words are a QML expression, not a finished string, so the engine itself does the
        // repeating, to 1500 characters.
        const auto label = [&](const QString& words) {
            return Make(QString("import Delvewick.Ui\nLabel { size: %1; text: %2 }").arg(size).arg(words));
        };
        // Far longer than any text of the game, which lays out at one size and is drawn at another.
        EXPECT_EQ(label("'word '.repeat(300)")->implicitHeight(), label("'word'")->implicitHeight()) << size;
    }
}

TEST_F(KitTest, AnAmountKeepsItsSignsWhereTheTextPutsThemAmongArabicWords) {
    // The characters that are not letters, from left to right as they are drawn.
    const auto drawn = [](const QString& text) {
        const RichText rich = RichText::Parse(text);
        QTextLayout layout(rich.plain);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<std::pair<double, QChar>> marks;
        // Asking for the glyphs of one character at a time ties each drawn position to its
        // character. The isPrint test drops invisible marks, such as those that steer the
        // direction of text.
        for (int index = 0; index < rich.plain.size(); ++index) {
            const QList<QGlyphRun> glyphs = layout.glyphRuns(index, 1);
            const QChar mark = rich.plain[index];
            if (!mark.isLetter() && mark.isPrint() && !mark.isSpace() && !glyphs.isEmpty())
                marks.append({glyphs[0].positions().value(0).x() + glyphs[0].boundingRect().x(), mark});
        }
        // Pairs compare by their first member, so this puts the marks in order from left to right.
        std::ranges::sort(marks);
        QString order;
        for (const auto& [x, mark] : marks)
            order += mark;
        return order;
    };
    // The colon is read before the amount and therefore stands to its right, while the amount
    // itself keeps the order in which it was typed.
    EXPECT_EQ(drawn(QString("فرصة الضربة: <color=#FF9C00>%50</color>")), "%50:");
    EXPECT_EQ(drawn(QString("خصم %22-")), "%22-");
    EXPECT_EQ(drawn(QString("ربح %15+")), "%15+");
    EXPECT_EQ(drawn(QString("اضغط كما تشاء مقابل $4.99.")), ".$4.99");
    // Words returns the text as it was written, and a text without Arabic is laid out with nothing
    // added.
    EXPECT_EQ(RichText::Parse(QString("خصم %22-")).Words(), QString("خصم %22-"));
    EXPECT_EQ(RichText::Parse("+5 and 20%").plain, "+5 and 20%");
}

TEST_F(KitTest, APopupOpenedOverAnotherTakesItsPlaceUntilItCloses) {
    Make(R"(import Delvewick.Ui
        Item {
            PopupFrame { objectName: "Chest"; tall: true; title: "Chest"; Label { objectName: "Slots"; text: "Slots" } }
            PopupFrame { objectName: "Farm"; title: "Farm"; Label { objectName: "Wheat"; text: "Wheat" } }
            PopupFrame { objectName: "Bricks"; title: "Bricks" }
        })");
    // Shown, and not faded out: a covered sheet keeps its size while it waits.
    const auto seen = [](const QString& name) {
        // For "Title" the list holds the titles' texts; for any other name, the popups in which
        // such an item shows.
        QStringList found;
        for (Popup* popup : Popups::AllVisible()) {
            for (const QQuickItem* item : popup->findChildren<QQuickItem*>(name)) {
                bool showing = true;
                // An item's opacity is its own and says nothing of a faded parent, hence the walk
                // up through all of them.
                for (const QQuickItem* above = item; above; above = above->parentItem())
                    showing = showing && above->isVisible() && above->opacity() > 0;
                if (showing)
                    found.append(name == "Title" ? qobject_cast<const Lettering*>(item)->PlainText()
                                                 : popup->objectName());
            }
        }
        return found;
    };
    for (const char* popup : {"Chest", "Farm", "Bricks"})
        Popups::Show(popup);
    player.Wait(0.5);
    EXPECT_EQ(seen("Title"), QStringList{"Bricks"});
    EXPECT_EQ(seen("CloseButton"), QStringList{"Bricks"});
    // The tall one is the screen that the others stand on; the other is out of the way.
    EXPECT_EQ(seen("Slots"), QStringList{"Chest"});
    EXPECT_TRUE(seen("Wheat").isEmpty());

    // Just one close button shows at a time, so each tap closes the front popup, and they unwind
    // in reverse: Bricks, then Farm, leaving Chest.
    player.Tap("CloseButton");
    player.Wait(0.5);
    EXPECT_EQ(seen("Title"), QStringList{"Farm"});
    EXPECT_EQ(seen("Wheat"), QStringList{"Farm"});
    player.Tap("CloseButton");
    player.Wait(0.5);
    EXPECT_EQ(seen("Title"), QStringList{"Chest"});
    EXPECT_EQ(seen("CloseButton"), QStringList{"Chest"});
}

TEST_F(KitTest, AMissingPictureIsReported) {
    // A picture with no sprite named is no mistake, so exactly one warning is due.
    Make("import Delvewick.Ui\nItem { Picture { sprite: 'no/such' } Picture {} }");
    const QStringList warnings = player.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0].toStdString(), HasSubstr("no/such"));
}

TEST_F(KitTest, ToastsWaitOutAPauseAndThenPass) {
    Make("import Delvewick.Ui\nToastLayer {}");
    Toasts& toasts = *Toasts::Instance();
    toasts.Pause();
    // Pauses are not counted: after two of them, the single Resume below sets the toasts going.
    toasts.Pause();
    toasts.Show({.style = "ScreenCenterAlert", .text = "Level up"});
    toasts.Show({.style = "VillageHorizontalAlert", .text = "-5", .sprite = "icons/brick", .variation = 1});
    // Longer than the toasts take to pass once resumed, so their time must not run during the
    // pause.
    player.Wait(5);
    EXPECT_EQ(player.Text("ToastLayer"), "");

    toasts.Resume();
    player.Wait(0.5);
    EXPECT_EQ(player.Text("ToastLayer"), "Level up -5");
    player.Wait(3);
    EXPECT_EQ(player.Text("ToastLayer"), "");

    toasts.Show({.style = "VillageAlerts", .text = "No room", .variation = 5});
    toasts.Show({.style = "HorizontalAlert", .sprite = "icons/sword"});
    player.Wait(0.5);
    // Both toasts are still fresh here, so only HideAll can have cleared them by the next frame.
    toasts.HideAll();
    player.Frame();
    EXPECT_EQ(player.Text("ToastLayer"), "");
}

} // namespace
