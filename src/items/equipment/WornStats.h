#pragma once

struct Item;

// What wearing an item does to the player's stats. Both directions follow one table, so taking off undoes putting on.
namespace WornStats {

void PutOn(const Item& item);
void TakeOff(const Item& item);

} // namespace WornStats
