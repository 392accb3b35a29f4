/*
 * Gives each kind of event chest its behaviour behind one small interface. Create picks the class
 * from the block's type, and the constructor of a timed chest settles its end, stores that in
 * MergeController and hands the block to the controller of its popup. BrickController then calls
 * Tick at intervals for the label, and the first tick past the end that finds the chest not held
 * makes it expire. Presses lead to the popup of the matching controller.
 */
#include "field/blocks/EventChest.h"

#include "collections/skinchest/SkinChestController.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/chests/DamagedChestController.h"
#include "field/chests/MysteryChestController.h"
#include "field/chests/RewardedChestController.h"
#include "field/ladder/MergeController.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/sales/SaleController.h"

namespace {

constexpr double kMysterySeconds = 10 * 60;
constexpr double kSkinSeconds = 2 * 60;

MergeController& Timers() {
    return *MergeController::Instance();
}

// The countdown shared by the timed chests. A derived constructor must call CountDown before the
// first Tick, because end_ has no useful value until then.
class TimedChest : public EventChest {
public:
    QString Tick() override {
        const double left = end_ - Clock::UtcNow();
        // A held chest may be past its end: five seconds over with the popup open, the label shows
        // zero instead of a negative time. The first tick after the hold ends goes on to Expire.
        if (left > 0 || IsHeld())
            return FormatMinutesSeconds(std::max(left, 0.0));
        Expire();
        return {};
    }

protected:
    // Goes on to the saved end, or with none saved starts afresh. Returns the end. A clock that was set back since the
    // end was saved does not make a chest of a fixed life outlive a whole life from now.
    DateTime CountDown(DateTime saved, double seconds, bool fixedLife = true) {
        const DateTime whole = Clock::UtcNow().AddSeconds(seconds);
        // With a fixed life of 600 seconds, a saved end 200 seconds away stays, one 900 seconds
        // away is cut to 600, and one in the past stays past, so the chest expires on a coming
        // tick. Without a fixed life the 900 would stand.
        end_ = !saved.IsSet() ? whole : fixedLife ? std::min(saved, whole) : saved;
        return end_;
    }
    bool HasRunOut() const { return end_ <= Clock::UtcNow(); }

private:
    virtual bool IsHeld() const = 0;
    virtual void Expire() = 0;

    DateTime end_;
};

class MysteryBox : public TimedChest {
public:
    explicit MysteryBox(BrickController& block) {
        // An offer that has run out once gets its full time again.
        const DateTime saved = Timers().MysteryChestTimer();
        // With any other count, the old end is kept and the box runs out again at once unless its
        // popup is showing.
        const bool secondChance =
            saved <= Clock::UtcNow() && UserProgress::Current()->GetCurrentMysteryChest().expiredCount == 1;
        // The end is written back, so a restarted or shortened countdown is what the next
        // construction resumes.
        Timers().UpdateMysteryChestTimer(CountDown(secondChance ? DateTime() : saved, kMysterySeconds));
        MysteryChestController::Instance()->SetMysteryChest(&block);
    }

private:
    void ShowPopup() override { MysteryChestController::Instance()->ShowPopup(); }
    bool IsHeld() const override { return Popups::IsVisible(MysteryChestController::popupName); }
    void Expire() override { MysteryChestController::Instance()->DestroyChest(); }
};

class DragonslayerBox : public TimedChest {
public:
    explicit DragonslayerBox(BrickController& block) {
        // The configuration may have shortened it since, and the cheat panel gives one a longer life.
        Timers().UpdateDragonslayerChestTimer(
            CountDown(Timers().DragonslayerChestTimer(), Sale::OnFieldDuration(), false));
        // This merely logs; the removal is left to Tick, which also respects the hold.
        if (HasRunOut())
            Log::Info("Expired dragonslayerChestTimer");
        Sale::Instance()->SetDragonslayerChest(&block);
    }

    QString Tick() override {
        QString text = TimedChest::Tick();
        // The sale shows the same time as the field. The empty text of an expired chest is not
        // passed on.
        if (!text.isEmpty())
            Sale::Instance()->SetSaleTimer(text);
        return text;
    }

private:
    using Sale = DragonslayerSaleController;

    static void Report(const char* placement, const char* action) {
        SkyconfInitializer::LogEvent(SkyconfEventKeys::DragonChest, {{"Placement", placement}, {"Action", action}});
    }

    void ShowPopup() override { Sale::Instance()->ShowSalePopup(); }

    // One that ran out while the game was closed also waits for the sales to start, since it hands over to them.
    bool IsHeld() const override {
        return Sale::Instance()->IsSalePopupVisible() || !SaleController::Instance()->HasStarted();
    }

    void Expire() override {
        Sale::Instance()->DestroyChest();
        UserProgress* progress = UserProgress::Current();
        // A sale that has already expired and is not the active one is neither run nor reported
        // again.
        if (progress->IsSaleExpired(Sale::SaleId) && progress->ActiveSale() != Sale::SaleId)
            return;
        // The offer goes on as a sale outside the field if it has time there; with a duration of
        // zero it is marked expired at once. Both ways report the end on the field.
        if (Sale::OutFieldDuration() > 0) {
            SaleController::Instance()->RunSale(Sale::SaleId, Sale::OutFieldDuration());
            Report("Corner", "Appear");
        } else {
            progress->OnSaleExpired(Sale::SaleId);
        }
        Report("Field", "End");
    }
};

class SkinBox : public TimedChest {
public:
    explicit SkinBox(BrickController& block) {
        Timers().UpdateSkinChestTimer(CountDown(Timers().SkinChestTimer(), kSkinSeconds));
        if (HasRunOut())
            Log::Info("Expired skinChestTimer");
        SkinChestController::Instance()->currentChest = &block;
    }

private:
    void ShowPopup() override { SkinChestController::Instance()->ShowPopup(); }
    bool IsHeld() const override { return SkinChestController::Instance()->IsPopupOpen(); }

    void Expire() override { SkinChestController::Instance()->DestroyChest(); }
};

// It has no end of its own, so the inherited Tick keeps its label empty.
class RewardedBox : public EventChest {
    void ShowPopup() override { RewardedChestController::Instance()->ShowPopup(); }
};

// The one chest that answers during a walkthrough.
class DamagedWeaponBox : public EventChest {
    // Skips the game-wide freeze that the base Press obeys.
    void Press() override { ShowPopup(); }
    void ShowPopup() override { DamagedChestController::Instance()->ShowPopup(); }
};

} // namespace

std::unique_ptr<EventChest> EventChest::Create(BrickController& block) {
    switch (block.Type()) {
    case BrickType::Mystery:
        return std::make_unique<MysteryBox>(block);
    case BrickType::DragonSlayer:
        return std::make_unique<DragonslayerBox>(block);
    case BrickType::Skin:
        return std::make_unique<SkinBox>(block);
    case BrickType::RewardedAds:
        return std::make_unique<RewardedBox>();
    case BrickType::DamagedWeapon:
        return std::make_unique<DamagedWeaponBox>();
    // Store lands here too: it has a chest's picture but opens like an ordinary box.
    default:
        return nullptr;
    }
}

void EventChest::Press() {
    // This is the freeze of the whole game; a block's own freeze has already stopped the press in
    // BrickController.
    if (!GameController::Instance()->blockDragging)
        ShowPopup();
}
