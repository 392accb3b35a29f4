/*
 * Fills the market with the title and trades of one building, then opens the popup around it. The
 * trades go out as paths, from which the cells load them.
 */
#include "village/market/VillageMarket.h"

#include "engine/Localization.h"
#include "engine/Popup.h"
#include "village/VillageLayout.h"
#include "village/market/SetLatestBlock.h"

void VillageMarket::Show(const BuildingSite& site) {
    title_ = Localization::Translate(site.locTitle);
    trades_.clear();
    // The site must be built, since Standing() is null otherwise.
    for (VillageTradeInfo* trade : site.Standing()->trades) {
        // Settled before changed() goes out, so that cells read the current item.
        if (trade->latestBlock)
            SetLatestBlock::SetLatestBlockToTrade(*trade);
        trades_.append(trade->path);
    }
    Q_EMIT changed();
    Scene::FindAbove<Popup>(Object())->Show();
    Scene::Layout();
}
