/*
 * Brings a player past consent and the walkthroughs to the main screen, and offers the moves that
 * field tests are made of. The constructor writes the saved state, `Play` launches with it, and
 * `Restart` repeats the launch after some time away. Helpers that change the field wait for blocks
 * to land, so a test can read the grid straight afterwards.
 */
#include "support/PlayingTest.h"

#include "core/progress/UserProgress.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/mining/MiningTaps.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"
#include "village/VillageProgress.h"

namespace {

constexpr double kLandingSeconds = 0.4;

} // namespace

PlayingTest::PlayingTest(QSize screen) : GameTest(screen) {
    // Written before any launch, so that the first start already reads consent and the passed
    // walkthroughs.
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
    // The game is closed before the clock moves, so the time passes while it is not running. A
    // negative number sets the clock back.
    player.Quit();
    player.Away(secondsAway);
    Play();
}

void PlayingTest::RestartWith(const QString& remoteConfig) {
    SetRemoteConfig(remoteConfig);
    Restart();
}

void PlayingTest::Press(const QString& control) {
    player.Tap(control);
    player.Wait(kSettlingSeconds);
}

GameController& PlayingTest::Game() {
    return *GameController::Instance();
}

FieldGrid& PlayingTest::Grid() {
    return Game().Grid();
}

PlayerStats& PlayingTest::Stats() {
    return Game().Stats();
}

UserProgress& PlayingTest::Progress() {
    return *UserProgress::Current();
}

VillageProgress& PlayingTest::Village() {
    return *VillageProgress::Instance();
}

ItemSO* PlayingTest::Kind(const QString& name) {
    ItemSO* kind = ItemsUtils::Instance()->GetItemByName(name);
    // A misspelt name stops the test here instead of passing on a null item.
    if (!kind)
        throw PlayerError("there is no item " + name);
    return kind;
}

int PlayingTest::Count(const QString& name) {
    return InventoryService::Instance()->GetItemAmount(Kind(name));
}

QString PlayingTest::NameOf(Cell cell) {
    return QString("Cell_%1_%2").arg(cell.row).arg(cell.column);
}

BrickController* PlayingTest::Place(Cell cell, int level, bool open, BrickType type) {
    // Only a free cell is accepted, so a block that is already there is not replaced unnoticed.
    if (!Grid().FreeCoords().contains(cell))
        throw PlayerError(NameOf(cell) + " is not free");
    Game().Spawner().SpawnBrickAt(cell, level, type, open, true);
    // The cell is read after the landing, and the pointer returned is the block that then lies
    // there.
    player.Wait(kLandingSeconds);
    return Grid().At(cell).brick;
}

BrickController* PlayingTest::Place(int level, bool open, BrickType type) {
    // On a full field this yields a default cell, which the other overload refuses with an error
    // because no cell is free.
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
    // The counter is read once, before the first tap, since the taps change it.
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
