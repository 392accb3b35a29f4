#pragma once

#include <QString>

struct PremiumStorePreset;

// How every counter of the store turns a player down.
namespace StoreFeedback {

// Shows the message of this key, and the sound of a refusal a moment later.
void Refuse(const QString& key);
// False for a product that can be owned once, and is. The player is told.
bool RequireUnowned(const PremiumStorePreset& product);
// Whether the chest has that many free slots. If not, the player is told.
bool RequireChestSlots(int count);
// Whether the field has a free cell. If not, the player is told.
bool RequireFieldSpace();

// An amount after the emerald sign, for a label.
QString Emeralds(int amount);

} // namespace StoreFeedback
