#pragma once

#include "quests/common/QuestTypes.h"

#include <QtGlobal>

struct Quest;

// Tells the player and the analytics what happens to a task quest.
namespace QuestNews {

// The quest is about to enter this state.
void StateChanging(const Quest& quest, QuestState state);
void OpenedByPrerequisite(const Quest& quest);
void RewardTaken(const Quest& quest, quint64 amount);

} // namespace QuestNews
