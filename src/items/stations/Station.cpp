/*
 * Compares what lies in a station's input slots with its recipes, and handles the preview, the
 * result and the return of ingredients. It tracks two recipes: `currentRecipe`, which the preview
 * shows, and `helperRecipe`, whose items appear as hints in the slots. Setting either calls
 * `OnRecipeChanged`. `Awake` must run first, since it fills and orders `inputs_`.
 */
#include "items/stations/Station.h"

#include "engine/Scene.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"

namespace {

// The dearest ingredient tells how far into the game a recipe belongs.
quint64 Depth(const Recipe* recipe) {
    quint64 dearest = 0;
    for (const ItemSO* item : recipe->GetItems())
        dearest = std::max(dearest, item ? item->sellPrice : 0);
    return dearest;
}

} // namespace

void Station::Awake() {
    inputs_ = Scene::FindAll<InventorySlot>(slotsParent_);
    // The result slot may sit under the same parent, and must not be matched as an input.
    inputs_.removeOne(resultSlot);
    // A position in `inputs_` must mean the same slot as that position in `GetItems`.
    std::ranges::sort(inputs_, {}, &InventorySlot::index);
    ListRecipes();
}

void Station::ListRecipes() {
    // A copy, so `recipes` keeps the order in which `FindMatch` takes the first match.
    QList<const Recipe*> sorted = recipes;
    std::ranges::stable_sort(sorted, {}, Depth);
    QList<QVariantMap> rows;
    for (const Recipe* recipe : std::as_const(sorted)) {
        const ItemSO& product = *recipe->Product();
        rows.append(
            {{"name", recipe->name}, {"icon", product.itemSprite}, {"title", product.Title().replace(", ", ",\n")}});
    }
    recipeList_.Set(rows);
}

const Recipe* Station::RecipeNamed(const QString& name) const {
    const auto found = std::ranges::find(recipes, name, &Recipe::name);
    return found == recipes.end() ? nullptr : *found;
}

bool Station::Matches(const Recipe& recipe) const {
    const QList<const ItemSO*> items = recipe.GetItems();
    for (qsizetype position = 0; position < inputs_.size(); ++position) {
        const InventorySlot& slot = *inputs_[position];
        // A null entry is matched only by a slot without an item, so one item too many spoils the
        // match. `GetItems` must give an entry for each input slot.
        if (slot.currentItem.itemSO != items[position])
            return false;
        if (items[position] && slot.currentItemAmount < recipe.AmountAt(position))
            return false;
    }
    return true;
}

const Recipe* Station::FindMatch() const {
    if (resultSlot->HasResult())
        return nullptr;
    const auto found = std::ranges::find_if(recipes, [this](const Recipe* recipe) { return Matches(*recipe); });
    return found == recipes.end() ? nullptr : *found;
}

void Station::SetCurrentRecipe(const Recipe* recipe) {
    currentRecipe = recipe;
    Publish(matched_, recipe != nullptr);
    OnRecipeChanged();
}

void Station::ShowPreview(int amount) {
    if (!resultSlot->HasResult())
        resultSlot->ShowPreview(currentRecipe ? currentRecipe->Product() : nullptr, amount);
}

bool Station::DeliverResult() {
    if (!resultSlot->HasResult())
        return false;
    const Item item = resultSlot->currentItem;
    const int moved = resultSlot->MoveToChest();
    if (moved > 0)
        GameController::Instance()->Chest().OnChestItemAdd(item, moved);
    // False if part of the result is still in the slot, just as when there was none to begin with.
    return !resultSlot->HasResult();
}

void Station::ReturnInputs() {
    for (InventorySlot* slot : std::as_const(inputs_)) {
        const Item item = slot->currentItem;
        if (const int moved = slot->MoveToChest(); moved > 0)
            OnInputReturned(item, moved);
    }
}

void Station::RemoveIngredients() {
    for (InventorySlot* slot : std::as_const(inputs_))
        slot->Clear();
}

void Station::UseRecipe(const QString& name) {
    if (IsWorking())
        return;
    ClearGrid();
    SetHelperRecipe(RecipeNamed(name));
}

bool Station::IsHelperRecipeMatch() const {
    if (!helperRecipe)
        return false;
    // Empty slots pass and amounts are ignored, so a half-filled grid still fits: if iron and coal
    // are wanted, iron and an empty slot match, but iron and wood do not.
    return std::ranges::equal(inputs_, helperRecipe->GetItems(), [](const InventorySlot* slot, const ItemSO* wanted) {
        return slot->IsEmpty() || slot->Holds(wanted);
    });
}

void Station::ClearHelperRecipe() {
    SetHelperRecipe(nullptr);
}

void Station::SetHelperRecipe(const Recipe* recipe) {
    helperRecipe = recipe;
    const QList<const ItemSO*> items = recipe ? recipe->GetItems() : QList<const ItemSO*>();
    for (qsizetype position = 0; position < inputs_.size(); ++position) {
        // `value` gives null past the end of the list, so clearing the helper recipe wipes the
        // hint of each input.
        const ItemSO* item = items.value(position);
        inputs_[position]->SetHelperImage(item ? item->itemSprite : Sprite());
    }
    if (recipe) {
        resultSlot->SetHelperImage(recipe->Product()->itemSprite, QString::number(recipe->outputAmount));
    } else {
        resultSlot->SetHelperImage({});
    }
    OnRecipeChanged();
}
