#pragma once

#include "core/roulette/RoulettePrizes.h"

namespace ChestPrizes {

// The prizes of the roulette chest sold under this id, weighted by its remote table.
const RoulettePrizesCollection& Of(const QString& productId);

} // namespace ChestPrizes
