/*
 * Fills the popup from the current offer and leads it through three steps with a single button. A
 * press while the chest is for sale starts the purchase, the store's purchase event starts the
 * opening, and a press after the opening takes the chest and closes the popup. The step changes on
 * the store's event and not on the press, so the chest stays for sale until the purchase is
 * reported.
 */
#include "field/chests/MysteryChestSale.h"

#include "core/remote/SkyconfInitializer.h"
#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "engine/Popup.h"
#include "field/ChestRoom.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/chests/MysteryChestController.h"
#include "items/model/ItemSO.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/PremiumStoreInitializer.h"

namespace {
// Presses count only in ForSale and Opened, so these two times together leave the button without
// effect for about 2.1 seconds.
constexpr double kOpeningTime = 1.6;
constexpr double kPauseBeforeTaking = 0.5;
} // namespace

void MysteryChestSale::OnEnable() {
    // Paired with the removal in OnDisable, so that purchases are heard only while the popup is
    // enabled.
    PremiumStoreInitializer::Instance()->OnMysteryChestBuy.Add(this, &MysteryChestSale::OnMysteryChestBuy);
    const MysteryChestController& chest = *MysteryChestController::Instance();
    itemSprite_ = chest.CurrentItem->itemSprite;
    itemName_ = chest.CurrentItem->Title();
    itemDescription_ = Translated(chest.CurrentItem->localizationDescriptionKey);
    itemCount_ = chest.CurrentItemCount;
    UpdatePrice();
    Q_EMIT changed();
}

void MysteryChestSale::OnDisable() {
    PremiumStoreInitializer::Instance()->OnMysteryChestBuy.Remove(this);
}

void MysteryChestSale::UpdatePrice() {
    // Must be set before ProductId is called, which reads it. Buy uses the same stored choice, so
    // the product bought is the one whose price is shown.
    useAlternativePrice = SkyconfInitializer::Instance()->UseAlternativeIAP(IAPProductId::mystery_chest);
    Publish(priceText, PremiumStoreInitializer::Instance()->GetPrice(ProductId()));
}

QString MysteryChestSale::ProductId() const {
    return useAlternativePrice ? IAPProductId::mystery_chest_alt : IAPProductId::mystery_chest;
}

void MysteryChestSale::OnGetButtonClick() {
    Popup* popup = Scene::FindAbove<Popup>(Object());
    if (!popup->IsOpen())
        return;
    if (step_ == ForSale) {
        Buy();
    } else if (step_ == Opened) {
        MysteryChestController::Instance()->DestroyChest();
        popup->Hide();
    }
}

void MysteryChestSale::Buy() {
    const MysteryChestController& chest = *MysteryChestController::Instance();
    // Room for the whole count is made sure of before the purchase is started.
    if (EnsureChestRoom(chest.CurrentItem, chest.CurrentItemCount))
        PremiumStoreInitializer::Instance()->OnPremiumPurchase(ProductId());
}

void MysteryChestSale::OnMysteryChestBuy() {
    GameController::Instance()->Sounds().menuClickSfx->Play();
    Publish(step_, Opening);
    StartRoutine(Open());
}

Routine MysteryChestSale::Open() {
    Routine opening = Tween(kOpeningTime, [this](double part) { Publish(opening_, part); });
    co_await std::move(opening);
    co_await Seconds(kPauseBeforeTaking);
    Publish(step_, Opened);
}
