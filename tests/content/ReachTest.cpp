/*
 * Checks that what the game asks of a player can be reached: items, quests, contracts, buildings
 * and trades. Most tests build an ItemSources, which starts with what can be had for free. Only
 * the first test adds shop products, prizes, gifts, rewards and trades to it; the others leave it
 * as built, so an item found only there does not count for them. Helpers in the fixture flatten
 * the village layout into lists of levels and trades.
 */
#include "ContentTest.h"
#include "ItemSources.h"
#include "core/roulette/RoulettePrizes.h"
#include "devtools/cheats/CheatRoster.h"
#include "engine/Format.h"
#include "field/mine/MineGift.h"
#include "quests/story/StoryQuest.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"
#include "village/map/VillageMap.h"
#include "village/market/VillageTradeInfo.h"

namespace {

// The contracts' generator ignores the player's progress, and takes over at about this rung.
constexpr int kGeneratorRung = 20;

class Reach : public ContentTest {
protected:
    // Rungs count from 0, so a ladder of 90 blocks has its top at 89.
    static int TopRung() { return static_cast<int>(Ladder().size()) - 1; }

    // An unknown id gives false, so a misspelled monster fails the same way as one that never
    // arrives.
    static bool Arrives(const QString& id, int rung) {
        const MonsterPreset* monster = MonstersCollection::Find(id);
        return monster && monster->CanArrive(rung);
    }

    // Ordinary sites keep the building inside each level, while the levels of collectible sites
    // are the buildings themselves. Both end up in one list.
    static QList<BuildingLevel*> BuildingLevels() {
        QList<BuildingLevel*> levels;
        for (const BuildingSite& site : VillageLayout::Get().buildings) {
            for (const SiteLevel& level : site.levels)
                levels.append(level.buildingInfo);
        }
        for (const CollectibleSite& site : VillageLayout::Get().collectibleBuildings)
            std::ranges::copy(site.levels, std::back_inserter(levels));
        return levels;
    }

    // One level with this name that is not premium is enough.
    static bool IsFreeBuilding(const QString& name) {
        return std::ranges::any_of(
            BuildingLevels(), [&](const BuildingLevel* level) { return level->name == name && !level->isPremium; });
    }

    static QList<const VillageTradeInfo*> Trades() {
        QList<const VillageTradeInfo*> trades;
        for (const BuildingSite& site : VillageLayout::Get().buildings) {
            for (const SiteLevel& level : site.levels)
                std::ranges::copy(level.trades, std::back_inserter(trades));
        }
        return trades;
    }

