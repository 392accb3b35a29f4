#include "items/stations/TimedStation.h"

#include "engine/Clock.h"
#include "engine/SavedNames.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"

namespace {

constexpr double kImprovedSeconds = 5;
// The bar moves in steps, so that a long job does not redraw it every frame.
constexpr double kProgressSteps = 500;

} // namespace

void TimedStation::Awake() {
    Station::Awake();
    resultSlot->OnTaken.Add(this, [this](const Item& item) {
        RecordOutput();
        OnCollected(*item.itemSO, Collected::ByHand);
    });
}

void TimedStation::Start() {
    const SavedJob job = LoadJob();
    const Recipe* recipe = RecipeNamed(job.recipeName);
    if (!recipe) {
        // A recipe that this build lacks leaves no job, and its ingredients with it.
        if (!job.recipeName.isEmpty()) {
            Saved::Unknown("recipe", job.recipeName);
            SaveJob({{}, job.end});
            GameController::Instance()->SaveGame();
        }
        return;
    }
    // A save holds either a running job or what lies on the station, never both; a damaged one may, and then what
    // lies here makes way for the job.
    ReturnInputs();
    if (resultSlot->HasResult()) {
        DeliverResult();
        RecordOutput();
    }
    const QList<const ItemSO*> items = recipe->GetItems();
    for (qsizetype position = 0; position < items.size(); ++position)
        Inputs()[position]->SetItemInSlot(Item(items[position]), recipe->AmountAt(position));
    SetCurrentRecipe(recipe);
    ShowPreview(recipe->outputAmount);
    endTime_ = job.end;
    SetWorking(true);
}

void TimedStation::RestoreOutput() {
    if (working_)
        return;
    const SavedOutput output = LoadOutput();
    const ItemSO* kind = ItemsUtils::Instance()->GetItemByName(output.name);
    if (kind && output.count > 0) {
        // Even above the item's limit: it goes to the chest as a whole stack.
        resultSlot->ShowResult(Item(kind), output.count);
    } else if (!output.name.isEmpty() || output.count != 0) {
        if (!kind && !output.name.isEmpty())
            Saved::Unknown("item", output.name);
        else
            Log::Warning("The saved output of {0} {1} holds nothing, and is left out", output.count, output.name);
        resultSlot->ShowResult({}, 0);
        RecordOutput();
    }
    Publish(alert_, resultSlot->HasResult());
}

void TimedStation::RecordOutput() {
    const ItemSO* kind = resultSlot->currentItem.itemSO;
    SaveOutput({kind ? kind->name : QString(), resultSlot->currentItemAmount});
}

void TimedStation::CheckRecipes() {
    if (working_)
        return;
    Collect(Collected::ByCheck);
    Match();
}

void TimedStation::Match() {
    SetCurrentRecipe(FindMatch());
    ShowPreview(currentRecipe ? currentRecipe->outputAmount : 0);
    if (!IsHelperRecipeMatch())
        ClearHelperRecipe();
}

void TimedStation::Collect(Collected how) {
    if (!resultSlot->HasResult() || resultSlot->IsLifted())
        return;
    const ItemSO& kind = *resultSlot->currentItem.itemSO;
    const bool all = DeliverResult();
    RecordOutput();
    InventoryService::Instance()->SaveAtOnce();
    if (all)
        OnCollected(kind, how);
}

void TimedStation::ClearGrid() {
    if (working_)
        return;
    InventoryService::Instance()->RevertMovement();
    ReturnInputs();
    Collect(Collected::ByClearing);
    Match();
    Persist();
}

void TimedStation::OnOpen() {
    UpdateTimer();
    if (!working_)
        Match();
}

void TimedStation::OnClose() {
    ClearGrid();
    Publish(alert_, false);
}

void TimedStation::ActivateSlots(bool active) {
    for (InventorySlot* slot : Inputs())
        slot->interactable = active;
}

void TimedStation::UpdateButtons() {
    endTime_ = std::max(endTime_, LoadJob().end);
    // A job whose time is up is left for the timer to end, or its output would be lost.
    if (currentRecipe && !LoadJob().recipeName.isEmpty())
        SetWorking(true);
}

void TimedStation::SetWorking(bool working) {
    ActivateSlots(!working);
    Publish(working_, working);
}

double TimedStation::PlainSeconds() const {
    return improved_ ? kImprovedSeconds : static_cast<const TimedRecipe*>(currentRecipe)->duration * kSecondsPerMinute;
}

bool TimedStation::StartJob() {
    InventoryService::Instance()->RevertMovement();
    if (!CanStart())
        return false;
    endTime_ = Clock::UtcNow().AddSeconds(std::trunc(JobSeconds()));
    SaveJob({currentRecipe->name, endTime_});
    SetWorking(true);
    ClearHelperRecipe();
    Persist();
    return true;
}

void TimedStation::FinishEarly() {
    if (!working_)
        return;
    endTime_ = Clock::UtcNow();
    SaveJob({currentRecipe->name, endTime_});
}

void TimedStation::OnImprovementActivation() {
    Publish(improved_, true);
    FinishEarly();
}

void TimedStation::UpdateTimer() {
    if (!working_)
        return;
    const double remaining = endTime_ - Clock::UtcNow();
    if (remaining <= 0)
        return EndJob();
    // A saved end further off than a whole job, after the clock was turned back, shows an empty bar.
    Publish(progress_,
            std::round(kProgressSteps * std::clamp(1 - remaining / JobSeconds(), 0.0, 1.0)) / kProgressSteps);
    Publish(timeLeft_, FormatTime(remaining));
}

void TimedStation::EndJob() {
    const Recipe& recipe = *currentRecipe;
    resultSlot->ShowResult(Item(recipe.Product()), recipe.outputAmount + std::exchange(extraAmount, 0));
    RecordOutput();
    RemoveIngredients();
    SetCurrentRecipe(nullptr);
    SetWorking(false);
    Publish(progress_, 0);
    SaveJob({{}, endTime_});
    Persist();
    Publish(alert_, true);
    Q_EMIT resultSlot->landed();
    OnJobEnded(recipe);
}

// The job is saved with the field and the items with the progress: one without the other would copy or lose them.
void TimedStation::Persist() {
    InventoryService::Instance()->SaveAtOnce();
    GameController::Instance()->SaveGame();
}
