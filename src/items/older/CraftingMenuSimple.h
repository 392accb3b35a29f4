#pragma once

#include "items/older/OlderInventorySlot.h"

// A recipe of the older crafting menu: a list of ingredients rather than a pattern.
struct RecipeSimple : Asset {
    struct Ingredient {
        void Members(Record& record);

        ItemSO* item = nullptr;
        int amount = 0;
    };

    void Members(Record& record) override;

    QList<Ingredient> ingredients;
    ItemSO* result = nullptr;
    int resultAmount = 1;
};

// The older crafting menu, which no screen uses: a slot for each recipe, and for the chosen one its ingredients and,
// when the chest has them all, its result.
class CraftingMenuSimple : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList recipes MEMBER recipePaths_)
    Q_PROPERTY(QQuickItem* recipesParent MEMBER recipesParent_)
    Q_PROPERTY(QQuickItem* ingredientsParent MEMBER ingredientsParent_)
    // The first makes a Button with an OlderInventorySlot on it, the second an item with an IngredientSlotSimple.
    Q_PROPERTY(QQmlComponent* slotTemplate MEMBER slotTemplate_)
    Q_PROPERTY(QQmlComponent* ingredientTemplate MEMBER ingredientTemplate_)
    Q_PROPERTY(OlderInventorySlot* resultSlot MEMBER resultSlot_)
    Q_MOC_INCLUDE(<QQmlComponent>)

public:
    static constexpr int C_INGREDIENT_LIMIT = 4;

    void ShowRecipe(QQuickItem* slotTransform, const RecipeSimple* recipe);

protected:
    void Awake() override;
    void Update() override;

private:
    void AddRecipe(const RecipeSimple* recipe);

    QStringList recipePaths_;
    QQuickItem* recipesParent_ = nullptr;
    QQuickItem* ingredientsParent_ = nullptr;
    QQmlComponent* slotTemplate_ = nullptr;
    QQmlComponent* ingredientTemplate_ = nullptr;
    OlderInventorySlot* resultSlot_ = nullptr;
    QList<IngredientSlotSimple*> ingredientSlots_;
    QPointer<QQuickItem> shownSlot_;
    const RecipeSimple* shown_ = nullptr;
};
