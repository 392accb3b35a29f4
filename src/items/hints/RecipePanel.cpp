/*
 * Fills the hint popup with the recipe of an ordinary quest or of a story quest. Each ShowPanel
 * sets one of the two pointers, clears the other, updates the pictures and then opens the popup.
 * While a baking quest is shown, Update lets two fuels take turns; a story quest shows one fixed
 * fuel.
 */
#include "items/hints/RecipePanel.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "engine/Clock.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/model/Item.h"
#include "items/workbench/RecipeGrid.h"
#include "quests/story/StoryQuest.h"
#include "quests/tasks/Quest.h"

namespace {

// Where a furnace task keeps its pictures among the nine cells.
constexpr int kResourceCell = 1;
constexpr int kFuelCell = 7;
constexpr int kOtherFuelCell = 8;
constexpr double kSecondsPerFuel = 2;

// A cell without an item gives an empty picture, which keeps the other cells of the grid in their
// places.
Sprite SpriteOf(const ItemSO* item) {
    return item ? item->itemSprite : Sprite();
}

} // namespace

void RecipePanel::ShowPanel(const Quest* shown) {
    quest = shown;
    storyQuest = nullptr;
    UpdatePanel();
    Open(shown->Id);
}

void RecipePanel::ShowPanel(const StoryQuest* shown) {
    quest = nullptr;
    storyQuest = shown;
    UpdateStoryPanel();
    Open(shown->Id);
}

void RecipePanel::Open(const QString& questId) {
    popup_->Show();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::QuestsHintRequested, {{"id", questId}});
}

void RecipePanel::HidePanel() {
    // With no quest set, Update returns at once and the fuels stop taking turns.
    quest = nullptr;
    storyQuest = nullptr;
    OnRecipePanelHide.Raise();
    popup_->Hide();
}

void RecipePanel::UpdatePanel() {
    if (!quest->HasRecipe())
        return;
    const QuestRecipe& recipe = quest->Recipe;
    Publish(crafting_, quest->Type == QuestType::Create);
    // Reads the flag published just before, so a quest of any type but Create is drawn as a
    // furnace recipe.
    Publish(melting_, !crafting_);
    QStringList cells;
    for (const QuestResource& resource : recipe.Resources)
        cells.append(resource.Sprite);
    Publish(cells_, cells);
    // A list too short to reach this cell gives an empty picture and not an access out of range.
    Publish(resource_, cells.value(kResourceCell));
    ShowFuel();
    ShowResult(recipe.Result, recipe.ResultCount);
}

void RecipePanel::UpdateStoryPanel() {
    const RecipeGrid* craft = storyQuest->CraftRecipe;
    const MeltRecipeGrid* melt = storyQuest->MeltRecipe;
    Publish(crafting_, craft != nullptr);
    Publish(melting_, melt != nullptr);
    if (craft) {
        QStringList cells;
        std::ranges::transform(craft->GetItems(), std::back_inserter(cells), SpriteOf);
        Publish(cells_, cells);
        ShowResult(SpriteOf(craft->output), craft->outputAmount);
    } else if (melt) {
        Publish(resource_, SpriteOf(melt->resource));
        Publish(fuel_, SpriteOf(melt->fuel));
        // A story recipe shows no fuel count, and one left by an earlier quest has to go.
        Publish(fuelText_, {});
        ShowResult(SpriteOf(melt->output), melt->outputAmount);
    }
}

void RecipePanel::Update() {
    if (!quest || quest->Type != QuestType::Bake)
        return;
    // Wraps after both fuels have had their turn, at 4 seconds: 3.9 plus 0.2 becomes 0.1, and the
    // first fuel is back.
    animationTimer = std::fmod(animationTimer + Clock::DeltaTime(), 2 * kSecondsPerFuel);
    ShowFuel();
}

void RecipePanel::ShowFuel() {
    const QList<QuestResource>& resources = quest->Recipe.Resources;
    // The other fuel has the second half of the cycle, above 2 seconds, and only if its count is
    // positive. Otherwise the first fuel stays for the whole cycle.
    const bool other = animationTimer > kSecondsPerFuel && resources.value(kOtherFuelCell).Count > 0;
    const QuestResource fuel = resources.value(other ? kOtherFuelCell : kFuelCell);
    Publish(fuel_, fuel.Sprite);
    // A single piece goes without a number: a count of 1 shows nothing, and 3 shows "x3".
    Publish(fuelText_, fuel.Count > 1 ? Format("x{0}", fuel.Count) : QString());
}

void RecipePanel::ShowResult(const QString& sprite, int amount) {
    Publish(result_, sprite);
    Publish(stackText_, StackText(amount));
}
