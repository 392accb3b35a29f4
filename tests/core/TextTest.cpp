/*
 * Checks how numbers and translations become the text on screen: shortened counters, signs that
 * change sides in a right-to-left language, and QML helpers that fill labels and pictures. Tests
 * that compare both writing directions start the game, quit, set the language through Launch and
 * start again, because the text helpers follow the language of the running game.
 */
#include "core/text/CounterText.h"
#include "core/text/TextComposer.h"
#include "core/text/TextUtils.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "support/GameTest.h"
#include "ui/Picture.h"

namespace {

using TextTest = GameTest;

TEST_F(TextTest, CountersAreCutToOneTenthOfTheirLeadingGroup) {
    // Digits past the first decimal are cut, not rounded: 1999 gives 1,9k, and 999999 stays at
    // 999,9k instead of becoming 1,0m. The case of a suffix matters, since q stands at 10^15 and Q
    // at 10^18.
    const std::pair<quint64, const char*> cases[] = {{0, "0"},
                                                     {999, "999"},
                                                     {1000, "1,0k"},
                                                     {1999, "1,9k"},
                                                     {12345, "12,3k"},
                                                     {999999, "999,9k"},
                                                     {123456789, "123,4m"},
                                                     {1234567890, "1,2b"},
                                                     {1000000000000, "1,0t"},
                                                     {1000000000000000, "1,0q"},
                                                     {std::numeric_limits<quint64>::max(), "18,4Q"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CounterText::UpdateText(value), text);
    // Short also takes values outside the range of quint64: a negative one becomes 0, and 1e30
    // reads the same as the largest quint64.
    EXPECT_EQ(CounterText::Short(-3), "0");
    EXPECT_EQ(CounterText::Short(1e30), "18,4Q");
}

TEST_F(TextTest, SignsChangeSidesOnlyInARightToLeftLanguage) {
    // A sign moves to the other side of its number, and the space in "20 %" is dropped on the way.
    // The x of x2 stays where it is, and an Arabic digit counts as a number just as a Latin one
    // does.
    EXPECT_EQ(TextUtils::MirrorSigns("x2 + 15, 20 % and +50% or +٥"), "x2 15+, %20 and 50+% or ٥+");

    player.StartBare();
    EXPECT_EQ(TextUtils::GetPercentageValueWithMinus(25), "-25%");
    EXPECT_EQ(TextUtils::GetTranslationForSale("Options.Quit", "-50%"), "Quit -50%");
    player.Quit();

    player.Launch().language = "ar";
    player.StartBare();
    EXPECT_EQ(TextUtils::GetPercentageValue(25), "%25");
    EXPECT_EQ(TextUtils::GetPercentageValueWithMinus(25), "%25-");
    EXPECT_EQ(TextUtils::GetTranslationForSale("Options.Quit", "%-50%"),
              Localization::Translate("Options.Quit") + " %-50");
}

TEST_F(TextTest, EveryAmountWithASignTakesOneFormInARightToLeftLanguage) {
    player.StartBare();
    EXPECT_EQ(TextUtils::GetSignedValue("+", "5"), "+5");
    EXPECT_EQ(Translated("Bonus.AddEmeralds", 5), "+5 emerald per merge");
    player.Quit();

    player.Launch().language = "ar";
    player.StartBare();
    EXPECT_EQ(TextUtils::GetSignedValue("+", "5"), "5+");
    EXPECT_EQ(TextUtils::GetSignedValue("-", "120"), "120-");
    // An amount filled into a text turns round as one written in it does.
    EXPECT_EQ(Translated("Bonus.AddEmeralds", 5), Translated("Bonus.AddEmeralds").replace("+{0}", "5+"));
    // The expected text is made from the unfilled translation, so rewording it does not break the
    // test as long as the placeholder and its sign stay together.
    EXPECT_EQ(Translated("Bonus.CritChance", 10), Translated("Bonus.CritChance").replace("{0}%", "%10"));
    // A fraction turns round whole: the warriors' house adds 0.25 to the multiplier, not 25.
    EXPECT_EQ(Translated("VillageBonus.CritMultiplier", 0.25f),
              Translated("VillageBonus.CritMultiplier").replace("+{0}", "0.25+"));
    EXPECT_EQ(Translated("Bonus.CritChance", 2.5f), Translated("Bonus.CritChance").replace("{0}%", "%2.5"));
    // The comma of 1,250 and the point of 12.5 belong to the number, so the sign passes over all
    // of it and not just the nearest digits.
    EXPECT_EQ(TextUtils::MirrorSigns("+1,250 and 12.5 %"), "1,250+ and %12.5");
    // The store's profit reads as its sale does: "%15+" beside "%22-".
    EXPECT_EQ(TextUtils::GetTranslationForSale("PremiumStore.Profit", "+15%"),
              Localization::Translate("PremiumStore.Profit") + " %15+");
    EXPECT_EQ(TextUtils::GetTranslationForSale("PremiumStore.Sale", TextUtils::GetPercentageValueWithMinus(22)),
              Localization::Translate("PremiumStore.Sale") + " %22-");
}

TEST_F(TextTest, ComposingFillsPlaceholdersInTurnAndReplacingStartsOver) {
    QQuickItem* label = Make(R"(import Delvewick.Ui; import Delvewick.Core
        Label { objectName: "Line"; text: "{0} of {1}"; SetGlyphtextPanelkit {} TextReplacerBehaviour {} })");
    auto* composer = Scene::Component<SetGlyphtextPanelkit>(label);
    // Each Compose works on the text left by the one before, so {1} outlives the first call.
    // ReplacePatternWith starts from the original pattern instead, which is why 9 disappears and
    // {1} returns.
    composer->Compose("{0}", "3");
    composer->Compose("{1}", "9");
    EXPECT_EQ(player.Text("Line"), "3 of 9");
    Scene::Component<TextReplacerBehaviour>(label)->ReplacePatternWith("4");
    EXPECT_EQ(player.Text("Line"), "4 of {1}");
}

TEST_F(TextTest, WidgetsFillTheirLabelsAndPictures) {
    // The labels are read in the order they are declared. The value 12345 is shortened to 12,3k
    // before it enters its format, c copies the text of b, and d shows "given" because a
    // sourceString takes precedence over the source label.
    Make(R"(import Delvewick.Ui; import Delvewick.Core
        Item {
            objectName: "Page"
            Label { id: a; AssignText { text: a; term: "Options.Quit" } }
            Label { SetText { textFormat: "<{0}>"; Component.onCompleted: SetTextValue(12345) } }
            Label { id: b; text: "source" }
            Label { id: c }
            Label { id: d }
            Picture { id: coin; sprite: "icons/coin" }
            Picture { id: copy; objectName: "Copy" }
            SetTextToCollection { textFields: [c]; sourceTextField: b }
            SetTextToCollection { textFields: [d]; sourceTextField: b; sourceString: "given" }
            SetSpriteToCollection { images: [copy]; sourceImage: coin }
        })");
    EXPECT_EQ(player.Text("Page"), "Quit <12,3k> source source given");
    EXPECT_EQ(qobject_cast<Picture*>(player.Object("Copy"))->Sprite(), "icons/coin");
}

} // namespace
