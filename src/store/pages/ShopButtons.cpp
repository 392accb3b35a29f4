/*
 * Connects store buttons to the pages they open, and swaps two pages in place.
 */
#include "store/pages/ShopButtons.h"

#include "engine/Button.h"
#include "engine/Scene.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/PremiumStoreInitializer.h"
#include "ui/ScrollBar.h"

void InitEmeraldsShopListener::Start() {
    // The listener must sit below a Button in the scene, as the result of the lookup is used
    // unchecked.
    Scene::FindAbove<Button>(Object())->onClick.Add(this,
                                                    [] { PremiumStoreInitializer::Instance()->OpenEmeraldsTab(); });
}

void InitStandardShopListener::Start() {
    Scene::FindAbove<Button>(Object())->onClick.Add(
        this, [] { PremiumStoreInitializer::Instance()->OpenItemTab(IAPProductId::building_blocks); });
}

void SwitchPremiumShopTab::SwitchTab() {
    constexpr double kLayoutTime = 0.1;
    tabToClose->setVisible(false);
    highlightClose->setVisible(false);
    tabToOpen->setVisible(true);
    highlightOpen->setVisible(true);
    // The page has only just become visible, so the rewind waits 0.1 seconds for its layout.
    After(kLayoutTime, [this] { scrollbar->SetValue(1); });
}
