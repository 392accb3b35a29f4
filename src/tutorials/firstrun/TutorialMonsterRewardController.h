#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "items/model/ItemSO.h"

// Shows what the first monster leaves behind. The first run pays it, at the press of `rewardButton`.
class TutorialMonsterRewardController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* rewardButton MEMBER rewardButton)
    Q_PROPERTY(int coins MEMBER coins_ NOTIFY changed)
    Q_PROPERTY(QString itemImage MEMBER itemImage_ NOTIFY changed)
    Q_PROPERTY(QString itemName MEMBER itemName_ NOTIFY changed)

public:
    void Present(int coins, const ItemSO& item) {
        Publish(coins_, coins);
        Publish(itemImage_, item.itemSprite);
        Publish(itemName_, item.Title());
    }

    Button* rewardButton = nullptr;

private:
    int coins_ = 0;
    Sprite itemImage_;
    QString itemName_;
};
