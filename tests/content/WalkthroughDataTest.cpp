/*
 * Replays the script of the walkthroughs against the data: the crafting of the first sword, the
 * first rows of the task panels, and the cost of the first two village buildings. The fixture's
 * helpers lay out grids, find the recipes they match, order quests as rows and work out prices.
 * Many checks depend on position, so inserting an entry ahead of an expected one can fail a test
 * although the entry itself is valid.
 */
#include "ContentTest.h"
#include "items/workbench/RecipeGrid.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"

// A walkthrough switches off everything but its next step, so data that departs from its script is a dead end.

using testing::ElementsAre;

namespace {

// What a player has when the village walkthroughs begin.
constexpr int kWalkthroughBricks = 30;

class WalkthroughData : public ContentTest {
protected:
    using Grid = QList<const ItemSO*>;

    // The grid has nine cells, row by row, so the middle column is made of cells 1, 4 and 7.
    static Grid Column(const ItemSO* top, const ItemSO* middle, const ItemSO* bottom) {
        return {nullptr, top, nullptr, nullptr, middle, nullptr, nullptr, bottom, nullptr};
    }
    // Grids are compared cell by cell, so a shifted pattern doesn't match. Returning every match
    // lets a test notice a second recipe that claims the same grid.
    static QStringList RecipesMatching(const Grid& grid) {
        QStringList names;
        for (const RecipeGrid* recipe : Assets::LoadAll<RecipeGrid>("Recipes")) {
            if (recipe->GetItems() == grid)
                names.append(recipe->name);
        }
        return names;
    }
    static const RecipeGrid& Recipe(const QString& name) { return *Assets::Load<RecipeGrid>("Recipes/" + name); }

    static QList<const Quest*> Panel(QuestPanel panel) {
        QList<const Quest*> rows;
        for (const Quest& quest : Quests()) {
            if (quest.questPanel == panel)
                rows.append(&quest);
        }
        // The sort is stable, so quests with an equal Index keep the order in which they are
        // listed.
        std::ranges::stable_sort(rows, {}, &Quest::Index);
        return rows;
    }
    // The product is rounded to the nearest whole number, and in the default rounding mode a half
    // goes to the even side: 25 blocks at a multiplier of 0.5 make 12.5 and cost 12.
    static int Bricks(const BuildingLevel& level) {
        const float share = level.ignoreCostModifiers ? 1 : VillageLayout::Get().buildingCostModifier.multiplier;
        return static_cast<int>(std::lrint(share * static_cast<float>(level.BuildingBlocksCost())));
    }
};

// One log gives 4 planks; the stick takes 2 and the sword the other 2 with the stick, so nothing
// is left and a smaller output would end the script. The stack limit lets the four planks lie in
// one stack.
TEST_F(WalkthroughData, OneLogMakesTheFirstSwordAndNothingElseOnTheWay) {
    const ItemSO* plank = Recipe("GR_Plank").output;
    const ItemSO* stick = Recipe("GR_Stick").output;
    const ItemSO* sword = Recipe("GR_Wooden_Sword").output;
    EXPECT_THAT(RecipesMatching(Column(nullptr, Ladder()[1].Item, nullptr)), ElementsAre("GR_Plank"));
    EXPECT_THAT(RecipesMatching(Column(nullptr, plank, plank)), ElementsAre("GR_Stick"));
    EXPECT_THAT(RecipesMatching(Column(plank, plank, stick)), ElementsAre("GR_Wooden_Sword"));
    EXPECT_EQ(Recipe("GR_Plank").outputAmount, 4);
    EXPECT_GE(plank->stackLimit, 4);

    // These eight grids are all the incomplete stages of the stick and the sword, whichever cell
    // is filled first. A recipe that matched one of them would offer a result too early.
    const ItemSO* none = nullptr;
    for (const Grid& halfLaid : {Column(none, none, none), Column(plank, none, none), Column(none, plank, none),
                                 Column(none, none, plank), Column(none, none, stick), Column(plank, plank, none),
                                 Column(plank, none, stick), Column(none, plank, stick)})
        EXPECT_THAT(RecipesMatching(halfLaid), ElementsAre());

    EXPECT_EQ(sword->type, ItemSO::Type::Weapon);
    EXPECT_GE(Bonus(*sword, ItemBonus::BonusType::Damage), 1);
}

TEST_F(WalkthroughData, TheTaskListHasTheRowsThatTheFingerPointsAt) {
    const Quest& first = *Panel(QuestPanel::Achievment).at(0);
    EXPECT_TRUE(first.IsLevelQuest() && first.Level == 1 && !first.HasPrerequisite());
    EXPECT_THAT(first.rewardType, testing::Not(testing::AnyOf(RewardType::Item, RewardType::Arrow, RewardType::Block)));

    const QList<const Quest*> crafts = Panel(QuestPanel::Craft);
    ASSERT_GE(crafts.size(), 3);
    const QStringList crafted{Recipe("GR_Plank").output->name, Recipe("GR_Stick").output->name,
                              Recipe("GR_Wooden_Sword").output->name};
    // Either of the first two rows may depend on the first level quest or on the first craft row,
    // but on nothing else.
    for (const Quest* row : crafts.first(2)) {
        EXPECT_TRUE(crafted.contains(row->Id) && !row->isChain) << row->Id;
        EXPECT_TRUE(row->HiddenBeforeId == first.Id || row->HiddenBeforeId == crafts[0]->Id) << row->Id;
    }

    const MonsterPreset& monster = MonstersCollection::Presets().at(0);
    EXPECT_TRUE(monster.Id == "zombie" && monster.CanArrive(0));
    const Quest& hunt = *Panel(QuestPanel::Monsters).at(0);
    EXPECT_TRUE(hunt.Type == QuestType::DefeatCount && hunt.goalKey == monster.Id && !hunt.HasPrerequisite());
    // A single defeat has to complete the hunt.
    EXPECT_TRUE(hunt.IsReached(1));
}

TEST_F(WalkthroughData, TheGardenAndTheWatchtowerAreAffordable) {
    const SiteLevel& garden = VillageLayout::Get().Site("1st Garden")->levels.at(0);
    EXPECT_FALSE(garden.buildingInfo->requiresEmeralds);
    EXPECT_TRUE(garden.productionAmount > 0 && garden.productionPeriod > 0);

    const CollectibleBuildingInfo& tower = *VillageLayout::Get().Collectible("WatchTower")->levels.at(0);
    EXPECT_EQ(Ladder()[8].Item, Named("birch"));
    EXPECT_FALSE(Ladder()[8].Card.isEmpty());
    EXPECT_EQ(tower.neededResource, Named("birch"));
    EXPECT_EQ(tower.resourcesCost, 1);

    // The limit of 30 applies to each building by itself, after the village's cost multiplier.
    for (const int bricks : {Bricks(*garden.buildingInfo), Bricks(tower)})
        EXPECT_THAT(bricks, testing::AllOf(testing::Ge(1), testing::Le(kWalkthroughBricks)));
}

} // namespace
