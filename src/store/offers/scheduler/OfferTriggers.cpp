/*
 * Turns game events into at most one pending offer. SubscribeToEvents reads the schedule once to
 * decide which events to listen to, so the schedule has to be loaded and the components set before
 * it. A handler first counts its event or passes it to its component, then checks that nothing is
 * pending and that the intervals allow an offer, and last asks the component whether it is
 * available. Handlers tied to a type or an id go through MayPropose, those tied to a screen
 * through ProposeFor. The result waits in _offerToShow as a pointer into the schedule's
 * collection.
 */
#include "store/offers/scheduler/OfferTriggers.h"

#include "core/progress/UserProgress.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "items/brewing/BrewingMenu.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/workbench/CraftingMenuGrid.h"
#include "quests/tasks/TaskItem.h"
#include "store/offers/OffersState.h"
#include "store/offers/boosters/BoosterOfferController.h"
#include "store/offers/bricks/BlocksOfferController.h"
#include "store/offers/chests/ChestOffers.h"
#include "store/offers/rewards/DoubleRewardController.h"
#include "store/offers/rewards/WelcomeBackController.h"
#include "store/offers/stations/StationOffers.h"
#include "store/offers/supersale/SuperSaleOfferController.h"
#include "village/construction/BuildEndedEventController.h"
#include "village/construction/BuiltPopupHelper.h"

void OfferTriggers::SubscribeToEvents() {
    SubscribeToRewards();
    SubscribeToVillage();
    SubscribeToStations();
    SubscribeToMainScreenSales();
}

void OfferTriggers::SubscribeToRewards() {
    if (offers_.boosterOfferController->IsActive() && schedule_.HasOfferOn(OfferType::Booster)) {
        GameController::OnBlockMined.Add(this, &OfferTriggers::OnBlockMined);
        Log::Info("Subscribed to OnBlockMined events for boosters");
    }
    if (offers_.welcomeBackController->IsActive() && schedule_.HasOfferOn(OfferType::OfflineBonus)) {
        GameController::OnGameReturn.Add(this, &OfferTriggers::OnGameReturn);
        Log::Info("Subscribed to OnGameReturn events for welcome back bonus");
        // Runs the check once right away, so the bonus can be proposed at subscription without
        // waiting for the next return event.
        OnGameReturn();
    }
    if (offers_.doubleRewardController->IsActive() && schedule_.HasOfferOn(OfferType::DoubleReward)) {
        // Set together with the subscription, so that IsTasksRewardActive is true just when a
        // handler is there to run one of the task's callbacks.
        _isTasksRewardOfferActive = true;
        TaskItem::OnDoubleRewardCheck.Add(this, &OfferTriggers::OnDoubleRewardTaskCheck);
        Log::Info("Subscribed to OnDoubleRewardCheck events for double reward bonus");
    }
}

void OfferTriggers::SubscribeToVillage() {
    if (!offers_.blocksOfferController->IsActive() || !schedule_.HasOfferOn(OfferType::ShopSale))
        return;
    Log::Info("Subscribed to OnBricksNeeded events");
    // A need for bricks arrives as a direct call to OnBuildingBlocksRequired, so the ends of
    // building are the only events to subscribe to here. Two sources raise them, and both lead to
    // the same handler.
    if (offers_.blocksOfferController->BuildEndEnabled()) {
        BuiltPopupHelper::OnBuildEnded.Add(this, &OfferTriggers::OnBuildEnded);
        BuildEndedEventController::OnBuildEnded.Add(this, &OfferTriggers::OnBuildEnded);
        Log::Info("Subscribed to OnBuildEnded events");
    }
}

void OfferTriggers::SubscribeToStations() {
    // One subscription serves both brewing offers, so either of them is enough. OnBrewingCompleted
    // later tells them apart by id.
    if ((offers_.alchemyChestOffer->IsActive() && IsOn(OfferId::ALCHEMY_CHEST, "alchemyChestOffer")) ||
        (offers_.brewingOfferController->IsActive() && IsOn(OfferId::PREMIUM_BREWING, "alchemyChestOffer"))) {
        BrewingMenu::OnBrewingCompleted.Add(this, &OfferTriggers::OnBrewingCompleted);
        Log::Info("Subscribed to OnBrewingCompleted events");
    }
    if (offers_.craftsmanChestOffer->IsActive() && IsOn(OfferId::CRAFT_CHEST, "craftsmanChestOffer")) {
        CraftingMenuGrid::OnCraftCompleted.Add(this, &OfferTriggers::OnCraftCompleted);
        Log::Info("Subscribed to OnCraftCompleted events");
    }
    if (offers_.furnaceOfferController->IsActive() && IsOn(OfferId::PREMIUM_FURNACE, "furnaceOfferController")) {
        MeltingMenuGrid::OnMeltingCompleted.Add(this, &OfferTriggers::OnMeltingCompleted);
        Log::Info("Subscribed to OnMeltingCompleted events");
    }
}

