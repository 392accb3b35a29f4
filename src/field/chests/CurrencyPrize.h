#pragma once

struct RoulettePrizePreset;

// Pays a reel's prize that is experience or one of the village's balances. False for one that belongs in the chest.
bool PayCurrencyPrize(const RoulettePrizePreset& prize);
