#pragma once

struct QuestEntry;

// The picture that slides in at the side of the screen when a quest opens or is finished.
namespace QuestToast {

void ShowOpened(const QuestEntry& quest);
void ShowFinished(const QuestEntry& quest);
// Whether the opening of this quest may be announced: the first walkthrough is not interrupted.
bool MayAnnounce(const QuestEntry& quest);

} // namespace QuestToast
