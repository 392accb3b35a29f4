/*
 * Gives the timed station what is particular to the furnace: its recipes, sounds, analytics,
 * storage and the reward for a video. Melt starts a job through the base class and reports it. The
 * job's recipe name and end time are kept by MergeController, and the finished output by
 * UserProgress. The roar belongs to the job and not to the popup, so it can go on while the popup
 * is closed.
 */
#include "items/furnace/MeltingMenuGrid.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/settings/PlaySfx.h"
#include "engine/Clock.h"
#include "engine/Saturating.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "field/stats/PlayerStats.h"
#include "items/chest/InventoryService.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/furnace/MeltSlots.h"
#include "store/offers/OffersState.h"

namespace {

// The field's state names the recipe at work by its name.
const bool kListed = SavedTables::Declare("melting recipe", [] {
    // Lists the recipes of the same folder that Awake loads, so a saved name can be matched with a
    // recipe that the furnace knows.
    QStringList names;
    for (const MeltRecipeGrid* recipe : Assets::LoadAll<MeltRecipeGrid>("Recipes/Melting"))
        names.append(recipe->name);
    return names;
});

// The fire's roar follows the sound of lighting it, and is fainter from outside the popup.
constexpr double kRoarDelay = 1.2;
constexpr float kDistantVolume = 0.3F;

void ReportSmelt(const char* state, const QString& id) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::IngotSmelt, {{"State", state}, {"ID", id}});
}

} // namespace

void MeltingMenuGrid::Awake() {
    LoadRecipes<MeltRecipeGrid>("Recipes/Melting");
    TimedStation::Awake();
    // Both events lead to the same check: the first comes from a change in the furnace's slots,
    // the second from an output that is let go.
    InventorySlot::OnMeltingGridPlaced.Add(this, &MeltingMenuGrid::CheckRecipes);
    MeltPickUpOnlySlot::OnPickedUp.Add(this, &MeltingMenuGrid::CheckRecipes);
    OffersState::OnFurnaceObtained.Add(this, &MeltingMenuGrid::OnImprovementActivation);
}

void MeltingMenuGrid::Start() {
    // The furnace may have been obtained before this object began to listen, so the state is asked
    // as well as the event awaited.
    if (OffersState::Instance()->FurnaceObtained())
        OnImprovementActivation();
    TimedStation::Start();
    // The roar resumes only for a job with time left. One whose end passed while the game was
    // closed must not start it.
    if (IsWorking() && LoadJob().end > Clock::UtcNow()) {
        workFurnanceSfx_->SetVolume(kDistantVolume);
        workFurnanceSfx_->Play();
    }
}

void MeltingMenuGrid::OnOpen() {
    TimedStation::OnOpen();
    workFurnanceSfx_->SetVolume(1);
    OnFunaceOpened.Raise();
}

// Closing does not end the job, so the roar is turned down and not stopped.
void MeltingMenuGrid::OnClose() {
    TimedStation::OnClose();
    workFurnanceSfx_->SetVolume(kDistantVolume);
}

void MeltingMenuGrid::Melt() {
    // Nothing is reported or played unless the job really starts.
    if (!StartJob())
        return;
    const QString output = currentRecipe->Product()->name;
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::FurnaceItemMelt,
                                    {{"name", output}, {"amount", currentRecipe->outputAmount}});
    ReportSmelt("Start", output);
    GameController::Instance()->Sounds().startFurnanceSfx->Play();
    workFurnanceSfx_->SetVolume(1);
    After(kRoarDelay, [this] {
        // The job may end within the delay, and the roar must not begin after that.
        if (IsWorking())
            workFurnanceSfx_->Play();
    });
}

void MeltingMenuGrid::OnSpeeUpButtonClick() {
    if (!IsWorking())
        return;
    workFurnanceSfx_->Pause();
    AdwellController::Instance()->ShowRewardedAd(
        this, [this] { OnAdsDidFinish(); }, "FurnaceSpeed");
}

// The video can outlast the job, so the extra item is given in one of two ways: through a job
// still at work, or straight into the result slot.
void MeltingMenuGrid::OnAdsDidFinish() {
    if (IsWorking()) {
        // Has to be set before FinishEarly, so that the output of the job being finished can
        // include it.
        extraAmount = 1;
        FinishEarly();
        workFurnanceSfx_->UnPause();
    } else if (resultSlot->HasResult()) {
        // The job ended while the video played.
        resultSlot->SetAmount(SaturatingAdd(resultSlot->currentItemAmount, 1));
        // The amount in the slot has just grown, for example from 1 to 2, so the output is
        // recorded again before the save.
        RecordOutput();
        InventoryService::Instance()->SaveAtOnce();
    }
}

double MeltingMenuGrid::JobSeconds() const {
    // In single precision, where 30 % off ten minutes comes to 420 seconds and not to a hair less.
    return (1 - GameController::Instance()->Stats().ReduceMeltingPercentage) * static_cast<float>(PlainSeconds());
}

// The end is a point in time and not a remaining duration, which lets a job run on while the game
// is closed.
TimedStation::SavedJob MeltingMenuGrid::LoadJob() const {
    return {MergeController::Instance()->MeltingRecipeName(), MergeController::Instance()->MeltingTimer()};
}

void MeltingMenuGrid::SaveJob(const SavedJob& job) {
    MergeController::Instance()->UpdateMeltingTimer(job.end);
    MergeController::Instance()->UpdateMeltingrecipeName(job.recipeName);
}

TimedStation::SavedOutput MeltingMenuGrid::LoadOutput() const {
    const UserProgress::MeltItem item = UserProgress::Current()->MeltedItem();
    return {item.name, item.count};
}

void MeltingMenuGrid::SaveOutput(const SavedOutput& output) {
    UserProgress::Current()->SetMeltedItem({output.name, output.count});
}

void MeltingMenuGrid::OnJobEnded(const Recipe& recipe) {
    // The cast holds because Awake loads this station's recipes as MeltRecipeGrid.
    ItemSO* output = static_cast<const MeltRecipeGrid&>(recipe).output;
    ReportSmelt("End", output->name);
    workFurnanceSfx_->Pause();
    UserProgress::Current()->OnItemSeen(output, true, false);
    OnMeltingCompleted.Raise();
}

// Taking the output by hand reports its full name. Clearing reports it without the suffix, so
// "Iron Ingot" is sent as "Iron". Other ways of collecting send no report from here.
void MeltingMenuGrid::OnCollected(const ItemSO& kind, Collected how) {
    if (how == Collected::ByHand)
        ReportSmelt("Get", kind.name);
    if (how == Collected::ByClearing)
        ReportSmelt("Get", QString(kind.name).remove(" Ingot"));
    Log::Info("MeltedItem to null");
}
