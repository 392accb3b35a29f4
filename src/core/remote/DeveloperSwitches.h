#pragma once

#include "engine/RunLocal.h"

// The developer panel's switches that the game itself reads. They live here because only developer builds have the
// panel. Those with a key are stored under it as "True" or "False".
struct DeveloperSwitches {
    static constexpr auto kEnablePremiumIslandsKey = "EnablePremiumIslands";
    static constexpr auto kBuildOneClickKey = "BuildOneClick";

    static inline RunLocal<bool> enablePremiumIslands;
    static inline RunLocal<bool> buildOneClick;
    // The sale cell's button skips to the next sale.
    static inline RunLocal<bool> skipSale;
};
