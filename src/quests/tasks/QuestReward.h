#pragma once

#include <QtGlobal>

struct Quest;

// Hands a task quest's reward to the player.
namespace QuestReward {

// False, with nothing given and the player told, when the part that goes to the chest would not fit. A reward of
// blocks ignores `amount`.
bool Pay(const Quest& quest, quint64 amount);

} // namespace QuestReward
