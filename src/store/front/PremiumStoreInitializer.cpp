/*
 * Listens to the store before making its object visible, so that no early event is missed. Each
 * call looks up the NewIAPInitializer on premiumStore again, so that component must be there.
 */
#include "store/front/PremiumStoreInitializer.h"

#include "engine/Scene.h"
#include "store/front/NewIAPInitializer.h"

void PremiumStoreInitializer::Awake() {
    Store().OnNewItemShow.Add(this, [this](ItemSO* item) { OnNewItemShow.Raise(item); });
    Store().OnMysteryChestBuy.Add(this, [this](ItemSO* item) { OnMysteryChestBuy.Raise(item); });
    premiumStore->setVisible(true);
}

void PremiumStoreInitializer::OpenStore(ShopTab tab) {
    OpenStore(NewPremiumStoreController::PageOf(tab));
}

IPremiumStore& PremiumStoreInitializer::Store() const {
    return *Scene::Component<NewIAPInitializer>(premiumStore);
}
