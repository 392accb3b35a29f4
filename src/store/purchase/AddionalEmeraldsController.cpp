/*
 * Asks whether to buy a pack of emeralds and passes the answer on, to the callback given to Show
 * or to the store.
 */
#include "store/purchase/AddionalEmeraldsController.h"

#include "engine/Format.h"
#include "engine/Localization.h"
#include "store/front/PremiumStoreInitializer.h"

void AddionalEmeraldsController::Show(const PremiumStorePreset& pack, std::function<void()> requestPack) {
    requestPack_ = std::move(requestPack);
    Present(pack);
    // The label lays out right-to-left text itself, so one order of words serves every language.
    const QString amount = Format(" <sprite=12><color=#00FF33>{0}</color>", pack.emeralds);
    Publish(description_,
            Localization::Translate("PremiumStore.BuyWord") + amount + (Localization::IsRightToLeft() ? "؟" : "?"));
    Window()->Show();
}

void AddionalEmeraldsController::OnConfirm() {
    Hide();
    // Emptied before the call, so a second confirm requests nothing and the callback may itself
    // call Show.
    if (requestPack_)
        std::exchange(requestPack_, {})();
}

void AddionalEmeraldsController::OnDecline() {
    Hide();
    // Only a refusal tells the store; after a confirm the callback takes over.
    PremiumStoreInitializer::Instance()->OnAdditionalEmeraldsClose();
}
