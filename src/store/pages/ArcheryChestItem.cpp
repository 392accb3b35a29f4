/*
 * Prices the archery chest with a discount of its own. OnEnable works out when it ends from the
 * time the offer was seen, and Update runs the countdown and drops the discount at that moment.
 * The labels and the purchase read the same flag, so the discount requested is the one on show.
 */
#include "store/pages/ArcheryChestItem.h"

#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Clock.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/offers/OffersState.h"

void ArcheryChestItem::OnEnable() {
    permanentSale_ = SkyconfInitializer::GetBoolValue(RemoteConfigKeys::ARCHERY_CHEST_SALE);
    const int duration = SkyconfInitializer::GetIntValue(RemoteConfigKeys::ARCHERY_CHEST_SALE_TIME);
    _discountExpirationDT = OffersState::Instance()->ArcheryOfferSeenDT().AddSeconds(duration);
    // Set before UpdatePreview, which calls UpdatePrice and so reads the flag.
    _isDiscountActive = IsDiscountAvailable();
    UpdatePreview(Look::Normal);
}

void ArcheryChestItem::Update() {
    // The flag only falls here; a discount that begins while the cell is enabled shows after the
    // next OnEnable.
    if (_isDiscountActive && !IsDiscountAvailable()) {
        _isDiscountActive = false;
        UpdatePrice();
    }
    const bool countsDown = _isDiscountActive && !permanentSale_;
    SetTimerText(countsDown ? FormatHoursMinutesSeconds(_discountExpirationDT - Clock::UtcNow()) : QString());
}

bool ArcheryChestItem::IsDiscountAvailable() const {
    return permanentSale_ ||
           (!OffersState::Instance()->ArcheryOfferBought() && Clock::UtcNow() < _discountExpirationDT);
}

void ArcheryChestItem::UpdatePrice() {
    const int price = Preset()->EmeraldsCost();
    Publish(price_, ToText(price));
    // DISCOUNT is both the share still paid and the share taken off, which agree only at 0.5: 300
    // emeralds become 150, labelled from 50 percent.
    Publish(salePriceText_, _isDiscountActive ? ToText(static_cast<float>(price) * DISCOUNT) : QString());
    Publish(saleDiscountText_,
            _isDiscountActive ? TextUtils::GetPercentageValueWithMinus(static_cast<int>(DISCOUNT * 100)) : QString());
}

void ArcheryChestItem::OnBuyClick() {
    PremiumStoreInitializer* store = PremiumStoreInitializer::Instance();
    if (!store->ScrollingInProgress() && StoreFeedback::RequireChestSlots(1))
        store->OnEmeraldsPremiumPurchase(Preset()->id, _isDiscountActive ? DISCOUNT : 0);
}

void ArcheryChestItem::SetTimerText(const QString& text) {
    // Update passes a text each time, so the signal is sent only when it differs from the last.
    if (std::exchange(timerText_, text) != text)
        Q_EMIT ticked();
}
