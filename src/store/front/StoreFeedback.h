#pragma once

#include <QString>

// How every counter of the store answers a tap.
namespace StoreFeedback {

void PlayClick();
// Shows the message of this key, and the sound of a refusal a moment later.
void Refuse(const QString& key);
// Whether the chest has that many free slots. If not, the player is told.
bool RequireChestSlots(int count);
// Whether the field has a free cell. If not, the player is told.
bool RequireFieldSpace();

// An amount after the emerald sign, for a label.
QString Emeralds(int amount);

} // namespace StoreFeedback
