#pragma once

#include "store/offers/scheduler/OfferSchedule.h"

#include <QObject>

class AlchemyChestOffer;
class ArcheryChestOffer;
class BlocksOfferController;
class BoosterOfferController;
class BrewingOfferController;
class CraftsmanChestOffer;
class DoubleRewardController;
class FurnaceOfferController;
class SuperSaleOfferController;
class WelcomeBackController;

struct OfferComponents {
    BoosterOfferController* boosterOfferController = nullptr;
    WelcomeBackController* welcomeBackController = nullptr;
    DoubleRewardController* doubleRewardController = nullptr;
    BlocksOfferController* blocksOfferController = nullptr;
    AlchemyChestOffer* alchemyChestOffer = nullptr;
    CraftsmanChestOffer* craftsmanChestOffer = nullptr;
    ArcheryChestOffer* archeryChestOffer = nullptr;
    BrewingOfferController* brewingOfferController = nullptr;
    FurnaceOfferController* furnaceOfferController = nullptr;
    SuperSaleOfferController* supersaleOfferController = nullptr;
};

// Listens to the game for moments to make an offer. The first candidate found stays pending until it is taken or
// dropped; meanwhile the other triggers only count.
class OfferTriggers : public QObject {
public:
    OfferTriggers(const OfferSchedule& schedule, const OfferComponents& offers)
        : schedule_(schedule), offers_(offers) {}

    // Only to the events of offers that are switched on.
    void SubscribeToEvents();

    const OfferPreset* Pending() const { return _offerToShow; }
    const OfferPreset* TakePending() { return std::exchange(_offerToShow, nullptr); }
    void DropPending();

    bool OnBuildingBlocksRequired(int totalBricks, int requiredBricks, const QString& name);
    bool IsTasksRewardActive() const { return _isTasksRewardOfferActive; }

private:
    void SubscribeToRewards();
    void SubscribeToVillage();
    void SubscribeToStations();
    void SubscribeToMainScreenSales();
    // An offer that the configuration leaves out is off, and logged under the name of its component.
    bool IsOn(const QString& id, const char* component) const;

    void OnBlockMined();
    void OnGameReturn();
    // One of the callbacks runs, now or when the player has chosen.
    void OnDoubleRewardTaskCheck(quint64 reward, std::function<void()> usualRewardCallback,
                                 std::function<void()> doubleRewardCallback);
    void OnBuildEnded(int totalBricks, const QString& name);
    void OnMergeCompleted();
    void OnBrewingCompleted();
    void OnCraftCompleted();
    void OnMeltingCompleted();
    void OnSupersaleAvailable();

    bool MayPropose(OfferType type) const { return !_offerToShow && schedule_.IsAvailableByInterval(type); }
    bool Propose(const QString& id);
    void ProposeFor(OfferScreen screen, const OfferSchedule::Accepts& accepts);

    const OfferSchedule& schedule_;
    const OfferComponents& offers_;
    const OfferPreset* _offerToShow = nullptr;
    bool _isTasksRewardOfferActive = false;
};
