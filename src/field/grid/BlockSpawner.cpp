/*
 * Chooses where a new block lands, what kind and level it has, and brings it onto the field.
 * SpawnBrick settles those choices and hands them to SpawnBrickAt, which adds the sound, effect,
 * event and save around Create. Create does the part common to all blocks: the object, its cell,
 * the landing and the drag handling. Blocks from the inventory go to Create directly, so no spawn
 * event is raised for them.
 */
#include "field/grid/BlockSpawner.h"

#include "collections/skinchest/SkinChestController.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/settings/PlaySfx.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/chests/MysteryChestController.h"
#include "field/chests/RewardedChestController.h"
#include "field/grid/BlockDrops.h"
#include "field/ladder/MergeController.h"
#include "field/stats/PlayerStats.h"

namespace {

constexpr double spawnVerticalOffset = 500;
constexpr int kTutorialBlocks = 2;

} // namespace

MergePreset* BlockSpawner::SpawnBrick(int level, BrickType type, bool instant, bool open) {
    // Checked before anything else: ChooseCell needs a free cell to pick, and DueEventChest may
    // tell a controller that its chest has been spawned.
    if (!game_.Grid().HasEmptySpace())
        return nullptr;
    const Cell cell = ChooseCell();

    // Any level above 0 skips the event chests and the surprise box, and so does the whole
    // walkthrough.
    if (level == 0 && type != BrickType::DragonSlayer && UserProgress::Current()->TutorialPassed()) {
        type = DueEventChest(type);
        const MergeController* ladder = MergeController::Instance();
        // An event chest takes precedence over a surprise. If the ladder offers no surprise level,
        // the block keeps its type and level 0.
        if (!IsEventChest(type) && ladder->MaxOpenLevel() >= 1) {
            if (const std::optional<int> surprise = ladder->CheckForRandomPreset(game_.randomIconProbability)) {
                level = *surprise;
                type = BrickType::Random;
            }
        }
    }

    // Taken after the type may have changed. Only a Default block can arrive open, and a mined one
    // at level 0 comes closed whatever `open` says.
    const bool plain = type == BrickType::Default;
    if (plain && level == 0)
        return SpawnBrickAt(cell, MinedLevel(), type, false, instant);
    return SpawnBrickAt(cell, level, type, plain && open, instant);
}

Cell BlockSpawner::ChooseCell() {
    const QList<Cell>& free = game_.Grid().FreeCoords();
    if (!game_.tutorialInProgress)
        return Random::Pick(free);
    // The walkthrough points at these two blocks, so they land side by side.
    game_.tutorialInProgress = ++tutorialStep < kTutorialBlocks;
    // On a fresh field the free cells begin with columns 1, 2 and 3 of row 2. The first call takes
    // the second entry, column 2; once that is gone, the second entry is column 3, its neighbour.
    // The step count then reaches 2 and ends the walkthrough's choice.
    return free.value(1, free.first());
}

// At most one chest is chosen per block, in the order mystery, skin, rewarded; those after it are
// not asked this time. Even when only mystery chests are wanted, a second is not made while one
// exists.
BrickType BlockSpawner::DueEventChest(BrickType otherwise) const {
    MysteryChestController* mystery = MysteryChestController::Instance();
    if ((game_.spawnOnlyMystreryChests || mystery->NeedToSpawn()) && !mystery->MysteryChest()) {
        const UserProgress::MysteryChest offer = UserProgress::Current()->GetCurrentMysteryChest();
        AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MysteryChestSpawn,
                                        {{"id", offer.id}, {"expiredCount", offer.expiredCount}});
        return BrickType::Mystery;
    }
    if (SkinChestController* skin = SkinChestController::Instance(); skin->NeedToSpawn()) {
        skin->SpawnChest();
        return BrickType::Skin;
    }
    if (RewardedChestController* rewarded = RewardedChestController::Instance(); rewarded->NeedToSpawn()) {
        rewarded->SpawnChest();
        return BrickType::RewardedAds;
    }
    return otherwise;
}