void OfferTriggers::SubscribeToMainScreenSales() {
    const auto isUnsoldSuperSale = [](const OfferPreset* offer) {
        return offer->type == OfferType::Supersale && offer->status &&
               !UserProgress::Current()->IsSuperSalePurchased(offer->id);
    };
    // Super sales go by product id and have no constant to look up, so all configured offers are
    // searched. One that is on and not yet bought is enough.
    if (offers_.supersaleOfferController->IsActive() &&
        std::ranges::any_of(schedule_.Configured(), isUnsoldSuperSale)) {
        SuperSaleOfferController::OnSupersaleAvailable.Add(this, &OfferTriggers::OnSupersaleAvailable);
        Log::Info("Subscribed to Supersale timer events");
    }
    if (offers_.archeryChestOffer->IsActive() && IsOn(OfferId::ARCHERY_CHEST, "archeryChestOfferController")) {
        GameController::OnMerge.Add(this, &OfferTriggers::OnMergeCompleted);
        Log::Info("Subscribed to OnMerge events");
    }
}

bool OfferTriggers::IsOn(const QString& id, const char* component) const {
    const OfferPreset* offer = schedule_.Find(id);
    if (!offer)
        Log::Info("Exception trying to get config for {0} : {1} is not configured", component, id);
    return offer && offer->status;
}

// Needs a pending offer, since the result of TakePending is used unchecked. Taking it first also
// leaves the slot empty before the usual reward is paid.
void OfferTriggers::DropPending() {
    // The task was finished all the same.
    if (TakePending()->id == OfferId::TASK_X2)
        offers_.doubleRewardController->PayUsual();
}

bool OfferTriggers::Propose(const QString& id) {
    // Overwrites the slot, with null if the capping or the interval refuses, so callers must have
    // passed MayPropose or they would lose a pending offer.
    _offerToShow = OfferSchedule::CheckOffer(schedule_.Find(id));
    return _offerToShow != nullptr;
}

void OfferTriggers::ProposeFor(OfferScreen screen, const OfferSchedule::Accepts& accepts) {
    // Only the global interval is checked here, because the type isn't known yet; SearchScreen
    // checks the interval of each type it tries.
    if (!_offerToShow && schedule_.HasGlobalIntervalPassed())
        _offerToShow = schedule_.SearchScreen(screen, accepts);
}

void OfferTriggers::OnBlockMined() {
    // Comes before the checks so that the component hears of each mined block, even while another
    // offer is pending or an interval is still running.
    offers_.boosterOfferController->OnBlockMined();
    if (!MayPropose(OfferType::Booster))
        return;
    if (!offers_.boosterOfferController->IsAvailable())
        return Log::Info("Skip booster show since it's not available");
    // Any booster may win here, by priority. If none passes CheckOffer, the result is null and the
    // slot stays free.
    _offerToShow = schedule_.PickOffer(OfferType::Booster);
}

void OfferTriggers::OnGameReturn() {
    if (!MayPropose(OfferType::OfflineBonus))
        return;
    if (!offers_.welcomeBackController->IsAvailable())
        return Log::Info("Skip welcome back show since it's not available");
    Propose(OfferId::OFFLINE_BONUS);
}

