/*
 * Decides when a triggered offer may appear and which controller shows it. Awake collects the
 * controllers, and Start loads the remote settings into schedule_ before triggers_ begins to
 * listen. Twice a second TimedUpdate looks at the pending offer and shows it, leaves it for a
 * later pass or drops it. ShowOffer then routes it by type or id, and the controller's callback
 * comes back to ShowCallback, which records the showing in the schedule.
 */
#include "store/offers/scheduler/GlobalOffersController.h"

#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Popups.h"
#include "engine/Run.h"
#include "engine/Saturating.h"
#include "engine/Stage.h"
#include "field/GameController.h"
#include "store/offers/boosters/BoosterOfferController.h"
#include "store/offers/bricks/BlocksOfferController.h"
#include "store/offers/chests/ChestOffers.h"
#include "store/offers/rewards/DoubleRewardController.h"
#include "store/offers/rewards/WelcomeBackController.h"
#include "store/offers/stations/StationOffers.h"
#include "store/offers/supersale/SuperSaleOfferController.h"
#include "tutorials/WalkthroughFlags.h"

namespace {

// In seconds, so an offer may appear up to half a second after its conditions are met.
constexpr double kPassPeriod = 0.5;
// Two hours, used when the schedule has no interval for the supersale type.
constexpr float kDefaultSuperSaleSeconds = 7200;

bool IsWalkthroughRunning() {
    return !UserProgress::Current()->TutorialPassed() || VillageTutorialInProgress.Value() ||
           CltblVillageTutorialInProgress.Value() || StoreTutorialInProgress.Value() ||
           CollectionTutorialInProgress.Value();
}

// These hold a payment, so they wait for nothing.
bool IsUrgent(const OfferPreset& offer) {
    return offer.id == OfferId::TASK_X2 || offer.id == OfferId::OFFLINE_BONUS;
}

// An offer whose screen is itself a popup, such as Brew or Furnace, does not belong here: its own
// screen would count as a visible popup, and it would be dropped each time.
bool NeedsClearScreen(const OfferPreset& offer) {
    return offer.id == OfferId::GOLD_BOOSTER || offer.id == OfferId::MINE_BOOSTER ||
           offer.id == OfferId::ATTACK_BOOSTER || offer.id == OfferId::ARCHERY_CHEST ||
           offer.type == OfferType::Supersale;
}

// T is deduced from the pointer passed in, so the declared type of the field decides which
// component is looked up.
template <class T> void FindOn(QQuickItem* object, T*& offer) {
    offer = Scene::Component<T>(object);
}

} // namespace

// ShowOffer calls through these pointers without a null test, so each controller has to be found
// here. A new offer needs a field, a line here and a route in ShowOffer.
void GlobalOffersController::Awake() {
    FindOn(Object(), offers_.boosterOfferController);
    FindOn(Object(), offers_.welcomeBackController);
    FindOn(Object(), offers_.doubleRewardController);
    FindOn(Object(), offers_.blocksOfferController);
    FindOn(Object(), offers_.alchemyChestOffer);
    FindOn(Object(), offers_.craftsmanChestOffer);
    FindOn(Object(), offers_.archeryChestOffer);
    FindOn(Object(), offers_.brewingOfferController);
    FindOn(Object(), offers_.furnaceOfferController);
    FindOn(Object(), offers_.supersaleOfferController);
}

void GlobalOffersController::OnEnable() {
    Every(kPassPeriod, [this] { TimedUpdate(); });
}

void GlobalOffersController::Start() {
    schedule_._globalMinInterval = SkyconfInitializer::GetFloatValue(RemoteConfigKeys::OFFER_MIN_INTERVAL);
    _globalInactivityInterval = SkyconfInitializer::GetFloatValue(RemoteConfigKeys::OFFER_INACTIVITY_INTERVAL);
    Log::Info("_globalMinInterval={0}", schedule_._globalMinInterval);
    Log::Info("_globalInactivityInterval={0}", _globalInactivityInterval);
    schedule_.UpdateOffers(SkyconfInitializer::GetStringValue(RemoteConfigKeys::OFFER_PARAMS));
    // Comes last so that no event is handled before the minimum interval and the list of offers
    // are in the schedule.
    triggers_.SubscribeToEvents();
}

void GlobalOffersController::Update() {
    const Stage& stage = Run::Current().GetStage();
    // Despite its name, _lastIdleTime holds the moment of the latest input; TimedUpdate measures
    // the quiet period from it.
    if (stage.IsPointerDown() || stage.IsKeyDown())
        _lastIdleTime = Clock::Time();
}

