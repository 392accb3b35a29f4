#pragma once

#include "engine/SavedDocument.h"

// Which monsters still owe the player a first appearance, in order, and which have made it and been beaten.
class MonstersState : public SavedDocument<MonstersState> {
public:
    static constexpr auto kKey = "MonstersState";

    void Members(Record& record);

    const QStringList& NeedToSpawn() const { return needToSpawn; }
    const QStringList& Spawned() const { return spawned; }

    void AddToSpawn(const QString& id);
    // The first appearance is over.
    void RemoveFromSpawn(const QString& id);
    void AddToSpawned(const QString& id);
    void MoveToFront(const QString& id);

private:
    void OnLoaded() override;

    QStringList needToSpawn;
    QStringList spawned;
};
