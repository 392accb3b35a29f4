#pragma once

#include "quests/common/QuestTypes.h"

#include <QStringList>

// The ids of the quests that a panel of the task list shows, in order. A quest outside a chain always has a row; a
// chain shows one at a time.
QStringList ListedTasks(QuestPanel panel, bool testMode = false);
