/*
 * Stores what the buttons of the two popups are to do and passes the sale's remaining time on to
 * the view.
 */
#include "store/dragonslayer/DragonslayerPopups.h"

void DragonslayerRewardPopup::Show(std::function<void()> takeReward) {
    takeReward_ = std::move(takeReward);
    ShowAndArmAfter(kArmingTime);
}

void DragonslayerRewardPopup::OnRewardClick() {
    Hide();
    // The callback is taken out before it runs, so one that shows this popup again does not lose
    // its new callback.
    if (takeReward_)
        std::exchange(takeReward_, {})();
}

void DragonslayerSalePopup::Show(const PremiumStorePreset& product, std::function<void()> purchase) {
    purchase_ = std::move(purchase);
    PresentSale(product);
    Window()->Show();
}

void DragonslayerSalePopup::SetTimer(const QString& text) {
    // The view is notified only when the text differs.
    if (std::exchange(timer_, text) != text)
        Q_EMIT ticked();
}