int BlockSpawner::MinedLevel() const {
    const PlayerStats& stats = game_.Stats();
    // With a bonus of 3 the level is 3, or 4 if the chance comes up, and never above the highest
    // possible block.
    const int level = stats.DefaultBlockLevelBonus() + (Random::Chance(stats.IncreaseBlockDropLevel) ? 1 : 0);
    return std::clamp(level, 0, MergeController::Instance()->MaxPossibleBlock());
}

// The cell is taken as given, so the caller must pass a free one. The save and the returned preset
// do not depend on whether Create left a block standing.
MergePreset* BlockSpawner::SpawnBrickAt(Cell cell, int level, BrickType type, bool open, bool instant) {
    if (BrickController* block = Create(cell, level, type, open)) {
        block->OpenClick.Add(this, &BlockSpawner::BrickOnClick);
        if (!instant)
            game_.Sounds().landingSfx->Play();
        game_.Grid().PlayEffect("SpawnEffect", block);
        GameController::OnBrickSpawn.Raise(block);
    }
    game_.SaveGame();
    return MergeController::Instance()->GetPresset(level);
}

void BlockSpawner::SpawnBrickFromInventory(int level) {
    if (!game_.Grid().HasEmptySpace())
        return;
    // The block comes already open, so OpenClick is not listened to. If Create gives nothing, the
    // sound and the save are left out.
    if (!Create(Random::Pick(game_.Grid().FreeCoords()), level, BrickType::Default, true))
        return;
    game_.Sounds().landingSfx->Play();
    game_.Stats().UpdateGoldPerSecond();
    game_.SaveGame();
}

BrickController* BlockSpawner::Create(Cell cell, int level, BrickType type, bool open) {
    const MergePreset* preset = MergeController::Instance()->GetPresset(level);
    if (!preset) {
        Log::Error("There is no block of level {0}", level);
        return nullptr;
    }
    FieldGrid& grid = game_.Grid();
    auto* block = Scene::Component<BrickController>(grid.BrickObject("Brick", true));
    // The block goes on the grid before SetBrick, because DestroyBrick ignores a block it cannot
    // find there. The CellOf check below relies on the same order.
    grid.Put(cell, block);
    block->SetBrick(*preset, level, type, open);
    // A chest whose time ran out while the game was closed has already removed itself.
    if (!grid.CellOf(block))
        return nullptr;
    const QPointF position = grid.GetBrickPosition(cell);
    // Screen y grows downwards, so subtracting the offset starts the fall 500 above the cell.
    block->DoLandingAnimation(position - QPointF(0, spawnVerticalOffset), position);
    game_.Drops().Watch(block);
    return block;
}

void BlockSpawner::BrickOnClick(BrickController* block) {
    const FieldSounds& sounds = game_.Sounds();
    (block->Type() == BrickType::Default ? sounds.defaultBrickOpenSfx : sounds.randomBrickOpenSfx)->Play();
    game_.Grid().PlayEffect("OpenEffect", block);
}

void BlockSpawner::SpawnChest(bool instant) {
    // A bonus of 0 makes this a level 0 spawn, open to event chests and surprises; a bonus of 2
    // gives a closed block of level 2.
    SpawnBrick(game_.Stats().DefaultBlockLevelBonus(), BrickType::Default, instant, false);
}

bool BlockSpawner::SpawnChests() {
    // The count is taken once, before the loop, since each spawn shortens the free list; comparing
    // with the live count would stop about halfway.
    const int count = game_.Grid().EmptySpaceCount();
    if (count == 0) {
        game_.ShowNotificationPopup(Localization::Translate("Notifications.NotEnoughSpaceField"));
        game_.Sounds().PlayRefusal();
        return false;
    }
    Log::Info("Spawned {0} chests", count);
    const int level =
        std::min(game_.Stats().DefaultBlockLevelBonus() + 1, MergeController::Instance()->MaxPossibleBlock());
    for (int placed = 0; placed < count; ++placed)
        SpawnBrick(level, BrickType::Default, false, false);
    return true;
}

MergePreset* BlockSpawner::SpawnLuckyChest() {
    // A generated level of 0 can still turn into an event chest inside SpawnBrick.
    return SpawnBrick(MergeController::Instance()->GenerateLuckyChestBlockLvl(), BrickType::Random, true, false);
}
