#include "ItemsTest.h"
#include "field/GameController.h"
#include "field/energy/EnergyController.h"
#include "field/monsters/MonsterFight.h"
#include "field/stats/PlayerExperience.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/hints/RecipePanel.h"
#include "items/workbench/RecipeGrid.h"
#include "quests/story/StoryQuest.h"

// Each station lays out its way from what goes in to what comes out, its buttons and its bars in reading order, and
// keeps the places of a recipe's ingredients as they are; each bar of the game fills from where reading starts and
// carries its icon there.
class ReadingOrderTest : public ItemsTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        player.Launch().language = GetParam();
        SetRemoteConfig(R"({"energy_enabled": true})");
        ItemsTest::SetUp();
    }

    bool RightToLeft() const { return QString(GetParam()) == "ar"; }

    double Middle(const QString& name) {
        const QQuickItem* object = player.Object(name);
        return object->mapToScene({object->width() / 2, object->height() / 2}).x();
    }

    // Whether reading meets the first before the second.
    bool ReadsBefore(const QString& first, const QString& second) {
        return RightToLeft() ? Middle(first) > Middle(second) : Middle(first) < Middle(second);
    }

    // A bar some way from empty and from full fills from the start, and what marks it stands at the start too.
    void ExpectStartsWhereReadingDoes(const QString& bar, const QString& mark) {
        SCOPED_TRACE(bar.toStdString());
        EXPECT_TRUE(ReadsBefore(bar + "/Fill", bar));
        if (!mark.isEmpty())
            EXPECT_TRUE(ReadsBefore(mark, bar + "/Fill"));
    }
};

TEST_P(ReadingOrderTest, StationsTurnTheirWayRoundButNotTheirRecipes) {
    struct Station {
        QString popup;
        QString ingredient;
        QString result;
        QString firstButton;
        QString secondButton;
    };
    for (const Station& station : {
             Station{"WorkbenchPopup", "GridSlot4", "ResultSlot", "RecipesButton", "CraftButton"},
             Station{"OvenPopup", "ResourceSlot", "ResultSlot", "MeltButton", "SpeedUpButton"},
             Station{"BrewingStandPopup", "CenterSlot", "ResultSlot", "RecipesButton", "BrewButton"},
             Station{"EnchantmentTablePopup", "EnchantingBook", "EnchantSlot", "LevelText", "EnchantButton"},
         }) {
        SCOPED_TRACE(station.popup.toStdString());
        Open(station.popup);
        const auto at = [&](const QString& name) { return station.popup + "/" + name; };
        EXPECT_TRUE(ReadsBefore(at(station.ingredient), at(station.result)));
        EXPECT_TRUE(ReadsBefore(at(station.firstButton), at(station.secondButton)));
        Close(station.popup);
    }

    // A quest's hint draws the same way.
    StoryQuest planks;
    planks.CraftRecipe = Assets::Load<RecipeGrid>("Recipes/GR_Plank");
    StoryQuest ingots;
    ingots.MeltRecipe = Assets::Load<MeltRecipeGrid>("Recipes/Melting/MR_Iron_Ingot");
    for (const auto& [quest, ingredient, result] : {std::tuple{&planks, "Crafting Grid", "CraftingContent/Result Slot"},
                                                    {&ingots, "Resource Slot", "MeltingContent/Result Slot"}}) {
        RecipePanel::Instance()->ShowPanel(quest);
        player.Wait(kSettlingSeconds);
        EXPECT_TRUE(ReadsBefore(ingredient, result)) << result;
        Close("RecipeHintPopup");
    }

    Open("WorkbenchPopup");
    EXPECT_LT(Middle("GridSlot0"), Middle("GridSlot2")) << "a recipe's pattern is never mirrored";
    Close("WorkbenchPopup");
    Open("BrewingStandPopup");
    EXPECT_LT(Middle("LeftSlot"), Middle("RightSlot"));
}

TEST_P(ReadingOrderTest, EveryBarFillsFromWhereReadingStarts) {
    Game().Experience().AddExperience(1, false);
    EnergyController::Instance()->SetEnergy(100);
    Game().Fight().SpawnMonster("zombie");
    player.Wait(kSettlingSeconds);
    player.Tap("TapButton");
    player.Wait(kSettlingSeconds);
    for (const auto& [bar, mark] : {std::pair{"ExperienceBar", "ExperienceLevel"},
                                    {"EnergyBar", "EnergyBar/Icon"},
                                    {"MonsterHp", "MonsterHp/Icon"}})
        ExpectStartsWhereReadingDoes(bar, mark);

    Put(0, "iron_ore", 3);
    Put(1, "coal", 3);
    Open("OvenPopup");
    player.Drag("ChestSlot0", "ResourceSlot");
    player.Drag("ChestSlot1", "FuelSlot");
    player.Tap("MeltButton");
    player.Wait(20);
    ExpectStartsWhereReadingDoes("OvenPopup/JobTimer", "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingOrderTest, testing::Values("en", "ar"));
