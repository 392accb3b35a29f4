#pragma once

// Tells the player that a reward stays unclaimed until the chest has room for it.
void ShowNoRoomNotice();
