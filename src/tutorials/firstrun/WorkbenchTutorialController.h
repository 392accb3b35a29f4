#pragma once

#include "tutorials/toolkit/PopupWalkthrough.h"

struct ItemSO;

// The first run at the workbench: the log becomes planks, two planks a stick, and the rest a wooden sword. Each is a
// lesson in two steps: lay the recipe out, then craft it.
class WorkbenchTutorialController : public PopupWalkthrough {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnPopupShown() override;

private:
    struct Lesson {
        QString text;
        // The item that belongs in each cell that is used.
        QMap<int, const ItemSO*> cells;
        // How many of the chest's slots hold the materials.
        int chestSlots;
        Event<>* laidOut;
    };

    void StartTutorial();
    void AskForRecipe();
    void PointAtNextCell();
    void AskForCraft();
    void OnCrafted();
    void EndTutorial();

    // Only these cells, and this many of the chest's slots, answer the finger.
    static void OpenSlots(const QMap<int, const ItemSO*>& cells, int chestSlots);

    QList<Lesson> lessons_;
    int lesson_ = 0;
};
