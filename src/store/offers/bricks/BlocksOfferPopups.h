#pragma once

#include "store/purchase/ProductPopup.h"

// Sells bricks by writing a price and an amount into the catalogue's brick offer, and reports what came of it.
class BlocksOfferPopup : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    Q_INVOKABLE void OnBuyClick();
    Q_INVOKABLE void OnCloseClick() { Close("Declined"); }

protected:
    void OnPurchased(const QString& id) override;
    void SetOffer(int emeraldsPrice, int blocksAmount);
    void Open(EmeraldsBuyMode mode, int reportedNumber, const QString& name);

private:
    void Close(const char* state);
    void Report(const char* state) const;

    EmeraldsBuyMode mode_ = EmeraldsBuyMode::Inplace;
    int reportedNumber_ = 0;
    QString buildingName;
};

// One pack, priced as a share of the store's.
class BlocksOfferPopup1 : public BlocksOfferPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(BrickPackOffer)

public:
    // Mode 0 asks the full price and sends a player who is short to the store; any other tops up on the spot.
    void Show(double coefficient, int mode, const QString& name);
};

struct BlockOffer {
    bool operator==(const BlockOffer&) const = default;

    int emeraldsPrice = 0;
    int blocksAmount = 0;
};

// Four sizes, from half the building's bricks to twice as many; the larger, the cheaper a brick.
class BlocksOfferPopup2 : public BlocksOfferPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(BrickTierOffer)
    Q_PROPERTY(QList<int> offers MEMBER offers_ NOTIFY changed)
    Q_PROPERTY(int tier MEMBER tier_ NOTIFY changed)

public:
    using Tiers = std::array<BlockOffer, 4>;

    static Tiers TiersFor(int totalBricks);

    void Show(int totalBricks, const QString& name);
    Q_INVOKABLE void PickOffer(int tier);

private:
    Tiers _blockOffers;
    QList<int> offers_;
    int tier_ = 0;
};
