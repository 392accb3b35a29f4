/*
 * Works the cheat panel through its dropdowns, fields and buttons, then reads the effects from the
 * progress and the running controllers. SetUp starts a game and opens the panel, so each test
 * begins with it on screen. Where a cheat must last, the test restarts the game before checking,
 * which tells saved state from state held only in memory. Popups that a cheat opens have to be
 * hidden before the panel can be used again, which Act does after its press.
 */
#include "DevtoolsTest.h"
#include "collections/album/CollectionsController.h"
#include "collections/skins/SkinsProgress.h"
#include "core/progress/UserProgress.h"
#include "devtools/cheats/GridstashCheatMenu.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonsterPreset.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "items/chest/InventoryService.h"
#include "items/chest/InventorySlot.h"
#include "quests/contracts/ContractSlot.h"
#include "quests/contracts/ContractsController.h"
#include "quests/contracts/ContractsProgress.h"
#include "services/system/LocalNotifications.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusController.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class CheatPanel : public DevtoolsTest {
protected:
    void SetUp() override {
        Play();
        Open("CheatPanel");
    }
    GridstashCheatMenu& Cheats() { return On<GridstashCheatMenu>("CheatPanel"); }

    // Gives one entry for each saved stack, such as "plank x5", in saved order, so ElementsAre
    // checks the order of the stacks as well as their contents.
    static QStringList SavedChest() {
        QStringList stacks;
        for (const auto& stack : Progress().GetAllInventory())
            stacks.append(Format("{0} x{1}", stack.item, stack.value));
        return stacks;
    }
    // Presses a button, and takes down whatever that puts over the panel.
    void Act(const QString& action) {
        Choose(action);
        // Popups are hidden from the top down until the panel is the last one shown. The action
        // must leave the panel open, or this loop has nothing to stop at.
        while (Popups::LastShown() != player.Object("CheatPanel"))
            Popups::LastShown()->HideAtOnce();
    }
    void Add(const QString& resource, const QString& amount) {
        Pick("ResourcesDropdown", resource);
        // The amount is handed over as text without going through the input field, so negative
        // sums can be given too.
        Cheats().SetResourceAmount(amount);
        player.Tap("AddResource");
    }
};

TEST_F(CheatPanel, FillsAndEmptiesTheChest) {
    Pick("ItemsDropdown", "plank");
    Type("ItemAmount", "5");
    // Text that is no number leaves the amount typed before in force, hence five planks below.
    Cheats().SetAmount("many");
    Act("GenerateItem");
    // The filler entry stands for no item, so this press adds no stack.
    Pick("ItemsDropdown", CheatRoster::FILLER_STR);
    Act("GenerateItem");
    Pick("ArmorDropdown", "stone_sword");
    Act("GenerateArmorItem");
    Pick("BlocksDropdown", "birch");
    Act("GenerateBlock");
    EXPECT_THAT(SavedChest(), ElementsAre("plank x5", "stone_sword x1", "birch x1"));
    EXPECT_TRUE(Progress().IsItemSeen("stone_sword"));

    InventoryService* chest = InventoryService::Instance();
    // Slot 1 holds the sword, the second stack added. The damage is asserted to be above 0 first,
    // because the 0 after cleaning would otherwise prove nothing.
    chest->SetSelectedItem(chest->GetSlots()[1]);
    chest->Equip();
    ASSERT_GT(Game().Stats().RawDamage(), 0);
    player.Tap("CleanInventory");
    EXPECT_EQ(Game().Stats().RawDamage(), 0);
    Restart();
    EXPECT_THAT(SavedChest(), ElementsAre());
    EXPECT_TRUE(Progress().GetAllEquipInventory().isEmpty());
}

TEST_F(CheatPanel, KeepsBalancesWithinTheirBounds) {
    for (const char* resource : {"Gold", "Building Blocks", "Emeralds", "Goods"})
        Add(resource, "500");
    const auto balances = [] {
        return QList<quint64>{Progress().Coins(), quint64(Village().BuildingBlocks()), quint64(Village().Emeralds()),
                              quint64(Village().Goods())};
    };
    // Goods stop at 130 although 500 were added, while the other three take the full sum.
    EXPECT_THAT(balances(), ElementsAre(500, 500, 500, 130));

    // Taking 501 from 500 would leave -1, which the conversion to quint64 would turn into a huge
    // number. Each balance must stop at 0 instead.
    for (const char* resource : {"Gold", "Building Blocks", "Emeralds", "Goods"})
        Add(resource, "-501");
    EXPECT_THAT(balances(), ElementsAre(0, 0, 0, 0));

    // Each sum fits an int but the two together make 4,000,000,000, above the limit of
    // 2,147,483,647, so the balance must stay at that limit instead of overflowing.
    Add("Emeralds", "2000000000");
    Add("Emeralds", "2000000000");
    EXPECT_EQ(Village().Emeralds(), std::numeric_limits<int>::max());
}

