#pragma once

#include "core/roulette/RouletteController.h"
#include "store/purchase/ProductPopup.h"

// Pays a chest that has been bought: spins the reel as its popup opens, and hands the prize over when it stops.
class ChestRoulette : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(RouletteController* rouletteController MEMBER rouletteController REQUIRED)
    Q_PROPERTY(bool prizeReady MEMBER prizeReady_ NOTIFY changed)

public:
    Q_INVOKABLE void OnPrizeTake();

    RouletteController* rouletteController = nullptr;

protected:
    ChestRoulette(QString productId, const char* eventName) : productId_(std::move(productId)), eventName_(eventName) {}

    void Start() override;
    // The chest is paid for, and a game in the background may never come back.
    void OnApplicationPause(bool paused) override;
    virtual void Pay(const RoulettePrizePreset& prize);

private:
    void OnPrizeReady();
    void PayOnce();

    QString productId_;
    const char* eventName_;
    RoulettePrizePreset _prize;
    bool owed_ = false;
    bool prizeReady_ = false;
};

class AlchemyChestController : public ChestRoulette {
    Q_OBJECT
    QML_ELEMENT

public:
    AlchemyChestController();
};

class CraftsmanChestRouletteController : public ChestRoulette {
    Q_OBJECT
    QML_ELEMENT

public:
    CraftsmanChestRouletteController();
};

// Its prizes may also be currencies, and its main prize ends the archery offer for good.
class ArcheryChestRouletteController : public ChestRoulette {
    Q_OBJECT
    QML_ELEMENT
    // The path of an item.
    Q_PROPERTY(QString mainPrize MEMBER mainPrize REQUIRED)

public:
    ArcheryChestRouletteController();

    QString mainPrize;

protected:
    void Pay(const RoulettePrizePreset& prize) override;
};
