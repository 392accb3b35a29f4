/*
 * Holds the records of the field and of the stations to the limits that the tests below spell out:
 * the block ladder, experience, monsters, mine gifts, equipment, potions and recipes. Each test
 * loads its own records and shares no state with the others beyond the constants. Most checks
 * compare one table with another, so a change to an item can fail a test about the ladder or about
 * recipes.
 */
#include "ContentTest.h"
#include "field/energy/EnergySettings.h"
#include "field/ladder/RandomChestBlocksCollection.h"
#include "field/mine/MineGift.h"
#include "field/stats/LevelCollection.h"
#include "items/brewing/PotionRecipe.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/model/Enchantment.h"
#include "items/model/PotionBonus.h"
#include "items/potions/PotionSO.h"
#include "items/workbench/RecipeGrid.h"

#include <set>

// What the rules of the field and of the stations take for granted.

namespace {

using FieldData = ContentTest;
using Type = ItemSO::Type;
using BonusType = ItemBonus::BonusType;

// The ladder, the number of block items and the random boxes are all checked against this count,
// so adding a rung means changing all three sets of data along with it.
constexpr int kRungs = 90;
// Rungs 0 to 4 must have no card, and rungs 5 to 89 must have one.
constexpr int kFirstCard = 5;
constexpr int kTapsPerBlock = 10;
// A full field at this income still fits 64 bits after weeks away.
constexpr quint64 kHighestIncome = 2'000'000'000'000;

TEST_F(FieldData, EveryRungIsASellableBlockThatComesBackAsItself) {
    // A wrong size stops the test here, because the loop indexes the ladder up to kRungs - 1.
    ASSERT_EQ(Ladder().size(), kRungs);
    for (int level = 0; level < kRungs; ++level) {
        const MergePreset& rung = Ladder()[level];
        SCOPED_TRACE(level);
        ASSERT_NE(rung.Item, nullptr);
        // The item's own level must point back to the rung that holds it, which also rules out one
        // item standing on two rungs.
        EXPECT_TRUE(rung.Item->IsBlock() && rung.Item->level == level);
        EXPECT_TRUE(rung.Item->sellPrice > 0 && !rung.Item->saleBlocked);
        EXPECT_EQ(rung.Card.isEmpty(), level < kFirstCard);
        EXPECT_GT(rung.RawPrice, 0);
        EXPECT_LE(rung.GoldPerSecond, kHighestIncome);
    }
    // The loop has shown 90 different blocks on the rungs, so an equal count among the items
    // leaves no block outside the ladder.
    EXPECT_EQ(std::ranges::count_if(Items(), &ItemSO::IsBlock), kRungs) << "A block that is on no rung";
    EXPECT_NE(Find(Ladder(), &MergePreset::EngTitle, "Coal"), nullptr);

    const auto& boxes = Objects<RandomChestBlocksCollection>("RandomChestBlocksCollection");
    // One box fewer than there are rungs, and a box may hold blocks 1 to 89 but not block 0.
    EXPECT_EQ(boxes.size(), kRungs - 1);
    for (const RandomChestBlocksPreset& box : boxes)
        EXPECT_TRUE(1 <= box.MinBlock && box.MinBlock <= box.MaxBlock && box.MaxBlock < kRungs) << box.MaxOpenLevel;
}

TEST_F(FieldData, ExperienceLevelsAndEnergyHavePrices) {
    const QList<LevelPreset>& levels = Objects<LevelCollection>("LevelCollection");
    ASSERT_GE(levels.size(), 3);
    EXPECT_GT(levels.first().LevelExpirience, Ladder()[1].MergeExpirience);
    // Equal neighbours still count as sorted; only a drop from one level to the next fails.
    EXPECT_TRUE(std::ranges::is_sorted(levels, {}, &LevelPreset::LevelExpirience));
    EXPECT_FALSE(Assets::Load<EnergySettings>("EnergySettings")->prices.isEmpty());
}

TEST_F(FieldData, MonstersLeaveSomethingAndTheSaleMonsterStandsLast) {
    const QList<MonsterPreset>& monsters = MonstersCollection::Presets();
    EXPECT_TRUE(monsters.last().Id == "sale_magma_cube" && monsters.last().IsHidden);
    // False sorts before true, so every visible monster has to come before the first hidden one.
    EXPECT_TRUE(std::ranges::is_sorted(monsters, {}, &MonsterPreset::IsHidden));
    for (const MonsterPreset& monster : monsters) {
        SCOPED_TRACE(monster.Id);
        // Comparing addresses catches a repeated id, since a lookup by id can return only one of
        // the two records.
        EXPECT_EQ(MonstersCollection::Find(monster.Id), &monster);
        EXPECT_GT(monster.Hp, 0);
        // all_of is true for an empty list, so a monster without drops fails here as well as one
        // whose drops are all inactive.
        EXPECT_FALSE(std::ranges::all_of(monster.Drop, &MonsterDrop::isInactive));
        for (const MonsterDrop& drop : monster.Drop)
            EXPECT_THAT(drop.item, testing::Not(testing::AnyOf(nullptr, Named("Emeralds"), Named("Building Blocks"))));
    }
}

TEST_F(FieldData, TheMineHasEnoughGiftsToDrawFrom) {
    // Gifts that share both type and count are one entry here, and those with no chance of being
    // drawn are left out.
    std::set<std::pair<MineGiftType, int>> distinct;
    float chances = 0;
    for (const MineGift& gift : Objects<MineGiftCollection>("MineGiftCollection")) {
        SCOPED_TRACE(gift.DescriptionKey);
        if (gift.Chance > 0)
            distinct.insert({gift.Type, gift.Count});
        chances += gift.Chance;
        EXPECT_GE(gift.Count, 1);
        // Comparing two conditions with EXPECT_EQ makes the rule work both ways: a Money gift must
        // be of the Income class, and no other type may be.
        EXPECT_EQ(gift.Type == MineGiftType::Money, gift.Class == MineGiftClass::Income);
        EXPECT_EQ(gift.Type == MineGiftType::TNT, gift.Class == MineGiftClass::Explosive);
        EXPECT_EQ(gift.Type == MineGiftType::MaxBlock, gift.Class == MineGiftClass::Block);
        EXPECT_TRUE(gift.Item || (gift.Class != MineGiftClass::Bake && gift.Class != MineGiftClass::Craft));
    }
    EXPECT_GE(distinct.size(), 5);
    // The chances are percentages added up as floats, hence the tolerance instead of an exact 100.
    EXPECT_NEAR(chances, 100, 0.01);
}

TEST_F(FieldData, TheBestGearLeavesATapToMakeAndAMonsterToFight) {
    // Adds up the highest bonus a player could wear, taking the best piece of each equipment type.
    // Pieces of one type with 1 and 2 and a piece of another type with 0.5 give 2.5. A type starts
    // at 0, so a negative bonus never lowers the sum.
    const auto mostWorn = [](BonusType bonus) {
        QMap<Type, float> best;
        for (const ItemSO* item : Items()) {
            if (item->IsEquipment())
                best[item->type] = std::max(best[item->type], Bonus(*item, bonus));
        }
        // Every enchantment is added on top, whichever piece it belongs to, so the result is an
        // upper bound.
        float sum = std::accumulate(best.begin(), best.end(), 0.0F);
        for (const Enchantment* enchantment : Assets::LoadAll<Enchantment>("EnchantRecipes"))
            sum += enchantment->Bonus.type == bonus ? enchantment->Bonus.value : 0;
        return sum;
    };
    // The bound is strict: a total of 9.5 passes and 10 fails.
    EXPECT_LT(mostWorn(BonusType::ReduceTap), kTapsPerBlock);
    EXPECT_LT(mostWorn(BonusType::DecreaseMonsterHP), 1);

    for (const ItemSO* item : Items()) {
        EXPECT_TRUE(!item->IsEquipment() || item->stackLimit == 1) << item->name;
        const bool fights = item->type == Type::Weapon || item->type == Type::Bow;
        EXPECT_TRUE(!fights || Bonus(*item, BonusType::Damage) >= 1) << item->name;
    }
}

TEST_F(FieldData, APotionThatCanFailDoesNothingElse) {
    using Effect = PotionBonus::PotionBonusType;
    for (const ItemSO* item : Items()) {
        if (item->type != Type::Potion)
            continue;
        const auto* potion = dynamic_cast<const PotionSO*>(item);
        ASSERT_TRUE(potion && !potion->PotionBonuses.isEmpty()) << item->name;
        for (const PotionBonus* effect : potion->PotionBonuses) {
            // The range follows the order in which the enum declares its values, so a new effect
            // placed between these two counts as fallible.
            const bool fallible = effect->type >= Effect::AddEquipmentBlockLevel && effect->type <= Effect::SpawnChests;
            EXPECT_TRUE(!fallible || potion->PotionBonuses.size() == 1) << item->name;
            EXPECT_TRUE(effect->type != Effect::TmpDecreaseTap ||
                        (effect->value >= 1 && effect->value <= kTapsPerBlock));
        }
    }
}

TEST_F(FieldData, EveryRecipeFitsItsStationAndIsTheOnlyOneOfItsPattern) {
    QList<QList<const ItemSO*>> patterns;
    // The patterns are shared by all three stations, and the lists are compared slot by slot with
    // empty slots included. The same items in other slots therefore make a different pattern.
    const auto check = [&](const Recipe& recipe, const QList<Type>& slotTypes, QList<ItemSO*> ItemSO::*uses) {
        SCOPED_TRACE(recipe.name);
        const QList<const ItemSO*> inputs = recipe.GetItems();
        // A failed ASSERT leaves only this lambda, so the remaining recipes are still checked.
        ASSERT_NE(recipe.Product(), nullptr);
        EXPECT_LE(recipe.outputAmount, recipe.Product()->stackLimit);
        EXPECT_FALSE(patterns.contains(inputs));
        patterns.append(inputs);
        // The workbench passes no slot types and skips this loop; for the other stations the order
        // of the types is the order of the slots.
        for (qsizetype slot = 0; slot < slotTypes.size(); ++slot)
            EXPECT_TRUE(inputs[slot] && inputs[slot]->type == slotTypes[slot] && recipe.AmountAt(slot) == 1) << slot;
        for (const ItemSO* input : inputs)
            EXPECT_TRUE(!input || (input->*uses).contains(recipe.Product())) << input->name << " does not list it";
    };
    for (const Recipe* recipe : Assets::LoadAll<RecipeGrid>("Recipes"))
        check(*recipe, {}, &ItemSO::craftingItems);
    for (const Recipe* recipe : Assets::LoadAll<MeltRecipeGrid>("Recipes/Melting"))
        check(*recipe, {Type::Ore, Type::Fuel}, &ItemSO::meltingItems);
    for (const Recipe* recipe : Assets::LoadAll<PotionRecipe>("Recipes/Brewing"))
        check(*recipe, {Type::PotionFuel, Type::PotionIngredient, Type::Bottle, Type::PotionIngredient},
              &ItemSO::brewingItems);
}

} // namespace
