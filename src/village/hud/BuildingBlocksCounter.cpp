/*
 * Keeps a label showing the player's bricks, written once on waking and again whenever the amount
 * is reported as updated.
 */
#include "village/hud/BuildingBlocksCounter.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"

void BuildingBlocksCounter::Awake() {
    UserProgress::OnBricksAmountUpdated.Add(this, &BuildingBlocksCounter::ShowBricks);
    ShowBricks();
}

void BuildingBlocksCounter::ShowBricks() {
    Publish(label, CounterText::Short(UserProgress::Current()->BuildingBlocks()));
}
