#pragma once

#include "engine/Behaviour.h"

// Makes a worn artefact strike each monster shortly after it arrives.
class ArtefactDamageController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMonsterSpawn();
    static void Strike();

    RoutineHandle strike_;
};
