#pragma once

#include "tutorials/toolkit/Walkthrough.h"

// The block shop's walkthrough in the quarry: it sends the player to the shop, and afterwards has the bought box
// opened. The field stays frozen in between.
class StartStoreTutorial : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT

public:
    // The level of the block that is bought.
    static constexpr int kBoughtLevel = 5;

    void OpenChest();
    // Lets go of the field and the buttons, without counting as passed.
    void Release();

protected:
    void Start() override;

private:
    void StartTutorial(bool initial, int level);
    void MovedToStore();
    void EndTutorial();
};
