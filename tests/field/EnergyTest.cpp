/*
 * Covers energy from the tap that spends it, through its return with time, to the popups that sell
 * a refill or a subscription. Each test passes its remote settings to PlayWith, which starts or
 * restarts the game under them, and RunOut then brings about the empty state. The tap counter
 * tells whether a tap mined: it goes from 10 to 9 if so, and stays at 10 if energy refused it.
 */
#include "FieldLifeTest.h"
#include "field/energy/EnergyController.h"
#include "field/mining/MiningTaps.h"
#include "store/front/PremiumStoreInitializer.h"
#include "ui/RichText.h"
#include "village/VillageProgress.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace {

class EnergyTest : public FieldLifeTest {
protected:
    // Skips the inherited set-up, so that play begins in PlayWith, once the settings are in place.
    void SetUp() override {}

    static EnergyController& Energy() { return *EnergyController::Instance(); }

    // The settings are spliced in after the first member, so they must be empty or begin with a
    // comma.
    void PlayWith(const QString& settings) {
        SetRemoteConfig(R"({"energy_enabled":true)" + settings + "}");
        player.IsRunning() ? Restart() : Play();
    }

    // The tap matters as much as the zero: it is what opens the offer, or mines when energy is
    // off.
    void RunOut() {
        Energy().SetEnergy(0);
        Press("TapButton");
    }

    // What a refill costs now.
    int Refill() {
        // Resetting to 1000 each time makes the difference at the end the price of this refill
        // alone.
        VillageProgress::Instance()->SetEmeralds(1000);
        RunOut();
        Press("BuyEnergy");
        EXPECT_EQ(Energy().Energy(), 500);
        return 1000 - Progress().Emeralds();
    }
};

TEST_F(EnergyTest, TapsSpendItAndTimeBringsItBackOnce) {
    PlayWith("");
    player.Tap("TapButton");
    EXPECT_EQ(player.Text("EnergyBar"), "499");

    Energy().SetEnergy(100);
    // One point returns every 15 seconds, so the 600 seconds away below add 40.
    player.Wait(15);
    EXPECT_EQ(Energy().Energy(), 101);
    player.Away(600);
    EXPECT_EQ(Energy().Energy(), 141);
    Restart(150);
    EXPECT_EQ(Energy().Energy(), 152) << "ten for the absence, and one as the routine starts";
    // With the clock set back an hour, the absence adds nothing and only the starting point is
    // gained.
    Restart(-3600);
    EXPECT_EQ(Energy().Energy(), 153);
}

TEST_F(EnergyTest, ItStaysOffUntilItsStartPoint) {
    PlayWith(R"(,"energy_start_point":2)");
    RunOut();
    EXPECT_FALSE(player.Sees("EnergyBar"));
    EXPECT_EQ(Game().Mining().TapCounter(), 9);
}

TEST_F(EnergyTest, TheFirstRefillIsFreeAndThePriceClimbsUntilMidnight) {
    PlayWith("");
    // The price stops climbing at 120, which the repeated last entry checks.
    for (const int price : {0, 20, 40, 60, 90, 120, 120})
        EXPECT_EQ(Refill(), price);
    EXPECT_EQ(Game().Mining().TapCounter(), 10);
    Restart(24 * 3600);
    // The next day starts at 20 and not at 0, as the free refill is given once.
    EXPECT_EQ(Refill(), 20);
}

TEST_F(EnergyTest, OnlyTheGiftModeKeepsTheFreeRefill) {
    PlayWith(R"(,"first_energy_add_mode":2)");
    EXPECT_EQ(Refill(), 20);
}

TEST_F(EnergyTest, EachModeOffersItsOwnChoices) {
    struct Case {
        int mode;
        QString popup;
        bool refill;
        bool subscription;
    };
    for (const Case& c : {Case{1, "EnergyRefillButtonsPopup", true, true},
                          {2, "EnergyRefillWindowPopup", true, true},
                          {3, "EnergyRefillWindowPopup", true, false},
                          {4, "PurchaseSubscriptionPopup", false, true}}) {
        SCOPED_TRACE(c.mode);
        // Both settings take the mode, since one argument fills each %1.
        PlayWith(QString(R"(,"first_energy_add_mode":%1,"energy_add_mode":%1)").arg(c.mode));
        RunOut();
        EXPECT_EQ(player.Sees("BuyEnergy"), c.refill);
        EXPECT_EQ(player.Sees("SubscriptionButton"), c.subscription);
        // Pressing through the popup's name also checks that the right popup opened.
        Press(c.popup + "/CloseButton");
    }
}

TEST_F(EnergyTest, TheSubscriptionSwitchesItOff) {
    PlayWith(R"(,"pop_up_subscription_energy":1)");
    // The first refill is a gift, and nothing else can be chosen.
    Refill();
    RunOut();
    EXPECT_FALSE(player.Sees("SubscriptionDetails"));
    Press("EnergyRefillButtonsPopup/SubscriptionButton");
    Press("PurchaseSubscriptionPopup/SubscriptionButton");
    EXPECT_FALSE(player.Sees("EnergyBar"));

    // The purchase must outlast a restart: the tap at zero energy still mines.
    Restart();
    RunOut();
    EXPECT_EQ(Game().Mining().TapCounter(), 9);
}

// How far from the left of its line a label draws the letter at this place of its text.
double DrawnAt(const QString& text, qsizetype index) {
    QTextLayout layout(text);
    QTextOption option;
    // The base direction follows the text, since it decides on which side a neutral sign such as
    // the dollar lands.
    option.setTextDirection(RichText::HasArabic(text) ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Where the letter's own glyph stands.
    const QList<QGlyphRun> glyphs = layout.glyphRuns(static_cast<int>(index), 1);
    // Adding the left edge of the glyph's box gives where its ink begins; -1 means nothing was
    // drawn.
    return glyphs.isEmpty() ? -1 : glyphs[0].positions().value(0).x() + glyphs[0].boundingRect().x();
}

TEST_F(EnergyTest, TheSubscriptionsSentenceNamesItsPriceAsTheStoreWritesItInEitherLanguage) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        player.Launch().language = language;
        PlayWith(R"(,"first_energy_add_mode":4,"energy_add_mode":4)");
        RunOut();
        const QString price = PremiumStoreInitializer::Instance()->GetPrice(EnergyController::SubscriptionId());
        EXPECT_EQ(price, "$4.99");
        const QString sentence = player.Text("PurchaseSubscriptionPopup/SubscriptionPrice");
        // Stops here if the price is absent, because the index taken below would then be -1.
        ASSERT_TRUE(sentence.contains(price)) << sentence.toStdString();
        // Among Arabic words the dollar sign is not to cross to the far side of the figures, as the label draws it.
        const QString drawn = RichText::Parse(sentence).plain;
        const qsizetype dollar = drawn.indexOf(price);
        // The sign must stand to the left of the first figure in both languages.
        EXPECT_LT(DrawnAt(drawn, dollar), DrawnAt(drawn, dollar + 1)) << drawn.toStdString();
        Press("PurchaseSubscriptionPopup/CloseButton");
    }
}

} // namespace