TEST_F(CheatPanel, BringsMonstersAndCountsManyKillsAsOneDeed) {
    int announced = 0;
    // Counts announcements, not kills: three spiders at once raise the defeat count by 3 but are
    // announced once.
    MonstersController::OnMonsterKilled.Add(&player, [&](const MonsterPreset*) { ++announced; });
    Choose("FieldCheats");
    Choose("MonstersDropdown");
    Choose("Option_2");
    Type("MonstersAmount", "3");
    player.Tap("KillMonster");
    EXPECT_EQ(Progress().GetMonsterDefeatCount("spider"), 3);
    EXPECT_EQ(announced, 1);

    // Taking 9 from a count of 3 stops at 0.
    Cheats().SetMonstersAmount("-9");
    player.Tap("KillMonster");
    EXPECT_EQ(Progress().GetMonsterDefeatCount("spider"), 0);

    player.Tap("SpawnMonster");
    EXPECT_EQ(Game().Fight().CurrentMonster(), MonstersCollection::Find("spider"));
}

TEST_F(CheatPanel, DropsChestsThatLastWestOfGreenwichAndOneOfEachTimedKind) {
    // Local time is set eight hours behind UTC. A chest timer that mixed the two would be hours
    // away from the 600 seconds expected below.
    Clock::SetVirtual(Clock::UtcNow(), -8 * 3600);
    Choose("FieldCheats");
    for (const char* action : {"SpawnDragonSlayerChest", "SpawnMysteryChest", "SpawnSkinChest"}) {
        // Each timed chest is asked for twice, yet one block of each kind may stand on the grid.
        Choose(action);
        Choose(action);
    }
    Choose("SpawnRewardedChest");

    QList<BrickType> chests;
    for (const BrickController* block : Grid().Blocks())
        chests.append(block->Type());
    EXPECT_THAT(chests, UnorderedElementsAre(BrickType::DragonSlayer, BrickType::Mystery, BrickType::Skin,
                                             BrickType::RewardedAds));
    EXPECT_NEAR(MergeController::Instance()->DragonslayerChestTimer() - Clock::UtcNow(), 600, 10);

    Type("NotificationTime", "2");
    player.Tap("AddNotification");
    // An index past the end makes value return a default reminder, so a missing one fails the
    // checks below instead of crashing. The 2 typed above means minutes, hence 120 seconds.
    const LocalNotification reminder = LocalNotifications::Instance()->Scheduled().value(0);
    EXPECT_EQ(reminder.channel, "game_channel0");
    EXPECT_NEAR(reminder.fireTime - Clock::Now(), 120, 1);
}

TEST_F(CheatPanel, RaisesAndRazesBuildingsWithTheirBonuses) {
    // The tutorial is marked as not passed so that the check below can show that setting a
    // building level passes it.
    Progress().SetVillageTutorialPassed(false);
    Choose("VillageCheats");
    Pick("BuildingLevel", "Level 2");
    player.Tap("SetBuildingLevel");
    const int damageAtLevel2 = VillageBonusController::Instance()->Damage;
    EXPECT_TRUE(Progress().VillageTutorialPassed());

    // Going down must take bonuses away again, so the level 2 damage is kept for comparison.
    Pick("BuildingLevel", "Level 1");
    player.Tap("SetBuildingLevel");
    EXPECT_LT(VillageBonusController::Instance()->Damage, damageAtLevel2);

    Pick("CollectibleBuildingLevel", "Level 9");
    player.Tap("SetCollectibeBuildingLevel");
    // No single building has been picked yet, so the level goes to all of them, and each adds 1 to
    // the bonus. Level 0 then takes the whole bonus back before the Mill is raised alone.
    EXPECT_EQ(VillageBonusController::Instance()->CollectibleBlockBonus, Village().collectibleBuildings.size());
    Pick("CollectibleBuildingLevel", "Level 0");
    player.Tap("SetCollectibeBuildingLevel");
    EXPECT_EQ(VillageBonusController::Instance()->CollectibleBlockBonus, 0);
    Pick("CollectibleVillageDropdown", "Mill");
    Pick("CollectibleBuildingLevel", "Level 2");
    player.Tap("SetCollectibeBuildingLevel");

    Restart();
    EXPECT_EQ(Village().FreeBuildingsCount(), 22 + 2);
    EXPECT_EQ(Village().PremiumBuildingsCount(), 0);
    EXPECT_TRUE(Progress().GetCollectibleBuildingState("Mill Lvl 1").isBuilt);
    EXPECT_FALSE(Progress().GetCollectibleBuildingState("Mill Lvl 2").isBuilt);
}