// Tasks wait for their reward, so each path has to end in a callback or in Hold. A refusal by the
// intervals, the component or the capping falls through to the usual reward at the end.
void OfferTriggers::OnDoubleRewardTaskCheck(quint64 reward, std::function<void()> usualRewardCallback,
                                            std::function<void()> doubleRewardCallback) {
    if (MayPropose(OfferType::DoubleReward)) {
        if (!offers_.doubleRewardController->IsAvailable()) {
            Log::Info("Skip double reward show since it's not available");
        } else if (Propose(OfferId::TASK_X2)) {
            // Hold takes over both callbacks until the player chooses or DropPending pays the
            // usual reward. The return is essential: going on would call a callback that has just
            // been moved from.
            return offers_.doubleRewardController->Hold(reward, std::move(usualRewardCallback),
                                                        std::move(doubleRewardCallback));
        }
    }
    usualRewardCallback();
}

bool OfferTriggers::OnBuildingBlocksRequired(int totalBricks, int requiredBricks, const QString& name) {
    const OfferPreset* offer = schedule_.Find(OfferId::BUILDING_BLOCKS);
    // The order matters. The component is told of the need even when another offer is pending, but
    // not when this offer is off, and MayPropose must precede Propose, which overwrites the slot.
    return offers_.blocksOfferController->IsActive() && offer && offer->status &&
           offers_.blocksOfferController->OnBuildingBlocksRequired(totalBricks, requiredBricks, name) &&
           MayPropose(OfferType::ShopSale) && Propose(OfferId::BUILDING_BLOCKS);
}

void OfferTriggers::OnBuildEnded(int totalBricks, const QString& name) {
    // The component gets the brick count and the name before the checks, so it knows of the
    // building even if nothing can be proposed now.
    offers_.blocksOfferController->OnBuildEnded(totalBricks, name);
    if (!MayPropose(OfferType::ShopSale))
        return;
    if (!offers_.blocksOfferController->IsBuildEndAvailable())
        return Log::Info("Skip blocks offer build end show since it's not available");
    Propose(OfferId::BUILDING_BLOCKS);
}

// Merges space this offer out, in place of a capping and an interval of its own.
void OfferTriggers::OnMergeCompleted() {
    OffersState::Instance()->SetTotalMerge(SaturatingAdd(OffersState::Instance()->TotalMerge(), 1));
    // Never null here: this handler is subscribed only after IsOn has found the offer, and the
    // schedule removes nothing from its index.
    const OfferPreset* offer = schedule_.Find(OfferId::ARCHERY_CHEST);
    // The global and type intervals still apply; only CheckOffer is bypassed.
    if (MayPropose(offer->type) && offers_.archeryChestOffer->IsAvailable())
        _offerToShow = offer;
}

void OfferTriggers::OnBrewingCompleted() {
    // Counted before the search, so that the brew just finished is already in the total that
    // BrewingOfferController::Uses returns.
    OffersState::Instance()->SetTotalBrews(SaturatingAdd(OffersState::Instance()->TotalBrews(), 1));
    ProposeFor(OfferScreen::Brew, [this](const OfferPreset& offer) {
        // Each id is paired with its own component, so one offer's availability can't let the
        // other through. Any other offer on this screen is refused.
        return (offer.id == OfferId::ALCHEMY_CHEST && offers_.alchemyChestOffer->IsAvailable()) ||
               (offer.id == OfferId::PREMIUM_BREWING && offers_.brewingOfferController->IsAvailable());
    });
}

void OfferTriggers::OnCraftCompleted() {
    OffersState::Instance()->SetTotalCrafts(SaturatingAdd(OffersState::Instance()->TotalCrafts(), 1));
    ProposeFor(OfferScreen::Crafting_Table, [this](const OfferPreset& offer) {
        // Only the chest is accepted, so another offer configured for this screen isn't proposed
        // by crafting.
        return offer.id == OfferId::CRAFT_CHEST && offers_.craftsmanChestOffer->IsAvailable();
    });
}

void OfferTriggers::OnMeltingCompleted() {
    OffersState::Instance()->SetTotalMelts(SaturatingAdd(OffersState::Instance()->TotalMelts(), 1));
    ProposeFor(OfferScreen::Furnace, [this](const OfferPreset& offer) {
        return offer.id == OfferId::PREMIUM_FURNACE && offers_.furnaceOfferController->IsAvailable();
    });
}

void OfferTriggers::OnSupersaleAvailable() {
    ProposeFor(OfferScreen::Main, [this](const OfferPreset& offer) {
        // Matches by type, as the ids are product ids. PickOffer has already passed over the sales
        // that were bought.
        return offer.type == OfferType::Supersale && offers_.supersaleOfferController->IsAvailable();
    });
}
