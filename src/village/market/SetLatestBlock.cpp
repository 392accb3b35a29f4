/*
 * Gives a trade the item found at the player's highest open level on the merge ladder.
 */
#include "village/market/SetLatestBlock.h"

#include "engine/Log.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "village/market/VillageTradeInfo.h"

void SetLatestBlock::SetLatestBlockToTrade(VillageTradeInfo& trade) {
    const MergeController* ladder = MergeController::Instance();
    // Keeps the index within the ladder: level 12 with a highest block of 10 becomes 10. The upper
    // bound must not be below 0.
    const int level = std::clamp(ladder->MaxOpenLevel(), 0, ladder->MaxPossibleBlock());
    trade.SetResource(ladder->GetPresets()[level].Item);
    Log::Info("Latest block {0} ({1}) is set to {2}", level, trade.resource->name, trade.name);
}
