/*
 * Checks weighted drawing, rounding to tens and a reel that reports the end of a spin through a
 * callback. SetUp builds the reel in QML and finds its controller. The tests pass Run a callback
 * that counts into stops, and the player's waits carry the spin forward.
 */
#include "core/random/RandomUtils.h"
#include "core/roulette/RouletteController.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

namespace {

class RouletteTest : public GameTest {
protected:
    void SetUp() override {
        reel = Make("import Delvewick.Core\nRouletteReel { prizes: 'Roulettes/BuildingBlocksChest' }");
        roulette = Scene::Component<RouletteController>(reel);
    }

    QQuickItem* reel = nullptr;
    RouletteController* roulette = nullptr;
    int stops = 0;
};

TEST_F(RouletteTest, DrawsFollowTheWeights) {
    std::array<int, 4> wins{};
    for (int draw = 0; draw < 10000; ++draw)
        ++wins.at(RandomUtils::GetRandomWeightedIndex({1, 0, 6, 3}));
    // The weights add up to 10, so 10,000 draws should give about 1000, 0, 6000 and 3000 wins. The
    // margins are some five and four standard deviations wide, so chance hardly ever fails them.
    EXPECT_NEAR(wins[0], 1000, 150);
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(wins[2], 6000, 200);
    // When no weight is positive the last index comes back; an empty list gives 0, which is no
    // valid index into it.
    EXPECT_EQ(RandomUtils::GetRandomWeightedIndex({0, 0, 0}), 2);
    EXPECT_EQ(RandomUtils::GetRandomWeightedIndex({}), 0);
}

TEST_F(RouletteTest, TheReelShowsSevenPicturesAndStopsOnThePrizeAfterThreeSeconds) {
    RoulettePrizesCollection prizes;
    prizes.objects = {{.Id = "filler", .BlurredImage = "icons/coin"},
                      {.Id = "prize", .Count = 12, .Weight = 1, .AltImage = "icons/gift", .DynamicAmount = true}};
    QStringList pictures;
    QObject::connect(roulette, &RouletteController::ticked,
                     [&] { pictures << roulette->property("image").toString(); });

    roulette->Init(&prizes);
    // The prize is known as soon as Run returns; the callback follows after the spin.
    EXPECT_EQ(roulette->Run([this] { ++stops; }).Id, "prize");
    player.Wait(2.9);
    EXPECT_EQ(stops, 0);
    player.Wait(1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(pictures, QStringList(6, "icons/coin") << "icons/gift");
    EXPECT_EQ(player.Text("RouletteReel"), "12");
}

TEST_F(RouletteTest, AReelHiddenInMidSpinStillPaysOnce) {
    roulette->Init();
    EXPECT_NE(roulette->Run([this] { ++stops; }).ItemSo, nullptr);
    player.Wait(1);
    // Hiding ends the spin inside setVisible, so the callback has run before the next line.
    reel->setVisible(false);
    EXPECT_EQ(stops, 1);
    reel->setVisible(true);
    player.Wait(4);
    EXPECT_EQ(stops, 1);
}

TEST(RandomUtilsTest, RoundsToTens) {
    // Each row holds n, RoundDown and RoundUp. RoundDown takes 15 to 10 but 16 to 20.
    for (const auto& [n, nearest, up] : {std::array{15, 10, 20}, {16, 20, 20}, {30, 30, 30}, {-16, -10, -10}}) {
        EXPECT_EQ(RandomUtils::RoundDown(n), nearest);
        EXPECT_EQ(RandomUtils::RoundUp(n), up);
    }
}

} // namespace
