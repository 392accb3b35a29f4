#pragma once

#include "engine/Behaviour.h"

class Popup;
struct ItemSO;

// Gives a weapon at each showing: into the hand if it beats what the player holds, else into the chest.
class CoalTutorialPopup : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoalGift)
    Q_MOC_INCLUDE("engine/Popup.h")
    Q_PROPERTY(Popup* popup MEMBER popup)
    Q_PROPERTY(QString rewardItem MEMBER rewardItem)
    Q_PROPERTY(QString itemImage MEMBER itemImage_ NOTIFY changed)
    Q_PROPERTY(QString itemName MEMBER itemName_ NOTIFY changed)

public:
    Q_INVOKABLE void OnClose();

protected:
    void OnEnable() override;

private:
    ItemSO* Reward() const;
    void Grant();

    Popup* popup = nullptr;
    QString rewardItem;
    QString itemImage_;
    QString itemName_;
};
