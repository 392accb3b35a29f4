#pragma once

#include "engine/Button.h"
#include "engine/Single.h"
#include "items/stations/Station.h"

struct RecipeGrid;

// The workbench: previews what the nine cells would make, and makes it at once. Crafting a station unlocks its button.
class CraftingMenuGrid : public Station, public Single<CraftingMenuGrid> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* craftButton MEMBER craftButton)

public:
    void CheckRecipes() override;
    void ClearGrid() override;
    Q_INVOKABLE void Craft();
    void OnClose() { SetCurrentRecipe(nullptr); }

    // The grid holds a recipe of the first walkthrough.
    static inline Event<> OnSwordReadyCraft;
    static inline Event<> OnStickReadyCraft;
    static inline Event<> OnPlankReadyCraft;
    static inline Event<const ItemSO*> OnCraftCompleted;

    Button* craftButton = nullptr;

protected:
    void Awake() override;
    void OnRecipeChanged() override;

private:
    void AnnounceMatch() const;
    void CraftStation(const RecipeGrid& recipe);
    void CraftItem(const RecipeGrid& recipe);
    void FinishCraft();
};
