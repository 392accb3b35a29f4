/*
 * Shows the card of a block that has just been presented, numbered against the last block card. It
 * subscribes only if the ladder still has levels to open, and unsubscribes after the card of the
 * highest one.
 */
#include "quests/cards/BlockCardController.h"

#include "collections/album/CollectionsController.h"
#include "engine/Format.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"

void BlockCardController::Start() {
    const MergeController* ladder = MergeController::Instance();
    if (ladder->MaxOpenLevel() < ladder->MaxPossibleBlock())
        NewBlockPreview::OnBricksMerge.Add(this, &BlockCardController::ShowCard);
}

void BlockCardController::ShowCard(int level) {
    const MergeController* ladder = MergeController::Instance();
    const MergePreset* preset = ladder->GetPresset(level);
    if (!preset || preset->Card.isEmpty())
        return;

    const auto cardNumber = [](int of) { return ToText(CollectionsController::CardNumber(of)); };
    // Passing `level` on makes `CardView::Hide` announce the block when the card is closed.
    if (CardView* view = CardView::Get(cardPopupName))
        view->Show(preset->Card, true, cardNumber(level), '/' + cardNumber(CollectionsController::END_BLOCK_CARD_LVL),
                   level);
    if (level >= ladder->MaxPossibleBlock())
        NewBlockPreview::OnBricksMerge.Remove(this);
}
