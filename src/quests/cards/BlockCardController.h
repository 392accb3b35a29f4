#pragma once

#include "engine/Behaviour.h"
#include "quests/cards/CardView.h"

// Deals the card of a newly reached block once the player has closed the popup that presents the block.
class BlockCardController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cardPopupName MEMBER cardPopupName)

public:
    QString cardPopupName = CardView::kPopupName;

protected:
    void Start() override;

private:
    void ShowCard(int level);
};