void GlobalOffersController::TimedUpdate() {
    // Pending just looks. The offer leaves the queue through DropPending or TakePending, so a
    // plain return keeps it for the next pass.
    const OfferPreset* offer = triggers_.Pending();
    if (!offer)
        return;
    // Tested before urgency, so it applies to urgent offers as well, and the offer is dropped
    // rather than delayed.
    if (IsWalkthroughRunning()) {
        Log::Info("Offer skipped since tutorial in progress");
        return triggers_.DropPending();
    }
    if (!IsUrgent(*offer)) {
        // The quiet time must exceed the interval: with 5 seconds and the last input at 100, a
        // pass at 105 still waits and one at 105.5 goes on. Input in the meantime starts the wait
        // anew.
        if (Clock::Time() - _lastIdleTime <= _globalInactivityInterval)
            return;
        Log::Info("Time to show offer {0} since {1} interval passed", offer->id, _globalInactivityInterval);
        // Checked after the quiet period, so what counts is the screen the player is on now, not
        // the one where the offer was triggered.
        if (!IsOnScreen(offer->screen)) {
            Log::Info("Offer skipped since {0} doesnt match the current screen", EnumName(offer->screen));
            return triggers_.DropPending();
        }
        if (NeedsClearScreen(*offer) && Popups::AnyVisible()) {
            Log::Info("Offer skipped since {0} shouldnt be shown with a visible popup", offer->id);
            return triggers_.DropPending();
        }
    }
    // Urgent offers arrive here on the first pass outside a tutorial, whatever the screen, the
    // recent input or the open popups.
    ShowOffer(triggers_.TakePending(), false);
}

// Workshop and task screens are popups and are looked up by name, while Main and Village are
// states of the game. A value that matches no case counts as not shown.
bool GlobalOffersController::IsOnScreen(OfferScreen screen) const {
    switch (screen) {
    case OfferScreen::Brew:
        return Popups::IsVisible(brewingPopup);
    case OfferScreen::Furnace:
        return Popups::IsVisible(meltingPopup);
    case OfferScreen::Crafting_Table:
        return Popups::IsVisible(workbenchPopup);
    case OfferScreen::Tasks:
        return Popups::IsVisible(tasksPopup);
    case OfferScreen::Main:
        return GameController::Instance()->CurrentScreen() == CurrentScreen::Main;
    case OfferScreen::Village:
        return GameController::Instance()->CurrentScreen() == CurrentScreen::Village;
    }
    return false;
}

void GlobalOffersController::ShowOffer(const OfferPreset* preset, bool force) {
    if (!preset)
        return;
    const QString id = preset->id;
    // Captures a copy of the id instead of the preset pointer, so the callback does not depend on
    // how long the preset lives.
    const IGlobalOffer::Callback callback = [this, id] { ShowCallback(id); };

    // The first match wins. Boosters are matched by type and stand first, so a new booster id
    // needs no row of its own, whereas the other rows each match a single id.
    const struct {
        bool matches;
        const char* name;
        IGlobalOffer* offer;
    } routes[] = {
        {preset->type == OfferType::Booster, "booster", offers_.boosterOfferController},
        {id == OfferId::OFFLINE_BONUS, "welcome back", offers_.welcomeBackController},
        {id == OfferId::TASK_X2, "double reward", offers_.doubleRewardController},
        {id == OfferId::BUILDING_BLOCKS, "building blocks", offers_.blocksOfferController},
        {id == OfferId::ALCHEMY_CHEST, "alchemy chest", offers_.alchemyChestOffer},
        {id == OfferId::ARCHERY_CHEST, "archery chest", offers_.archeryChestOffer},
        {id == OfferId::CRAFT_CHEST, "craftsman chest", offers_.craftsmanChestOffer},
        {id == OfferId::PREMIUM_BREWING, "premium brewing", offers_.brewingOfferController},
        {id == OfferId::PREMIUM_FURNACE, "premium furnace", offers_.furnaceOfferController},
    };
    for (const auto& route : routes) {
        if (route.matches) {
            Log::Info("Showing {0} offer {1}!", route.name, id);
            // Availability is not asked again here; the controller is told to show at once, and
            // force is handed on unchanged.
            return route.offer->Show(id, callback, force);
        }
    }
    // Kept out of the table because its Show takes a duration and no force flag. A preset that
    // matches neither a row nor this type shows nothing.
    if (preset->type == OfferType::Supersale) {
        Log::Info("Showing supersale offer {0}!", id);
        // The float is brought into the range of int before the lower bound applies: 5400 stays
        // 5400, and -30 becomes 0.
        const float duration = schedule_.TypeInterval(OfferType::Supersale).value_or(kDefaultSuperSaleSeconds);
        // A sale of less than no time would take that time off the ordinary sale that it pauses.
        offers_.supersaleOfferController->Show(id, std::max(Saturated<int>(duration), 0), callback);
    }
}

// The showing is recorded when the controller reports it, not when it is requested, so a double
// reward whose popup could not be fetched does not count as seen.
void GlobalOffersController::ShowCallback(const QString& id) {
    Log::Info("Received shown callback for {0}, updating last seen DT and counter", id);
    schedule_.RecordShowing(id);
}
