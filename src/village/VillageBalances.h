#pragma once

#include "engine/RunLocal.h"

// The village's numbers, for whoever shows them or listens to them. They are changed through VillageProgress and
// VillageGameState.
struct VillageBalances {
    static inline SharedVariable<int> BricksAmount;
    static inline SharedVariable<int> GoodsAmount;
    static inline SharedVariable<int> EmeraldsAmount;
    static inline SharedVariable<int> MaxGoodsAmount;
};
