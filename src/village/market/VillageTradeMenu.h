#pragma once

#include "engine/Behaviour.h"

struct VillageTradeInfo;

// One cell of the market. `trade` is the path of what it sells.
class VillageTradeMenu : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trade MEMBER trade_)
    Q_PROPERTY(QString buildingBlockChestName MEMBER buildingBlockChestName)
    Q_PROPERTY(QString cost MEMBER cost_ NOTIFY changed)
    Q_PROPERTY(QString currencySprite MEMBER currencySprite_ NOTIFY changed)
    Q_PROPERTY(int amount MEMBER amount_ NOTIFY changed)
    Q_PROPERTY(QString resourceSprite MEMBER resourceSprite_ NOTIFY changed)
    Q_PROPERTY(QString resourceName MEMBER resourceName_ NOTIFY changed)
    Q_PROPERTY(int experience MEMBER experience_ NOTIFY changed)
    Q_PROPERTY(bool affordable READ IsAffordable NOTIFY changed)

public:
    Q_INVOKABLE void PerformExchange();
    void UpdateView();
    bool IsAffordable() const;

    static inline Event<> OnBuildingBlocksChestBought;

Q_SIGNALS:
    void exchangeSucceeded();
    // With the name of the alert that says why.
    void exchangeFailed(const QString& alert);

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }

private:
    void ExchangeGoods();
    void ExchangeBricks();
    // These two give nothing, and say false, when there is no room.
    bool GiveForGoods();
    bool GiveItem();
    void GiveEmeralds();
    void GiveBonusExperience();
    void Succeed(const QString& reward);

    VillageTradeInfo* tradeInfo = nullptr;
    QString trade_;
    QString buildingBlockChestName = "BuildingBlocksChestPopup";
    QString cost_;
    QString currencySprite_ = "icons/goods";
    QString resourceSprite_;
    QString resourceName_;
    int amount_ = 0;
    int experience_ = 0;
};
