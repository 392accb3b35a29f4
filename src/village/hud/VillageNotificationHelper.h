#pragma once

#include "engine/Behaviour.h"

// Announces each change of a balance with a toast, for as long as it is showing.
class VillageNotificationHelper : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Balance balance MEMBER balance_)
    Q_PROPERTY(QString iconSprite MEMBER iconSprite)
    Q_PROPERTY(QString styleID MEMBER styleID)

public:
    enum Balance { None, Bricks, Goods, Emeralds };
    Q_ENUM(Balance)

    void Reaction(int value, int previous);

protected:
    void Awake() override;

private:
    Balance balance_ = None;
    QString iconSprite;
    QString styleID = "VillageHorizontalAlert";
    int previous_ = 0;
};
