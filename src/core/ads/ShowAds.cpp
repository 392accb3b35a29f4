/*
 * Answers from the off_ads purchase alone; the interstitial rules are not asked.
 */
#include "core/ads/ShowAds.h"

#include "core/progress/UserProgress.h"
#include "store/catalogue/IAPProductId.h"

bool ShowAds::Show() {
    return !UserProgress::Current()->IsItemPurchased(IAPProductId::off_ads);
}
