/*
 * Fills the labels that purchase popups share and listens for purchases while a popup is enabled.
 * Derived popups call Present and add prices or a description as they need them.
 */
#include "store/purchase/ProductPopup.h"

#include "core/progress/UserProgress.h"
#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "items/model/ItemSO.h"
#include "store/catalogue/IAPProductId.h"
#include "store/sales/SalePricing.h"

// Purchases made while the window is closed are dropped here, so OnPurchased can rely on an open
// popup.
void ProductPopup::OnEnable() {
    UserProgress::OnNewItemPurchased.Add(this, [this](const QString& id) {
        if (Window()->IsOpen())
            OnPurchased(id);
    });
}

// The handler captures this, so it must not outlive the popup.
void ProductPopup::OnDisable() {
    UserProgress::OnNewItemPurchased.Remove(this);
}

void ProductPopup::Present(const PremiumStorePreset& preset) {
    Publish(title_, Localization::Translate(preset.LocalizationKey));
    Publish(icon_, preset.Icon);
    if (preset.id == IAPProductId::building_blocks_offer)
        return Publish(amount_, Format("x{0}", preset.ItemCount()));

    QVariantList contents;
    for (const PremiumStorePresetItem& entry : preset.Items)
        contents.append(QVariantMap{{"icon", entry.Item->itemSprite}, {"count", entry.Count}});
    // A single item is its own picture.
    Publish(contents_, preset.ItemCount() > 1 ? contents : QVariantList());
}

void ProductPopup::PresentSale(const PremiumStorePreset& variant) {
    Present(variant);
    Publish(price_, SalePricing::Price(variant));
    Publish(oldPrice_, SalePricing::OldPrice(variant));
    Publish(discount_, SalePricing::Discount(variant));
}

void ProductPopup::Describe(const PremiumStorePreset& preset) {
    Publish(description_, Translated(preset.DescriptionLocalizationKey));
}

// armed_ goes false before the window opens, then true after the given time, for instance 0.5 s
// with kArmingTime.
void ProductPopup::ShowAndArmAfter(double seconds) {
    Publish(armed_, false);
    Window()->Show();
    After(seconds, [this] { Publish(armed_, true); });
}
