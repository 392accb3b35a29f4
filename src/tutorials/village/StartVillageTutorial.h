#pragma once

#include "tutorials/toolkit/Walkthrough.h"

class ButtonsScrollController;
struct Item;

// Sends the player to the village: first with the bricks for a garden, and later with a birch for the watchtower.
class StartVillageTutorial : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("field/buttonbar/ButtonsScrollController.h")
    Q_PROPERTY(ButtonsScrollController* buttonsScrollController MEMBER buttonsScrollController)

public:
    // The birch's level.
    static constexpr int cltblVillageStartBlock = 8;

protected:
    void Start() override;

private:
    void StartTutorial();
    void EndVillage();

    void StartCollectibleTutorial(int level);
    Routine WaitForSpawn();
    Routine ForceOpen();
    void MoveToChest();
    void OnChestItemAdded(const Item& item);
    void OpenVillage();
    void EndCollectibleVillage();
    void ForceEndCollectibleVillage();

    void PointAtVillage(const QString& text, void (StartVillageTutorial::*step)());

    ButtonsScrollController* buttonsScrollController = nullptr;
};
