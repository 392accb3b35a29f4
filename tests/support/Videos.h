#pragma once

#include "drive/Player.h"

// What a player does with the advertisement that is on the screen. To make one fail, see `LocalAdvertising`.

// Sits through it and closes it, which earns a video's reward.
inline void WatchVideo(Player& player) {
    player.Object("AdCard");
    player.Until("AdDoneButton");
    player.Tap("AdDoneButton");
}

inline void CloseVideoEarly(Player& player) {
    player.Frame();
    player.Tap("AdCloseButton");
}
