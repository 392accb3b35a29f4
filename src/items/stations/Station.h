#pragma once

#include "engine/Rows.h"
#include "items/stations/PickUpOnlySlot.h"
#include "items/stations/Recipe.h"

// What the workbench, the furnace and the brewing stand have in common: input slots that are matched against recipes,
// a result slot, and a recipe that the player can pick to see its ingredients as ghosts. A result that the chest has no
// room for stays where it is, and nothing new is made until it has gone.
class Station : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QQuickItem* slotsParent MEMBER slotsParent_)
    Q_PROPERTY(PickUpOnlySlot* resultSlot MEMBER resultSlot)
    Q_PROPERTY(bool matched MEMBER matched_ NOTIFY changed)
    Q_PROPERTY(Rows* recipeList READ RecipeList CONSTANT)

public:
    // Sends a waiting result to the chest, then looks for the recipe that the inputs match.
    virtual void CheckRecipes() = 0;
    // Returns the inputs and a waiting result to the chest, as far as they fit.
    virtual void ClearGrid() = 0;

    // Picks the helper recipe by its asset name.
    Q_INVOKABLE void UseRecipe(const QString& name);
    // There is a helper recipe, and no input contradicts it.
    bool IsHelperRecipeMatch() const;
    void ClearHelperRecipe();
    void RemoveIngredients();

    virtual bool IsWorking() const { return false; }
    // In the order of a recipe's items, which is that of their `index`.
    const QList<InventorySlot*>& Inputs() const { return inputs_; }

    PickUpOnlySlot* resultSlot = nullptr;
    QList<const Recipe*> recipes;
    const Recipe* currentRecipe = nullptr;
    const Recipe* helperRecipe = nullptr;

protected:
    // Derived stations load their recipes first.
    void Awake() override;

    template <class T> void LoadRecipes(const QString& folder) {
        for (const T* recipe : Assets::LoadAll<T>(folder))
            recipes.append(recipe);
    }
    const Recipe* RecipeNamed(const QString& name) const;
    // None while a result is still waiting.
    const Recipe* FindMatch() const;
    // Moves a waiting result to the chest; true if that emptied the slot.
    bool DeliverResult();
    void ReturnInputs();
    virtual void OnInputReturned(const Item& /*item*/, int /*amount*/) {}
    // Previews `currentRecipe`, unless a result is in the way.
    void ShowPreview(int amount);
    void SetCurrentRecipe(const Recipe* recipe);
    // The current recipe or the helper recipe has been set.
    virtual void OnRecipeChanged() {}

private:
    Rows* RecipeList() { return &recipeList_; }
    void ListRecipes();
    bool Matches(const Recipe& recipe) const;
    void SetHelperRecipe(const Recipe* recipe);

    QQuickItem* slotsParent_ = nullptr;
    QList<InventorySlot*> inputs_;
    Rows recipeList_{this};
    bool matched_ = false;
};
