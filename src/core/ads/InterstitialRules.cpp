/*
 * Decides whether an interstitial may be shown, answering with a reason to skip it or with
 * nothing. ReasonToSkip() checks the place's switch, then the player's exemptions, then the
 * interval since the last one, and stops at the first reason. The switches and limits are members
 * that ReadRemoteValues() fills; until it has run, the places that have a switch are all off.
 */
#include "core/ads/InterstitialRules.h"

#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "tutorials/WalkthroughFlags.h"

namespace {
constexpr auto kGameReturn = "GameReturn";
}

// The controller calls this in its Start(). The values are copies, so a remote change has no
// effect until this runs again.
void InterstitialRules::ReadRemoteValues() {
    using Keys = RemoteConfigKeys;
    interstitialDelaySeconds = SkyconfInitializer::GetLongValue(Keys::INT_MIN_INTERVAL);
    interstitialLevelStart = SkyconfInitializer::GetIntValue(Keys::INT_LEVEL_START);
    interstitialDragonChestSkip = SkyconfInitializer::GetBoolValue(Keys::INT_DRAGON_CHEST);
    interstitialMenuButton = SkyconfInitializer::GetBoolValue(Keys::INT_MENU_BUTTON);
    interstitialGameReturn = SkyconfInitializer::GetBoolValue(Keys::INT_GAME_RETURN);
    interstitialBossWin = SkyconfInitializer::GetBoolValue(Keys::INT_BOSS_WIN);
    interstitialCraftButton = SkyconfInitializer::GetBoolValue(Keys::INT_CRAFT_BUTTON);
}

std::optional<QString> InterstitialRules::ReasonToSkip(const QString& place, double lastShowTime) const {
    if (auto reason = PlaceSwitchedOff(place))
        return reason;
    if (auto reason = PlayerExempt())
        return reason;
    // Coming back to the game does not wait for the interval.
    const double earliest = lastShowTime + static_cast<double>(interstitialDelaySeconds);
    // With the last one at 100 and a delay of 60, a request at 159 is skipped and one at 160
    // passes.
    if (Clock::RealTime() < earliest && place != kGameReturn)
        return Format("{0} > {1}", static_cast<float>(earliest), static_cast<float>(Clock::RealTime()));
    return std::nullopt;
}

std::optional<QString> InterstitialRules::PlaceSwitchedOff(const QString& place) const {
    const QMap<QString, bool> switches{{kGameReturn, interstitialGameReturn},
                                       {"CraftButton", interstitialCraftButton},
                                       {"MenuButton", interstitialMenuButton},
                                       {"BossWin", interstitialBossWin}};
    // A place missing from the map counts as on, so a new place works at once but cannot be
    // switched off remotely until it is added here.
    if (switches.value(place, true))
        return std::nullopt;
    return Format("{0}='{0}' and interstitial{0}={1}", place, false);
}

std::optional<QString> InterstitialRules::PlayerExempt() const {
    const UserProgress* progress = UserProgress::Current();
    const int level = MergeController::Instance()->MaxOpenLevel();
    // The start level itself is no longer spared: with a limit of 10, level 9 skips and level 10
    // goes on to the checks below.
    if (level < interstitialLevelStart)
        return Format("MaxOpenLevel {0} < {1}", level, interstitialLevelStart);
    if (progress->IsItemPurchased(IAPProductId::off_ads))
        return "removed by purchase banner_off";
    if (!progress->TutorialPassed())
        return "main tutorial in progress";
    if (StoreTutorialInProgress.Value())
        return "store tutorial in progress";
    // The sale is looked at only with the remote switch on; the player is then spared until it has
    // expired.
    if (interstitialDragonChestSkip && !progress->IsSaleExpired(DragonslayerSaleController::SaleId))
        return Format("Dragonslayer sale is not expired and interstitialDragonChestSkip={0}", true);
    if (progress->ValuablePurchase())
        return "user bought something valuable";
    return std::nullopt;
}