    // Whether a player who buys nothing can do what the quest asks, once it is open.
    static bool CanBeDone(const Quest& quest, const ItemSources& sources) {
        // An item has to meet the condition and have a source; matching items without a source are
        // passed over.
        const auto earns = [&](auto matches) {
            return std::ranges::any_of(Items(),
                                       [&](const ItemSO* item) { return matches(*item) && sources.Has(item); });
        };
        switch (quest.Type) {
        // The level must exist on the ladder and agree with the one worked out from the quest's
        // index.
        case QuestType::Achieve:
            return quest.Level <= TopRung() && quest.Level == quest.LevelOfIndex();
        case QuestType::Create:
        case QuestType::Bake:
            return earns([&](const ItemSO& item) { return item.name == quest.Id; }) && !quest.Recipe.Resources.empty();
        case QuestType::Equip:
            return quest.HiddenBeforeCraft && earns([&](const ItemSO& item) { return item.type == quest.ItemType; });
        case QuestType::DefeatCount:
            return Arrives(quest.goalKey, TopRung());
        case QuestType::Contract:
            // The quest's end is prevValue plus goalValue, counted over both slots without the
            // monetization contracts. With 20 and 10, at least 30 of those must exist.
            return quest.prevValue + quest.goalValue <= std::ranges::count(Contracts("Simple") + Contracts("Complex"),
                                                                           false, &ContractPreset::IsMonetization);
        case QuestType::TypeCount:
        case QuestType::Plot:
        case QuestType::Bring:
            // This id names a kind of item and not a building, so it has to be handled before the
            // building check below.
            if (quest.Id == "Potion")
                return earns([](const ItemSO& item) { return item.type == ItemSO::Type::Potion; });
            return quest.goalKey == quest.Id && IsFreeBuilding(quest.Id);
        case QuestType::MineClose:
            return quest.MineCloseType != QuestTypeMineClose::Non;
        default:
            return quest.goalValue > 0;
        }
    }
};

TEST_F(Reach, EveryItemHasASource) {
    // The order of the loops below does not matter: each Add also reworks the recipes, so an
    // ingredient found late still brings in its products. Records without an item are harmless,
    // since Add ignores null.
    ItemSources sources;
    for (const PremiumStorePreset& product : Products()) {
        for (const PremiumStorePresetItem& content : product.Items)
            sources.Add(content.Item);
    }
    for (const RoulettePrizesCollection* reel : Assets::LoadAll<RoulettePrizesCollection>("Roulettes")) {
        for (const RoulettePrizePreset& prize : reel->objects)
            sources.Add(prize.ItemSo);
    }
    for (const MineGift& gift : Objects<MineGiftCollection>("MineGiftCollection"))
        sources.Add(gift.Item);
    for (const Quest& quest : Quests())
        sources.Add(quest.rewardItem);
    // Both sides of a trade count as sources, and a trade without a list of offers adds only its
    // resource.
    for (const VillageTradeInfo* trade : Trades()) {
        sources.Add(trade->resource);
        for (const TradeResources& offer : trade->resourcesList.value_or(TradeResourcesList()).items)
            sources.Add(offer.item);
    }
    for (const ItemSO* item : Items())
        EXPECT_TRUE(sources.Has(item)) << item->name;
}

TEST_F(Reach, EveryStationCanBeCrafted) {
    const ItemSources sources;
    for (const char* station : {"OvenButton", "MineButton", "BrewingStandButton", "EnchantmentTableButton"})
        EXPECT_TRUE(sources.Has(Named(station))) << station;
}

TEST_F(Reach, EveryQuestOpensAndCanBeFinishedForFree) {
    const ItemSources sources;
    for (const Quest& quest : Quests()) {
        EXPECT_TRUE(CanBeDone(quest, sources)) << quest.Id;
        QStringList path;
        // Follows the prerequisites back to a quest that has none. The two ASSERTs are needed to
        // stop the walk: a circle would never end, and an unknown quest would leave a null step
        // for the loop condition to read.
        for (const Quest* step = &quest; step->HasPrerequisite();) {
            ASSERT_FALSE(path.contains(step->Id)) << quest.Id << " waits on a circle";
            path.append(step->Id);
            step = FindQuest(step->HiddenBeforeId);
            ASSERT_NE(step, nullptr) << path.last() << " waits on an unknown quest";
        }
    }
    for (const StoryQuest& chapter : Objects<StoryQuestCollection>("StoryQuestCollection")) {
        EXPECT_LE(chapter.HiddenBeforeLvl, TopRung()) << chapter.Id;
        // The goal must be within reach by the rung that opens the chapter. An item without a
        // source gives kNever, 1000, which is above any level that passes the line before.
        EXPECT_LE(sources.FirstRung(chapter.goalItem), chapter.HiddenBeforeLvl) << chapter.Id;
    }
}

TEST_F(Reach, EveryContractCanBeMet) {
    const ItemSources sources;
    for (const ContractPreset& contract : Contracts("Simple") + Contracts("Complex")) {
        for (const ContractGoal& goal : contract.ContractGoals) {
            // Of the balances only emeralds can be handed in, and only to the complex slot.
            const bool payable = goal.item == Named("Emeralds") ? contract.IsMonetization()
                                                                : sources.Has(goal.item) && goal.item != Named("Goods");
            EXPECT_TRUE(goal.IsBring() ? payable : Arrives(goal.monsterName, TopRung()))
                << contract.TitleLocalizationKey << ": " << goal.Name();
        }
    }
    // The generator's pools are held to kGeneratorRung and not to the top rung, so an item first
    // had at 20 passes and one at 21 fails.
    for (const GoalDefeatPreset& goal : Objects<GoalsDefeatCollection>("Contracts/GoalsDefeatCollection"))
        EXPECT_TRUE(Arrives(goal.name, kGeneratorRung)) << goal.name;
    for (const GoalBringPreset& goal : Objects<GoalsBringCollection>("Contracts/GoalsBringCollection"))
        EXPECT_LE(sources.FirstRung(goal.item), kGeneratorRung) << goal.item->name;
}

TEST_F(Reach, EveryBuildingStandsOnTheMapAndCanBePaidFor) {
    const VillageLayout& village = VillageLayout::Get();
    const QList<BuildingLevel*> placed = BuildingLevels();
    // Exactly one: a building file that no site uses gives 0, and one used by two levels gives 2.
    for (const QString& path : Assets::List("Buildings") + Assets::List("Buildings/Collectible"))
        EXPECT_EQ(std::ranges::count(placed, path, &BuildingLevel::path), 1) << path;
    for (const BuildingLevel* level : placed)
        EXPECT_GT(level->BuildingBlocksCost(), 0) << level->name;

    for (const BuildingSite& site : village.buildings) {
        EXPECT_TRUE(VillageMap::Get().buildings.contains(site.name)) << site.name;
        // A site on an island needs both a product whose id is the island's name and a bridge that
        // leads to the site.
        EXPECT_TRUE(site.island.isEmpty() || (Product(site.island) && village.BridgeTo(site))) << site.name;
    }
    for (const CollectibleSite& site : village.collectibleBuildings) {
        EXPECT_TRUE(VillageMap::Get().buildings.contains(site.name)) << site.name;
        // The blocks that unlock the stages may repeat but never go down: 10, 10, 25 passes and
        // 25, 10 fails. A stage without such a block leaves the gate where it was.
        int gate = 0;
        for (const CollectibleBuildingInfo* stage : site.levels) {
            EXPECT_TRUE(stage->resourcesCost == 0 || stage->neededResource) << stage->name;
            if (const ItemSO* block = stage->UnlockingItem()) {
                EXPECT_TRUE(block->IsBlock() && block->level >= gate) << stage->name;
                gate = block->level;
            }
        }
    }
}

TEST_F(Reach, EveryTradeIsOnOfferAndFitsTheStorehouse) {
    const VillageLayout& village = VillageLayout::Get();
    // The largest storehouse a player can have without premium buildings. It is a maximum and not
    // a sum: a base of 100 with free levels of 250 and 400 gives 400, so a trade costing 401 goods
    // fails.
    int cap = village.maxGoodsAmount;
    EXPECT_GT(cap, 0);
    bool freeMarket = false;
    QStringList freeButtons;
    for (const BuildingSite& site : village.buildings) {
        for (const SiteLevel& level : site.levels) {
            if (level.buildingInfo->isPremium)
                continue;
            cap = std::max(cap, level.maxGoodsAmount);
            freeMarket |= !level.trades.isEmpty();
            freeButtons.append(level.unlocksButton);
        }
    }
    EXPECT_TRUE(freeMarket);
    // Other buttons may be unlocked as well; only these two are required.
    EXPECT_THAT(freeButtons, testing::IsSupersetOf({"ContractsButton", "ComplexContracts"}));
    EXPECT_TRUE(std::ranges::none_of(village.achievementBuildings, &BuildingLevel::isPremium));

    for (const VillageTradeInfo* trade : Assets::LoadAll<VillageTradeInfo>("Trades")) {
        // Trades are matched by address, so this relies on the loader giving the layout and this
        // loop the same object.
        EXPECT_TRUE(Trades().contains(trade)) << trade->name;
        const bool forGoods = trade->currency == Currency::Goods;
        const bool chest = trade->resource && trade->resource->type == ItemSO::Type::Chest;
        // Which rule applies depends on the currency: the cap limits only prices in goods, while
        // chests and bricks are ruled out for every other currency.
        EXPECT_TRUE(forGoods ? trade->cost <= cap && !trade->expAsResource : !trade->bricksAsResource && !chest)
            << trade->name;
    }
}

TEST_F(Reach, TheCheatPanelKnowsEveryMonsterAndBuilding) {
    using namespace CheatRoster;
    QStringList known;
    // The roster holds patterns, and an empty argument leaves the bare name of the building.
    for (const QString& format : Values(technicalVillage + premiumVillage + collectibleBuildingMapping))
        known.append(Format(format, ""));
    QSet<QString> present;
    // Dropping the last character folds the levels of a building into one entry of the set. This
    // suits one-digit endings only: a name ending in 10 would keep its 1.
    for (const BuildingLevel* level : BuildingLevels())
        present.insert(level->name.chopped(1));
    // The match works both ways and counts repeats, so a missing, an outdated and a doubled roster
    // entry each fail.
    EXPECT_THAT(known, testing::UnorderedElementsAreArray(present.values()));

    QStringList visible;
    for (const MonsterPreset& monster : MonstersCollection::Presets()) {
        if (monster.CanArrive(TopRung()))
            visible.append(monster.Id);
    }
    // Here monsters is the roster's own list, which must name exactly those that can arrive at the
    // top rung, in any order.
    EXPECT_THAT(visible, testing::UnorderedElementsAreArray(monsters));
}

} // namespace
