#pragma once

#include "engine/Behaviour.h"

// The mystery chest's popup: sells the chest, plays its opening, and lets the player take it off the field.
class MysteryChestSale : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Step step MEMBER step_ NOTIFY changed)
    Q_PROPERTY(QString priceText MEMBER priceText NOTIFY changed)
    Q_PROPERTY(QString itemSprite MEMBER itemSprite_ NOTIFY changed)
    Q_PROPERTY(QString itemName MEMBER itemName_ NOTIFY changed)
    Q_PROPERTY(QString itemDescription MEMBER itemDescription_ NOTIFY changed)
    Q_PROPERTY(int itemCount MEMBER itemCount_ NOTIFY changed)
    Q_PROPERTY(double opening MEMBER opening_ NOTIFY changed)

public:
    enum Step { ForSale, Opening, Opened };
    Q_ENUM(Step)

    // Buys the chest, or takes it once it has opened.
    Q_INVOKABLE void OnGetButtonClick();
    void UpdatePrice();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QString ProductId() const;
    void Buy();
    void OnMysteryChestBuy();
    Routine Open();

    Step step_ = ForSale;
    bool useAlternativePrice = false;
    QString priceText;
    QString itemSprite_;
    QString itemName_;
    QString itemDescription_;
    int itemCount_ = 0;
    double opening_ = 0;
};
