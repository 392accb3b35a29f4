#pragma once

#include "engine/Assets.h"
#include "items/model/ItemBonus.h"

// The catalogue entry of something the player can own. Its asset name is its identity in saves, quests and analytics.
struct ItemSO : Asset {
    // `All` is never an item's type: on a slot it accepts everything. `Hand` is the pickaxe.
    enum class Type {
        All,
        Ore,
        Fuel,
        Resource,
        CraftableResource,
        MeltableResource,
        Head,
        Torso,
        Legs,
        Boots,
        Weapon,
        Hand,
        Shield,
        Button,
        PotionFuel,
        PotionIngredient,
        Bottle,
        Potion,
        Bow,
        Chest,
        Artefact,
    };

    static std::unique_ptr<ItemSO> Create(const QString& kind);
    void Members(Record& record) override;

    bool IsEquipment() const;
    bool IsArmor() const { return type >= Type::Head && type <= Type::Boots; }
    // A block of the field, of rung `level`, carried in the chest.
    bool IsBlock() const { return type >= Type::Ore && type <= Type::Resource; }
    // The translated name.
    QString Title() const;

    QString localizationKey;
    QString localizationDescriptionKey;
    QString localizationLongDescriptionKey;
    int stackLimit = 64;
    Sprite itemSprite;
    int level = 0;
    Type type = Type::All;
    QList<ItemBonus> bonuses;
    float armor = 0;
    int income = 0;
    quint64 sellPrice = 0;
    bool saleBlocked = false;
    QString textColor;
    // What this item helps to make.
    QList<ItemSO*> craftingItems;
    QList<ItemSO*> meltingItems;
    QList<ItemSO*> brewingItems;
    Sprite equipSprite;
};
