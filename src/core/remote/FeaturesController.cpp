/*
 * At wake-up, reads the switches through `SkyconfInitializer` and hands the results to
 * `FeaturesState`, which the rest of the game asks. The chest values are plain copies, while the
 * islands and the collectible order also depend on what was seen at earlier launches. The order of
 * steps matters: the developer switches are loaded first, then the old islands state is compared
 * with the new one, and a refund is made before the new state replaces the old.
 */
#include "core/remote/FeaturesController.h"

#include "core/progress/UserProgress.h"
#include "core/remote/DeveloperSwitches.h"
#include "core/remote/FeaturesState.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Saturating.h"
#include "engine/SavedDocument.h"
#include "store/catalogue/IAPProductId.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingInfo.h"

namespace {

using Keys = RemoteConfigKeys;

// "True" or "False", which the developer tools write.
const bool kDeclared = SavedDocuments::DeclareValue<QString>(DeveloperSwitches::kEnablePremiumIslandsKey) &&
                       SavedDocuments::DeclareValue<QString>(DeveloperSwitches::kBuildOneClickKey);

// A switch that was never stored counts as off, and so does any text but exactly "True".
bool IsStoredTrue(const QString& key) {
    return Preferences::Current().GetString(key, "False") == "True";
}

// Removing the product is what makes the refund happen once: a second call finds nothing purchased
// and returns.
void RefundIsland(const QString& product, int price) {
    if (!UserProgress::Current()->IsItemPurchased(product))
        return;
    VillageProgress::Instance()->AddEmeralds(price);
    UserProgress::Current()->RemovePurchasedItem(product);
}

} // namespace

// With `state` false, `forceOff` false and `prevValue` true the answer is still true; `forceOff`
// beats both others.
bool FeaturesController::CheckState(const QString& state, const QString& forceOff, bool prevValue) {
    return !SkyconfInitializer::GetBoolValue(forceOff) && (prevValue || SkyconfInitializer::GetBoolValue(state));
}

// Here `prevValue` means that the feature has been off before. With `state` true and `prevValue`
// true the answer is false until `forceOn` is true.
bool FeaturesController::CheckInvertedState(const QString& state, const QString& forceOn, bool prevValue) {
    return SkyconfInitializer::GetBoolValue(forceOn) || (!prevValue && SkyconfInitializer::GetBoolValue(state));
}

void FeaturesController::InitFeaturesState() {
    FeaturesState* features = FeaturesState::Instance();
    features->SetAlchemyChestOn(SkyconfInitializer::GetBoolValue(Keys::ALCHEMY_CHEST_ON));
    features->SetAlchemyChestLvlStart(SkyconfInitializer::GetIntValue(Keys::ALCHEMY_CHEST_LVL_START));
    features->SetCraftsmanChestOn(SkyconfInitializer::GetBoolValue(Keys::CRAFT_CHEST_ON));
    features->SetCraftsmanChestLvlStart(SkyconfInitializer::GetIntValue(Keys::CRAFT_CHEST_LVL_START));
    features->SetArcheryChestOff(SkyconfInitializer::GetBoolValue(Keys::ARCHERY_CHEST_OFF));
    features->SetCltblOrderOn(
        CheckInvertedState(Keys::CLCTBL_ORDER_ON, Keys::CLCTBL_ORDER_FORCE_ON, features->CltblOrderOffSeen()));

    // Loaded before the islands are decided, because `PremiumIslandsOn` below also reads this
    // switch.
    DeveloperSwitches::enablePremiumIslands = IsStoredTrue(DeveloperSwitches::kEnablePremiumIslandsKey);
    DeveloperSwitches::buildOneClick = IsStoredTrue(DeveloperSwitches::kBuildOneClickKey);

    const bool islandsOn =
        CheckState(Keys::PREMIUM_ISLANDS_ON, Keys::PREMIUM_ISLANDS_FORCE_OFF, features->PremiumIslandsSeen());
    // The getter still gives the state from before this launch's decision, so this must come
    // before the setter.
    if (features->PremiumIslandsOn() && !islandsOn)
        GiveBackIslandsResources();
    features->SetPremiumIslandsOn(islandsOn);
}

void FeaturesController::GiveBackIslandsResources() {
    RefundIsland(IAPProductId::gc_island, FeaturesState::Instance()->GCPrice());
    RefundIsland(IAPProductId::tre_island, FeaturesState::Instance()->TREPrice());

    VillageProgress* village = VillageProgress::Instance();
    int bricks = 0;
    for (BuildingInfo* building : std::as_const(village->buildings)) {
        // One bought with emeralds stays built, since its price would not come back.
        if (!building->isPremium || building->requiresEmeralds)
            continue;
        // The exchange empties the building and hands back its old state in one step, so its
        // bricks are counted once. Two buildings holding 120 and 80 bricks give 200; a huge sum
        // stops at the limit instead of wrapping.
        bricks = SaturatingAdd(bricks, std::exchange(building->buildingState, {}).bricksLoaded);
        building->UpdateBuildingState();
        UserProgress::Current()->SetBuildingState(building->name, false, 0);
    }
    village->AddBuildingBlocks(bricks);
    // The switch is saved at once, so the bricks must be too: a kill would otherwise leave no second refund.
    UserProgress::Current()->ProgressUpdate.Raise(ProgressUpdatePriority::CRITICAL);
}
