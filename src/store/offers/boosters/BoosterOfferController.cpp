/*
 * Shows a popup that offers a boost in return for a video. Show resets the block counter, finds
 * the boost by its offer id and connects the popup's two buttons. The reward button starts the
 * video, whose callback grants the boost and closes the popup; the close button goes straight to
 * ClosePopup.
 */
#include "store/offers/boosters/BoosterOfferController.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Log.h"
#include "field/boosts/BoostController.h"
#include "field/ladder/MergeController.h"
#include "store/offers/boosters/BoosterOfferPopup.h"
#include "store/offers/scheduler/OfferPreset.h"

namespace {

struct Booster {
    // Refers to the constant without copying it, so whatever is named here must live as long as
    // the table.
    const QString& offerId;
    // Its name in analytics, and the video's placement.
    QString type;
    const char* descriptionKey;
    const char* buttonKey;
    const char* sprite;
    // Starts the boost. It is run on the BoostController from the video's reward callback.
    void (BoostController::*grant)();
};

const Booster* FindBooster(const QString& offerId) {
    // Static, because callers keep pointers into this table after the function returns, one of
    // them for as long as a video plays.
    static const std::array<Booster, 3> boosters{{
        {OfferId::ATTACK_BOOSTER, "AttackBooster", "UpBoostdamge.Description", "UpBooster.Button1", "icons/damage",
         &BoostController::OnDamageAdsDidFinish},
        {OfferId::GOLD_BOOSTER, "GoldBooster", "UpBoostincome.Description", "UpBooster.Button1", "icons/income",
         &BoostController::OnIncomeAdsDidFinish},
        {OfferId::MINE_BOOSTER, "MineBooster", "UpBoostblock.Description", "UpBooster.Button2", "icons/block_level",
         &BoostController::OnBlockAdsDidFinish},
    }};
    const auto found =
        std::ranges::find_if(boosters, [&](const Booster& booster) { return booster.offerId == offerId; });
    return found != boosters.end() ? &*found : nullptr;
}

void Report(const QString& type, const char* state) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::BoosterPopup, {{"Type", type}, {"State", state}});
}

} // namespace

// Both settings are read once, so a configuration that changes later does not reach this object.
BoosterOfferController::BoosterOfferController()
    : _startLvl(SkyconfInitializer::GetIntValue(RemoteConfigKeys::BOOSTER_POPUP_LVL)),
      _popupFreq(SkyconfInitializer::GetIntValue(RemoteConfigKeys::BOOSTER_POPUP_FREQ)) {}

bool BoosterOfferController::IsActive() const {
    return _startLvl != kSwitchedOffLevel;
}

bool BoosterOfferController::IsAvailable() const {
    const int level = MergeController::Instance()->MaxOpenLevel();
    // The first condition that fails is the one logged; the later ones are not looked at.
    if (!UserProgress::Current()->TutorialPassed()) {
        Log::Info("Booster show not available since tutorial not passed");
    } else if (BoostController::Instance()->HasActiveBoosters()) {
        Log::Info("Booster show not available since active boosters found");
    } else if (level < _startLvl) {
        // The level is the highest one opened on the field, and a level equal to the start level
        // is enough.
        Log::Info("Booster show not available since max open lvl {0} < start lvl {1}", level, _startLvl);
    } else if (!IsMultiple(_mineCycles, _popupFreq)) {
        // With a frequency of 5, the counts 0, 5 and 10 pass and 7 does not. With a frequency of 0
        // only a count of 0 passes.
        Log::Info("Booster show not available since mine cycles {0} and {1} popup freq", _mineCycles, _popupFreq);
    } else {
        return true;
    }
    return false;
}

void BoosterOfferController::Show(const QString& offerId, const Callback& callback, bool /*force*/) {
    // The count starts over even if no popup comes up below.
    _mineCycles = 0;
    // The configuration may file any offer under this type; there is nothing to show for the others.
    const Booster* booster = FindBooster(offerId);
    if (auto* popup = booster ? ProductPopup::Fetch<BoosterOfferPopup>("BoosterOfferPopup") : nullptr) {
        _offerPopup = popup;
        popup->closeEvent.Add(this, [this, offerId] { ClosePopup(offerId); });
        popup->rewardEvent.Add(this, [this, offerId] { OnRewardClick(offerId); });
        popup->Show(booster->sprite, booster->descriptionKey, booster->buttonKey);
        Report(booster->type, "Shown");
    }
    // Runs also for an unknown offer or a popup that could not be fetched, so the caller is not
    // left waiting for it.
    callback();
}

void BoosterOfferController::OnRewardClick(const QString& boosterType) {
    // Blocks mined while the popup was open do not count towards the next offer.
    _mineCycles = 0;
    // Cannot be null here: Show connects this handler only after it has found the same id.
    const Booster* booster = FindBooster(boosterType);
    const auto reward = [this, booster] {
        std::invoke(booster->grant, BoostController::Instance());
        ClosePopup(booster->type);
    };
    // The boost is granted only in the callback. The events sent below record the click, whether
    // or not the video earns the reward.
    AdwellController::Instance()->ShowRewardedAd(this, reward, booster->type, booster->type + "Offer");
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::OpenPopup, {{"name", boosterType}});
    Report(boosterType, "Accepted");
}

void BoosterOfferController::ClosePopup(const QString& boosterType) {
    // The QPointer turns null once the popup is destroyed. Hiding is then skipped, but the closing
    // is still reported.
    if (auto* popup = qobject_cast<BoosterOfferPopup*>(_offerPopup))
        popup->Hide();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ClosePopup, {{"name", boosterType}});
    Report(boosterType, "Closed");
}
