/*
 * Builds a button for each recipe that loads, and shows the ingredients and result of the one
 * clicked. `Awake` makes the ingredient slots once, and `ShowRecipe` refills them for each choice.
 * `Update` then asks the inventory about them in every pass, so the display follows the stock
 * without being told of changes.
 */
#include "items/older/CraftingMenuSimple.h"

#include "engine/Button.h"
#include "engine/Scene.h"
#include "items/chest/InventoryService.h"

constexpr QSizeF kRecipeSlotSize(45, 45);
constexpr double kChosenScale = 1.2;

void RecipeSimple::Ingredient::Members(Record& record) {
    record("item", item);
    record("amount", amount);
}

void RecipeSimple::Members(Record& record) {
    record("ingredients", ingredients);
    record("result", result);
    record("resultAmount", resultAmount);
}

void CraftingMenuSimple::Awake() {
    for (const QString& path : std::as_const(recipePaths_)) {
        if (const RecipeSimple* recipe = Assets::Load<RecipeSimple>(path))
            AddRecipe(recipe);
    }
    // `ShowRecipe` indexes these slots without a check, so all four must exist before a recipe can
    // be chosen.
    for (int count = 0; count < C_INGREDIENT_LIMIT; ++count) {
        QQuickItem* object = Scene::Instantiate(ingredientTemplate_, ingredientsParent_, {{"visible", false}});
        ingredientSlots_.append(Scene::Component<IngredientSlotSimple>(object));
    }
}

void CraftingMenuSimple::AddRecipe(const RecipeSimple* recipe) {
    QQuickItem* object = Scene::Instantiate(slotTemplate_, recipesParent_);
    object->setSize(kRecipeSlotSize);
    auto* slot = Scene::Component<OlderInventorySlot>(object);
    slot->interactable = false;
    slot->SetItemInSlot(Item(recipe->result), recipe->resultAmount);
    Scene::Component<Button>(object)->onClick.Add(this, [this, object, recipe] { ShowRecipe(object, recipe); });
}

void CraftingMenuSimple::ShowRecipe(QQuickItem* slotTransform, const RecipeSimple* recipe) {
    // The old slot shrinks before the new one grows, so a second click on the same slot leaves it
    // enlarged.
    if (shownSlot_)
        shownSlot_->setScale(1);
    shownSlot_ = slotTransform;
    shownSlot_->setScale(kChosenScale);
    shown_ = recipe;
    for (int position = 0; position < C_INGREDIENT_LIMIT; ++position) {
        // `value` gives a default ingredient past the end of the list. With two ingredients,
        // positions 2 and 3 get no item and are hidden.
        const RecipeSimple::Ingredient ingredient = recipe->ingredients.value(position);
        ingredientSlots_[position]->SetItemInSlot(Item(ingredient.item), ingredient.amount);
        ingredientSlots_[position]->Object()->setVisible(ingredient.item != nullptr);
    }
}

void CraftingMenuSimple::Update() {
    resultSlot_->Object()->setVisible(shown_ != nullptr);
    if (!shown_)
        return;
    bool complete = true;
    for (IngredientSlotSimple* slot : std::as_const(ingredientSlots_)) {
        const bool available =
            InventoryService::Instance()->CheckItem(slot->currentItem.itemSO, slot->currentItemAmount);
        // Each slot is marked before the results are joined, so one missing ingredient does not
        // stop the others from being marked.
        slot->SetAvailable(available);
        complete = complete && available;
    }
    resultSlot_->SetItemInSlot(Item(shown_->result), complete ? shown_->resultAmount : 0);
}
