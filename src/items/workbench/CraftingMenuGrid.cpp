/*
 * Matches the nine cells against the recipes and turns a match into an item or an unlocked
 * station. Each placement in the grid runs `CheckRecipes`, which sends a waiting result to the
 * chest, sets the matching recipe and previews it; `Craft` then acts on that recipe, and
 * `FinishCraft` uses up the inputs and saves. No recipe matches while a finished result still lies
 * in the slot, so delivery has to come before matching. Until the first walkthrough is passed, a
 * mismatch leaves the helper recipe in place and clearing the grid starts no new check.
 */
#include "items/workbench/CraftingMenuGrid.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "items/workbench/RecipeGrid.h"

namespace {

// Cells count row by row from 0, so the centre of the 3 by 3 grid is 1 * 3 + 1 = 4.
constexpr int kMiddleCell = 4;
constexpr auto kStickRecipe = "GR_Stick";

void ReportCraft(const RecipeGrid& recipe) {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::WorkbenchItemCraft,
                                    {{"name", recipe.output->name}, {"amount", recipe.outputAmount}});
}

void ReportStation(const QString& name) {
    // The checks are separate and case-sensitive: a name that fits several logs several events,
    // and one that fits none logs nothing.
    if (name.contains("_ET_") || name == "EnchantmentTableButton")
        SkyconfInitializer::LogEvent(SkyconfEventKeys::EnchantingCreate);
    if (name.contains("Brewing"))
        SkyconfInitializer::LogEvent("Brewing_Create");
    if (name.contains("Oven"))
        SkyconfInitializer::LogEvent("Furnace_Create");
}

QString MaterialOf(const RecipeGrid& recipe) {
    // The first word found in the asset name wins, so GR_Wooden_Sword gives Wood; a name with none
    // of them gives an empty text.
    for (const char* material : {"Wood", "Stone", "Iron", "Gold", "Diamond"}) {
        if (recipe.name.contains(material))
            return material;
    }
    return {};
}

void PlayCraftSound(const ItemSO& output) {
    const FieldSounds& sounds = GameController::Instance()->Sounds();
    if (output.IsArmor())
        sounds.armorCraftedSfx->Play();
    if (output.type == ItemSO::Type::Weapon)
        sounds.weaponCraftedSfx->Play();
    if (output.type == ItemSO::Type::Hand)
        sounds.pickaxeCraftedSfx->Play();
}

} // namespace

void CraftingMenuGrid::Awake() {
    LoadRecipes<RecipeGrid>("Recipes");
    Station::Awake();
    SetCurrentRecipe(nullptr);
    InventorySlot::OnGridPlaced.Add(this, &CraftingMenuGrid::CheckRecipes);
}

// The first walkthrough switches the button too, so it is set at these moments rather than bound.
void CraftingMenuGrid::OnRecipeChanged() {
    craftButton->SetInteractable(currentRecipe != nullptr);
}

void CraftingMenuGrid::CheckRecipes() {
    const bool tutorialPassed = UserProgress::Current()->TutorialPassed();
    DeliverResult();
    SetCurrentRecipe(FindMatch());
    if (tutorialPassed && !IsHelperRecipeMatch())
        ClearHelperRecipe();
    if (!currentRecipe)
        return ShowPreview(0);
    // The walkthrough's sword takes one stick, and must then find the first slot of the chest empty.
    ShowPreview(!tutorialPassed && currentRecipe->name == kStickRecipe ? 1 : currentRecipe->outputAmount);
    AnnounceMatch();
}

// Raised again on each check that still finds the recipe, so a listener may hear it more than
// once.
void CraftingMenuGrid::AnnounceMatch() const {
    const QString name = currentRecipe->name;
    if (name == "GR_Wooden_Sword")
        OnSwordReadyCraft.Raise();
    if (name == kStickRecipe)
        OnStickReadyCraft.Raise();
    if (name == "GR_Plank")
        OnPlankReadyCraft.Raise();
}

void CraftingMenuGrid::ClearGrid() {
    ReturnInputs();
    DeliverResult();
    SetCurrentRecipe(nullptr);
    ShowPreview(0);
    // Inputs that the chest had no room for may still form a recipe, so what is left is matched
    // again.
    if (UserProgress::Current()->TutorialPassed())
        CheckRecipes();
}

void CraftingMenuGrid::Craft() {
    if (!currentRecipe)
        return;
    const auto& recipe = static_cast<const RecipeGrid&>(*currentRecipe);
    OnCraftCompleted.Raise(recipe.output);
    if (recipe.output->type == ItemSO::Type::Button) {
        CraftStation(recipe);
    } else {
        CraftItem(recipe);
    }
}

void CraftingMenuGrid::CraftStation(const RecipeGrid& recipe) {
    UserProgress& progress = *UserProgress::Current();
    // A station that is already unlocked costs nothing: the return comes before `FinishCraft`, so
    // the ingredients stay.
    if (progress.IsButtonUnlocked(recipe.output->name)) {
        GameController::Instance()->ShowNotificationPopup(
            Translated("Notifications.ItemAlreadyCreated", Translated(recipe.localizationKey)));
        return;
    }
    ReportCraft(recipe);
    ReportStation(recipe.output->name);
    progress.OnButtonUnlock(recipe.output);
    resultSlot->ShowResult({}, 0);
    FinishCraft();
}

void CraftingMenuGrid::CraftItem(const RecipeGrid& recipe) {
    PlayCraftSound(*recipe.output);
    // A piece forged around an older one keeps what was done to that. Either way it is a new piece, which wearing it
    // will tell from any other.
    const Item& core = Inputs()[kMiddleCell]->currentItem;
    // Built before `FinishCraft` uses up the ingredients, since `core` refers to the item inside
    // the middle slot.
    const Item result = core.IsEquipment()
                            ? Item(recipe.output, core.enchantment, core.potionBonus, core.potionBonusValue)
                            : Item(recipe.output);

    ReportCraft(recipe);
    if (result.IsEquipment())
        SkyconfInitializer::LogEvent(SkyconfEventKeys::ItemCraft,
                                     {{"Type", MaterialOf(recipe)}, {"ID", recipe.output->name}});
    // Keeps the amount in the slot rather than the recipe's, so the walkthrough's single stick
    // stays one.
    resultSlot->ShowResult(result, resultSlot->currentItemAmount);
    FinishCraft();
    UserProgress::Current()->OnItemSeen(recipe.output, true, false);
}

// The save comes last, so that it finds the ingredients already gone.
void CraftingMenuGrid::FinishCraft() {
    RemoveIngredients();
    SetCurrentRecipe(nullptr);
    ClearHelperRecipe();
    InventoryService::Instance()->SaveAtOnce();
}
