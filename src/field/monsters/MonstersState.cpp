/*
 * Keeps two saved lists of monster ids, the queue of first appearances and those already beaten;
 * an id moves from the first to the second, and changes to the queue are saved at once.
 */
#include "field/monsters/MonstersState.h"

#include "engine/SavedNames.h"
#include "field/monsters/MonsterPreset.h"

namespace {

// A save of a build that had monsters this one lacks. Says whether it left any out.
bool KeepKnown(QStringList& ids) {
    return ids.removeIf([](const QString& id) {
        if (MonstersCollection::Find(id))
            return false;
        Saved::Unknown("monster", id);
        return true;
    }) > 0;
}

} // namespace

void MonstersState::Members(Record& record) {
    record("needToSpawn", needToSpawn);
    record("spawned", spawned);
}

void MonstersState::OnLoaded() {
    // Kept in a variable so that both lists are cleaned whatever the first one gives.
    const bool queueChanged = KeepKnown(needToSpawn);
    if (KeepKnown(spawned) || queueChanged)
        Save();
}

void MonstersState::AddToSpawn(const QString& id) {
    if (needToSpawn.contains(id))
        return;
    needToSpawn.append(id);
    Save();
}

void MonstersState::RemoveFromSpawn(const QString& id) {
    // An id that was not queued is not recorded as beaten either.
    if (!needToSpawn.removeOne(id))
        return;
    AddToSpawned(id);
    Save();
}

// Does not save; `RemoveFromSpawn` saves both lists together.
void MonstersState::AddToSpawned(const QString& id) {
    if (!spawned.contains(id))
        spawned.append(id);
}

void MonstersState::MoveToFront(const QString& id) {
    const qsizetype position = needToSpawn.indexOf(id);
    // Covers an absent id, at -1, and one already in front.
    if (position <= 0)
        return;
    Log::Info("Move {0} from {1} to 0 at NeedToSpawn list", id, position);
    needToSpawn.move(position, 0);
    Save();
}
