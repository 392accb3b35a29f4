#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

#include <QPointer>

class Popup;

// The damaged-weapon chest lends a pickaxe and a sword until the next launch. Its placement rule is not connected to
// the field, which only asks it to take lent tools back.
class DamagedChestController : public Behaviour, public Single<DamagedChestController> {
    Q_OBJECT
    QML_ELEMENT
    // The lent items, by asset path.
    Q_PROPERTY(QString sword MEMBER _sword)
    Q_PROPERTY(QString pickaxe MEMBER _pickaxe)

public:
    static constexpr auto popupName = "DamagedChestPopup";

    void ShowPopup();
    void GrabChest();
    void DestroyChest();
    void DestroyItems();

    // Handlers for a new best block and for a placed block.
    void CheckSpawnTrigger(bool value, int level);
    void CheckSpawnCounter();
    bool ReadyToSpawn() const { return _readyToSpawn; }
    void SpawnChest();

private:
    static constexpr int SPAWN_LEVEL = 6;
    static constexpr int SPAWN_COUNTER = 3;

    static bool IsRestricted();
    void EquipItems();

    QString _sword;
    QString _pickaxe;
    bool _needToSpawn = false;
    int _spawnCounter = 0;
    bool _readyToSpawn = false;
    QPointer<Popup> _popup;
};
