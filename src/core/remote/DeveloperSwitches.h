#pragma once

#include "engine/RunLocal.h"

// The developer panel's switches that the game itself reads. They live here because only developer builds have the
// panel. Each is stored as "True" or "False" under its key.
struct DeveloperSwitches {
    static constexpr auto kEnablePremiumIslandsKey = "EnablePremiumIslands";
    static constexpr auto kBuildOneClickKey = "BuildOneClick";

    static inline RunLocal<bool> enablePremiumIslands;
    static inline RunLocal<bool> buildOneClick;
};
