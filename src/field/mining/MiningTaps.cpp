/*
 * Turns presses on the rock into a countdown and, at its end, into a block on the grid.
 * OnTapButtonClick checks for room and energy, then UpdateTapCounter either lowers tapCounter or
 * has MineBlock place the block and restart the count. Changes of the count go through
 * ShowCounter, which keeps it within 1 to kMaxTaps. Missed automatic taps come in through
 * SpawnChestsFromTaps, which takes no energy and leaves chests.
 */
#include "field/mining/MiningTaps.h"

#include "core/progress/UserProgress.h"
#include "core/settings/PlaySfx.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Run.h"
#include "engine/Stage.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/energy/EnergyController.h"
#include "field/grid/BlockSpawner.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "items/potions/TempBonusController.h"

namespace {

constexpr double tapIdleAnimDelay = 3;
constexpr auto normalTap = "tap";
constexpr auto finalTap = "tap_final";

} // namespace

void MiningTaps::BindTapButton() {
    game_.tapButton->onClick.Add(this, [this] { OnTapButtonClick(Run::Current().GetStage().PointerPosition()); });
}

void MiningTaps::OnTapButtonClick(QPointF pointer) {
    NoteTap();
    SetIdleHint(false);
    // Room is checked before energy, so that a refused tap costs nothing.
    if (!game_.Grid().HasEmptySpace()) {
        Q_EMIT refused();
        return;
    }
    if (!SpendEnergy())
        return;
    Q_EMIT tapped(pointer);
    UpdateTapCounter();
}

bool MiningTaps::SpendEnergy() {
    // While the energy is not displayed, taps are free.
    if (!EnergyController::IsEnergyDisplayed())
        return true;
    EnergyController* energy = EnergyController::Instance();
    if (energy->Energy() <= 0) {
        energy->ShowRefillPopup();
        return false;
    }
    energy->SetEnergy(energy->Energy() - 1);
    return true;
}

void MiningTaps::UpdateTapCounter() {
    PlaySfx* sfx = game_.Sounds().tapSfx;
    sfx->clips = QStringList{tapCounter == 1 ? finalTap : normalTap};
    sfx->Play();
    if (tapCounter == 1)
        return MineBlock();

    int left = tapCounter - 1;
    // A double tap never breaks the block by itself: from 3 it can go straight to 1, but from 2
    // there is no roll.
    if (left >= 2 && Random::Chance(game_.Stats().DoubleTapChance)) {
        --left;
        Log::Info("Double Tap!");
    }
    ShowCounter(left);
}

void MiningTaps::MineBlock() {
    // Read first, since placing the walkthrough's second block clears it.
    const bool scripted = game_.tutorialInProgress;
    Q_EMIT broken();
    game_.Spawner().SpawnBrick(0, BrickType::Default, false, false);
    ShowCounter(DefaultTapCounter());
    // A walkthrough block brings no monster roll, no extra chest and no OnBlockMined.
    if (scripted)
        return;

    MonstersController::Instance()->RollArrival();
    if (Random::Chance(game_.Stats().AdditionalChestChance())) {
        Log::Info("Spawning additional chest");
        game_.Spawner().SpawnChest(false);
    }
    GameController::OnBlockMined.Raise();
}

void MiningTaps::SpawnChestsFromTaps(int doneTaps) {
    const FieldGrid& grid = game_.Grid();
    if (!grid.HasEmptySpace())
        return;
    Log::Info("tapCounter={0}", tapCounter);
    int left = tapCounter;
    if (doneTaps >= tapCounter) {
        // With 4 taps left, 10 to a block and 27 done, 23 remain after the first chest. They make
        // 2 more chests and 3 spare taps, so the count shows 7.
        const auto [moreBlocks, spareTaps] = std::div(doneTaps - tapCounter, DefaultTapCounter());
        for (int block = 0; block <= moreBlocks && grid.HasEmptySpace(); ++block)
            game_.Spawner().SpawnChest(true);
        left = DefaultTapCounter();
        doneTaps = spareTaps;
    }
    // Once the grid is full, spare taps are dropped and the count is shown whole.
    ShowCounter(grid.HasEmptySpace() ? left - doneTaps : left);
    Log::Info("tapCounter={0}", tapCounter);
}

int MiningTaps::DefaultTapCounter() const {
    const int potion = TempBonusController::Instance()->DecreaseTapCounter();
    // The lower bound of 1 also keeps the division in SpawnChestsFromTaps from dividing by zero.
    return std::clamp(potion > 0 ? potion : _defaultTapCounter, 1, kMaxTaps);
}

void MiningTaps::UpdateTapCounter(int delta) {
    // The stored sum may leave the range, since DefaultTapCounter clamps it on reading.
    _defaultTapCounter += delta;
    SetTapCounter();
}

void MiningTaps::SetTapCounter() {
    ShowCounter(DefaultTapCounter());
    game_.Stats().UpdatePickaxeStat();
}

void MiningTaps::ShowCounter(int taps) {
    tapCounter = std::clamp(taps, 1, kMaxTaps);
    Q_EMIT changed();
}

QString MiningTaps::TapSprite() const {
    // The pictures count up as the taps run down: 10 left gives tap_0, and 1 left gives tap_9.
    return QString("field/tap_%1").arg(kMaxTaps - tapCounter);
}

void MiningTaps::NoteTap() {
    lastTapTime = Clock::Time();
}

void MiningTaps::UpdateUI() {
    const bool canMine = UserProgress::Current()->TutorialPassed() && !game_.Fight().HasMonster();
    if (canMine && Clock::Time() > lastTapTime + tapIdleAnimDelay)
        SetIdleHint(true);
}

void MiningTaps::SetIdleHint(bool shown) {
    // Signals only a real change, so UpdateUI may ask for the hint again and again.
    if (std::exchange(idleHint_, shown) != shown)
        Q_EMIT changed();
}

void MiningTaps::SetRockShown(bool shown) {
    rockShown_ = shown;
    Q_EMIT changed();
}
