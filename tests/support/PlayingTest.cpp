#include "support/PlayingTest.h"

#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/mining/MiningTaps.h"

namespace {

constexpr double kLandingSeconds = 0.4;

} // namespace

PlayingTest::PlayingTest() {
    player.Set("consent", "1");
    player.Set("UserProgress", R"({"tutorialPassed":true,"villageTutorialPassed":true,)"
                               R"("cltblVillageTutorialPassed":true,"storeTutorialPassed":true,)"
                               R"("collectionsTutorialPassed":true})");
}

void PlayingTest::Play() {
    player.Start();
    player.Until("MainScreen");
    player.Wait(kLandingSeconds);
}

void PlayingTest::Restart(double secondsAway) {
    player.Quit();
    player.Away(secondsAway);
    Play();
}

GameController& PlayingTest::Game() {
    return *GameController::Instance();
}

FieldGrid& PlayingTest::Grid() {
    return Game().Grid();
}

QString PlayingTest::NameOf(Cell cell) {
    return QString("Cell_%1_%2").arg(cell.row).arg(cell.column);
}

BrickController* PlayingTest::Place(Cell cell, int level, bool open, BrickType type) {
    if (!Grid().FreeCoords().contains(cell))
        throw PlayerError(NameOf(cell) + " is not free");
    Game().Spawner().SpawnBrickAt(cell, level, type, open, true);
    player.Wait(kLandingSeconds);
    return Grid().At(cell).brick;
}

BrickController* PlayingTest::Place(int level, bool open, BrickType type) {
    return Place(Grid().FreeCoords().value(0), level, open, type);
}

void PlayingTest::FillField(int level) {
    while (Grid().HasEmptySpace())
        Place(level);
}

void PlayingTest::DragBlock(Cell from, Cell to) {
    player.Drag(NameOf(from), NameOf(to));
}

void PlayingTest::MineBlock() {
    for (int taps = Game().Mining().TapCounter(); taps > 0; --taps)
        player.Tap("TapButton");
    player.Wait(kLandingSeconds);
}

void PlayingTest::SetHighestRung(int level) {
    MergeController::Instance()->SetMaxOpenLevel(level);
}

void PlayingTest::ReachRung(int level) {
    MergeController::Instance()->UpdateMaxOpenLevel(level, false);
}
