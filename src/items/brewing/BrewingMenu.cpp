/*
 * Starts, shortens, saves and reports the brewing stand's jobs on top of the shared timed station.
 * A change in a brewing slot arrives as OnBrewingPlaced and leads to a recipe check, Brew starts
 * the job, and its end or collection comes back through OnJobEnded and OnCollected. The running
 * job is kept by MergeController and the finished potions by UserProgress, so the two are loaded
 * and saved separately.
 */
#include "items/brewing/BrewingMenu.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Audio.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "items/brewing/PotionRecipe.h"
#include "store/offers/OffersState.h"

namespace {

// The field's state names the recipe at work by its name.
const bool kListed = SavedTables::Declare("brewing recipe", [] {
    // Saves use the recipe's name while analytics use its id, so the two must not be swapped.
    QStringList names;
    for (const PotionRecipe* recipe : Assets::LoadAll<PotionRecipe>("Recipes/Brewing"))
        names.append(recipe->name);
    return names;
});

constexpr auto brewSfx = "brew";

const QString& IdOf(const Recipe& recipe) {
    // The cast is unchecked. It holds because Awake loads nothing but PotionRecipe into this
    // stand.
    return static_cast<const PotionRecipe&>(recipe).id;
}

// For "Start" and "End" the id is the recipe's, for "Get" it is the name of the collected item.
void ReportBrew(const char* state, const QString& id) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::PotionBrew, {{"State", state}, {"ID", id}});
}

} // namespace

void BrewingMenu::Awake() {
    LoadRecipes<PotionRecipe>("Recipes/Brewing");
    TimedStation::Awake();
    InventorySlot::OnBrewingPlaced.Add(this, &BrewingMenu::CheckPotions);
    OffersState::OnBrewingObtained.Add(this, &BrewingMenu::OnImprovementActivation);
}

void BrewingMenu::Start() {
    // Covers an improvement obtained before Awake subscribed to the event.
    if (OffersState::Instance()->BrewingObtained())
        OnImprovementActivation();
    TimedStation::Start();
}

void BrewingMenu::OnOpen() {
    TimedStation::OnOpen();
    OnBrewingOpened.Raise();
}

void BrewingMenu::Brew() {
    // If no job starts, there is neither a sound nor an event, and currentRecipe is not read.
    if (!StartJob())
        return;
    Audio::Play(brewSfx);
    ReportBrew("Start", IdOf(*currentRecipe));
}

void BrewingMenu::OnSpeedUpButtonClick() {
    // The video is offered only while a job runs, and the job ends early only once the video has
    // finished.
    if (IsWorking())
        AdwellController::Instance()->ShowRewardedAd(
            this, [this] { OnAdsDidFinish(); }, "BrewingSpeed");
}

void BrewingMenu::OnAdsDidFinish() {
    FinishEarly();
    UpdateTimer();
}

void BrewingMenu::OnRecipeChanged() {
    // The current recipe wins over the helper one. With neither, or with a recipe that has no
    // product, both texts become empty.
    const Recipe* shown = currentRecipe ? currentRecipe : helperRecipe;
    const ItemSO* potion = shown ? shown->Product() : nullptr;
    Publish(potionTitle_, potion ? potion->Title().toUpper() : QString());
    Publish(potionDescription_, potion ? Translated(potion->localizationDescriptionKey) : QString());
}

void BrewingMenu::OnInputReturned(const Item& item, int amount) {
    GameController::Instance()->Chest().OnChestItemAdd(item, amount);
}

TimedStation::SavedJob BrewingMenu::LoadJob() const {
    return {MergeController::Instance()->BrewingRecipeName(), MergeController::Instance()->BrewingTimer()};
}

void BrewingMenu::SaveJob(const SavedJob& job) {
    MergeController::Instance()->UpdateBrewingTimer(job.end);
    MergeController::Instance()->UpdateBrewingRecipeName(job.recipeName);
}

TimedStation::SavedOutput BrewingMenu::LoadOutput() const {
    const UserProgress::BrewItem item = UserProgress::Current()->BrewedItem();
    return {item.name, item.count};
}

void BrewingMenu::SaveOutput(const SavedOutput& output) {
    UserProgress::Current()->SetBrewedItem({output.name, output.count});
}

void BrewingMenu::OnJobEnded(const Recipe& recipe) {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::BrewingPotion, {{"potion", IdOf(recipe)}});
    ReportBrew("End", IdOf(recipe));
    OnBrewingCompleted.Raise();
}

void BrewingMenu::OnCollected(const ItemSO& kind, Collected how) {
    // Potions that leave the stand because it is cleared were not collected by the player, so they
    // are not reported as "Get".
    if (how != Collected::ByClearing)
        ReportBrew("Get", kind.name);
    Log::Info("BrewedItem set to null");
}
