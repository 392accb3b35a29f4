#pragma once

struct ItemSO;

// Whether the chest can take this many of an item; if not, the player is told. Ask before anything is paid for.
bool EnsureChestRoom(const ItemSO* item, int count);
// For whoever counts the room in another way.
void ShowNoChestRoomNotice();
