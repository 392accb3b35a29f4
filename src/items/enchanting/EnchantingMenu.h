#pragma once

#include "engine/Single.h"
#include "items/enchanting/EnchantingItemSlot.h"

// The enchanting table: for some experience levels it writes the one enchantment of a type into a piece, for good.
class EnchantingMenu : public Behaviour, public Single<EnchantingMenu> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EnchantingItemSlot* itemSlot MEMBER itemSlot)
    Q_PROPERTY(QString enchantmentTitle MEMBER enchantmentTitle_ NOTIFY changed)
    Q_PROPERTY(QString enchantmentDescription MEMBER enchantmentDescription_ NOTIFY changed)
    Q_PROPERTY(QString currentLevel MEMBER currentLevel_ NOTIFY changed)
    Q_PROPERTY(QString costLevelText MEMBER costLevelText_ NOTIFY changed)
    Q_PROPERTY(bool enoughLevels MEMBER enoughLevels_ NOTIFY changed)
    Q_PROPERTY(bool canEnchant MEMBER canEnchant_ NOTIFY changed)
    Q_PROPERTY(bool done MEMBER done_ NOTIFY changed)
    Q_PROPERTY(bool bookLight MEMBER bookLight_ NOTIFY changed)

public:
    // Shows what the item in the slot has or would get, and whether the player can afford it.
    void CheckEnchantments();
    Q_INVOKABLE void Enchant();
    void ClearGrid();
    void OnOpen() { CheckEnchantments(); }
    void OnClose();

    EnchantingItemSlot* itemSlot = nullptr;
    QList<Enchantment*> recipes;
    // What the button would write.
    const Enchantment* currentRecipe = nullptr;
    // In experience levels. Skins lower it.
    int levelCost = 15;

protected:
    void Awake() override;

private:
    void CheckLevel();
    const Enchantment* EnchantmentFor(const Item& item) const;

    QString enchantmentTitle_;
    QString enchantmentDescription_;
    QString currentLevel_;
    QString costLevelText_;
    bool enoughLevels_ = false;
    bool canEnchant_ = false;
    bool done_ = false;
    bool bookLight_ = false;
};
