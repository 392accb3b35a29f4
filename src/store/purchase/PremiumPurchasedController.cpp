/*
 * Presents a product and keeps an action for its button, which runs at most once.
 */
#include "store/purchase/PremiumPurchasedController.h"

void PremiumPurchasedController::Show(const PremiumStorePreset& preset, std::function<void()> action) {
    action_ = std::move(action);
    Present(preset);
    Window()->Show();
}

void PremiumPurchasedController::OnGetClick() {
    Hide();
    if (action_)
        std::exchange(action_, {})();
}
