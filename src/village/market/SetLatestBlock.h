#pragma once

struct VillageTradeInfo;

// Keeps a trade's item in step with the player's way up the ladder.
struct SetLatestBlock {
    static void SetLatestBlockToTrade(VillageTradeInfo& trade);
};