TEST_F(CheatPanel, ShowsEveryOfferWhateverItsRulesSay) {
    Choose("MoreCheats");
    const QQuickItem* panel = player.Object("CheatPanel");
    for (const QString& offer : Names(CheatRoster::offersMapping)) {
        Pick("OffersDropdown", offer);
        Choose("SpawnOffer");
        // A real offer must put a popup over the panel, and the filler entry must not.
        EXPECT_EQ(Popups::LastShown() != panel, offer != CheatRoster::FILLER_STR) << offer.toStdString();
        // Everything but the panel is hidden, so the next offer is judged by its own popup and not
        // by one left over.
        for (Popup* popup : Popups::AllVisible()) {
            if (popup != panel)
                popup->HideAtOnce();
        }
    }
}

TEST_F(CheatPanel, OpensSkinsAndOnePageOfTheAlbum) {
    Choose("MoreCheats");
    player.Tap("OpenAllSkins");
    EXPECT_TRUE(std::ranges::all_of(SkinsProgress::Instance()->SkinPresets(), &SkinPreset::IsOwned));

    Pick("CollectionsDropdown", "Monsters");
    player.Tap("OpenCollection");
    CollectionsController* album = CollectionsController::Instance();
    EXPECT_EQ(album->Collection(CollectionsType::Monsters).Count(CollectionStatus::Unavailable), 0);
    // The Blocks page must still have unavailable entries; without this check, a cheat that opened
    // the whole album would pass as well.
    EXPECT_GT(album->Collection(CollectionsType::Blocks).Count(CollectionStatus::Unavailable), 0);
}

TEST_F(CheatPanel, ReplacesContractsAndEndsTheirWait) {
    ContractSlot& simple = ContractsController::Instance()->Simple();
    Choose("VillageCheats");
    Choose("NextSimpleContract");
    // The id is copied out because Current gives another contract after the next press.
    const int first = simple.Current()->Id;
    Choose("NextSimpleContract");
    EXPECT_NE(simple.Current()->Id, first);
    Choose("NextComplexContract");
    EXPECT_TRUE(ContractsController::Instance()->Complex().Is(ContractState::Available));

    // A copy of the current contract is marked finished and put back, with its timer set to now,
    // so the wait has only begun. The assertion two seconds later shows that the wait does not end
    // by itself in that time, so the change that follows is due to the cheat.
    ContractPreset finished = *simple.Current();
    finished.ContractState = ContractState::Finished;
    ContractsProgress::Current()->SetContractLastTimer(ContractSlotKind::Simple, Clock::UtcNow());
    simple.SetCurrent(finished);
    player.Wait(2);
    ASSERT_TRUE(simple.Is(ContractState::Finished));
    Choose("SkipContractWaitingTime");
    player.Wait(2);
    EXPECT_TRUE(simple.Is(ContractState::Available));
}

TEST_F(CheatPanel, FinishesTheQuestsAndRenewsTheSuperSaleAndTheVisitor) {
    // The flag is kept as the text "true" or "false", not as a bool.
    Progress().SetSuperSaleAvailable("false");
    MergeController::Instance()->UpdateRewardedSkinTimer(Clock::UtcNow());
    Choose("MoreCheats");
    for (const char* action : {"OpenQuests", "SuperSaleResetIaps", "SkipSkinEventWaitingTime"})
        Act(action);
    EXPECT_EQ(Progress().SuperSaleAvailable(), "true");
    Choose("CheatPanel/CloseButton");

    Choose("TasksButton");
    EXPECT_TRUE(player.Sees("RewardButton"));
    Choose("CraftCloseButton");

    // A visitor comes at every other opening of the village.
    QQuickItem* village = Scene::Find("Village");
    // Hiding and showing the village counts as one opening. The loop ends when the visitor is
    // seen, and the limit of 20 makes a visitor who never comes fail the test instead of hanging
    // it.
    for (int visit = 0; visit < 20 && !player.Sees("SkinVisitor"); ++visit) {
        village->setVisible(false);
        village->setVisible(true);
        player.Wait(kSettleSeconds);
    }
    EXPECT_TRUE(player.Sees("SkinVisitor"));
}

TEST_F(CheatPanel, SurvivesEveryButtonOnANewGame) {
    for (const char* tab : {"ChestCheats", "FieldCheats", "VillageCheats", "MoreCheats"}) {
        Choose(tab);
        for (const Button* button : Scene::FindAll<Button>(player.Object("CheatPanel"))) {
            // A button is an action if the panel has a method of the same name without arguments;
            // indexOfMethod gives -1 for the rest, and they are passed over. A new cheat is thus
            // covered without a change here as long as its names match.
            const bool isAction = Cheats().metaObject()->indexOfMethod(qPrintable(button->objectName() + "()")) >= 0;
            // Visibility is read just before each press, which limits a round to the buttons its
            // tab shows.
            if (isAction && button->isVisible())
                Act(button->objectName());
        }
    }
    // The state left by all these presses must also load again.
    Restart();
}

} // namespace
