/*
 * Keeps what one shop row shows and carries out its purchase. The panel hands it a preset, or null
 * for a locked rung, and the price and affordability follow from that and the player's coins. A
 * purchase takes the coins here, then leaves the rest to the listeners of `OnPurchase`.
 */
#include "store/blockshop/StoreItem.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/settings/PlaySfx.h"
#include "core/text/CounterText.h"
#include "engine/Localization.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "store/blockshop/StorePanel.h"
#include "store/front/StoreFeedback.h"

StoreItem::StoreItem(int level, QObject* parent) : QObject(parent), id(level) {
    MergeController::Purchased.Add(this, &StoreItem::UpdatePreview);
    // The event carries false, which lands in HighlightItem and puts the dot out.
    StorePanel::OnStoreClose.Add(this, &StoreItem::HighlightItem);
}

void StoreItem::SetPreset(MergePreset* rung) {
    Show(preset, rung);
    UpdatePreview();
}

// The price comes first because affordability is judged by it. A locked rung is never affordable,
// whatever price it last had.
void StoreItem::UpdatePreview() {
    if (preset)
        Show(price_, preset->Price());
    Show(affordable_, preset && price_ < UserProgress::Current()->Coins());
}

void StoreItem::OnBuyClick() {
    // The price or the coins may have changed since the row was last refreshed, so the press is
    // judged by fresh values.
    UpdatePreview();
    if (!affordable_ || !StoreFeedback::RequireFieldSpace())
        return;

    // The till rings in place of the block's landing.
    const FieldSounds& sounds = GameController::Instance()->Sounds();
    sounds.landingSfx->SetEnabled(false);
    sounds.storePurchaseSfx->Play();
    HighlightItem(false);
    UserProgress* progress = UserProgress::Current();
    // Paid before the event, because the panel's handler refreshes every row against the new
    // balance. The check above keeps the difference from falling below zero.
    progress->SetCoins(progress->Coins() - price_);
    OnPurchase.Raise(preset);
    sounds.landingSfx->SetEnabled(true);

    progress->SetStoreTutorialPassed(true);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ShopBlockPurchased, {{"id", id}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::BlockBuy, {{"Type", "Gold"}, {"ID", id}});
}

QString StoreItem::Icon() const {
    return preset ? preset->Icon : QStringLiteral("icons/question");
}

QString StoreItem::Name() const {
    return preset ? Localization::Translate(preset->Item->localizationKey) : defaultName;
}

QString StoreItem::PriceText() const {
    return CounterText::UpdateText(price_);
}
