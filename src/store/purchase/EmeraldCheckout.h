#pragma once

#include "store/catalogue/PremiumStorePreset.h"

class NewIAPInitializer;

// A purchase in emeralds, from its request through confirmation or top-up to payment. Nothing is taken before
// `Complete`, which also grants, so a restart in between simply forgets the purchase.
class EmeraldCheckout {
public:
    explicit EmeraldCheckout(NewIAPInitializer& store) : store_(store) {}

    // An empty id clears what is pending.
    void Request(const QString& id, float discount);
    void RequestBricks(PremiumStorePreset* preset, EmeraldsBuyMode mode);
    // Needs no confirmation.
    void BuyEnergy(const QString& id);
    void Complete();
    void Clear();

    // A requested product has been granted, perhaps as a top-up: gives the way back to what was pending, if any.
    std::function<void()> ResumeAfterGrant();

private:
    // False when no pack is large enough.
    bool OfferTopUp(float cost);
    void CompleteBricks(const PremiumStorePreset& offer);
    void CompleteProduct(const PremiumStorePreset& preset, int price);

    NewIAPInitializer& store_;
    QString emeraldPurchaseInProgress;
    float emeraldDiscountInProgress = 0;
    PremiumStorePreset* bricksOfferPurchaseInProgress = nullptr;
    EmeraldsBuyMode _emeraldsBuyMode = EmeraldsBuyMode::Inplace;
};
