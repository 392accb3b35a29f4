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
    // Whether this product is a chest that a reel pays.
    static bool Pays(const QString& productId);
    static void Open(const QString& productId);
    // Spins again for a chest whose reel had not stopped when the last launch ended.
    static void OpenUnpaid();

    Q_INVOKABLE void OnPrizeTake();

    RouletteController* rouletteController = nullptr;

protected:
    ChestRoulette(QString productId, const char* eventName) : productId_(std::move(productId)), eventName_(eventName) {}

    void Start() override;
    virtual void Pay(const RoulettePrizePreset& prize);

private:
    void OnPrizeReady();

    QString productId_;
    const char* eventName_;
    RoulettePrizePreset _prize;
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

// For a table of archery prizes that holds only items.
class ArcheryChestController : public ChestRoulette {
    Q_OBJECT
    QML_ELEMENT

public:
    ArcheryChestController();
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
