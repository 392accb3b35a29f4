#pragma once

#include "field/grid/FieldGrid.h"
#include "support/GameTest.h"

class GameController;
class PlayerStats;
class UserProgress;
class VillageProgress;
struct ItemSO;

// A player on the main screen, with consent given and every walkthrough behind them. A test that must set the remote
// configuration or the saved state first derives a fixture whose SetUp is empty, and calls `Play` itself; or it calls
// `Restart`.
class PlayingTest : public GameTest {
protected:
    // Long enough for a popup to open or close.
    static constexpr double kSettlingSeconds = 0.4;

    explicit PlayingTest(QSize screen = PlayerOptions().size);
    void SetUp() override { Play(); }

    // Launches the game and waits for the main screen.
    void Play();
    // Quits, lets this many seconds pass, and plays again.
    void Restart(double secondsAway = 0);
    // The same, with this remote configuration from now on.
    void RestartWith(const QString& remoteConfig);

    // Taps a control, and lets whatever it opens or closes settle.
    void Press(const QString& control);

    static GameController& Game();
    static FieldGrid& Grid();
    static PlayerStats& Stats();
    static UserProgress& Progress();
    static VillageProgress& Village();
    // The catalogue's entry of this name, and how many of it the chest holds.
    static ItemSO* Kind(const QString& name);
    static int Count(const QString& name);
    // "Cell_2_1". A new field has rows 2 and 3, columns 1 to 3.
    static QString NameOf(Cell cell);

    // These wait until the block has landed. Without a cell, the first free one is taken.
    BrickController* Place(Cell cell, int level, bool open = true, BrickType type = BrickType::Default);
    BrickController* Place(int level, bool open = true, BrickType type = BrickType::Default);
    void FillField(int level);
    void DragBlock(Cell from, Cell to);
    // Taps the rock until it gives a block.
    void MineBlock();

    // As a loaded game would have it: nobody is told.
    static void SetHighestRung(int level);
    // As a merge would: everybody is told, and the new-block popup opens.
    static void ReachRung(int level);
};
