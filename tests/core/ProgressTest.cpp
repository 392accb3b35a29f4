/*
 * Checks how the player's progress is changed, when it is written and what the next launch reads
 * back. Changes go through UserProgress, SaveManager announces each write through OnSaveGame with
 * its reason, and Preferences holds the resulting documents. The tests rest on the difference
 * between Quit, which lets the game write on its way out, and Kill, which loses whatever has not
 * been written. Launch then builds a new SaveManager, and the values read after it come from the
 * store.
 */
#include "core/progress/GameState.h"
#include "core/progress/InstallData.h"
#include "core/progress/SaveManager.h"
#include "core/progress/VersionState.h"
#include "engine/Assets.h"
#include "engine/Preferences.h"
#include "items/model/ItemSO.h"
#include "support/GameTest.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressTest : public GameTest {
protected:
    void SetUp() override {
        SaveManager::OnSaveGame.Add(&player, [this](GameSaveReason reason) { writes.append(reason); });
        Launch();
    }

    // Stands for the start of the game. The frame lets the SaveManager begin, and tests call this
    // again after a Quit or a Kill to see what was kept.
    void Launch() {
        Make("import Delvewick.Core\nItem { SaveManager {} }");
        player.Frame();
    }

    // Looked up at each call, so no test holds on to the object of an earlier launch.
    static UserProgress& Progress() { return *UserProgress::Current(); }

    // The reasons of the writes in the order they came. Tests compare the whole list, so an extra
    // write fails them as much as a missing one.
    QList<GameSaveReason> writes;
};

TEST_F(ProgressTest, NewDocumentsAreStoredWithEveryMemberInOrder) {
    // The second brick is given a level only; its open and type are then stored as -1.
    Progress().SetGameState("Field", std::make_unique<GameState>())->SetField({BrickState(3, true, 0), BrickState(-1)});
    Progress().SaveGameState("Field");
    // No state was ever set under this name, so the call must leave no document behind.
    Progress().SaveGameState("NeverLoaded");
    player.Quit();

    // The whole text is compared, so the spelling, order and starting value of each member are
    // part of what is checked. A member that is added, renamed or moved has to be changed here
    // too.
    EXPECT_EQ(player.Get("UserProgress").value_or(""),
              R"({"coins":0,"emeralds":0,"goods":0,"goodsTotal":0,"contractsTotal":0,"bricksSpendTotal":0,)"
              R"("swordKillTotal":0,"mineExplosionTotal":0,"bowKilledTotal":0,"bowKillInChain":0,"mergeCount":0,)"
              R"("buildingBlocks":0,"coinsPerSecond":0,"seenRewarded":0,"tutorialPassed":false,)"
              R"("villageTutorialPassed":false,"cltblVillageTutorialPassed":false,"storeTutorialPassed":false,)"
              R"("collectionsTutorialPassed":false,"valuablePurchase":false,"supersaleAvailable":"undefined",)"
              R"("activeSale":"","activeSuperSale":"","lastUnfinishedSale":"","meltedItem":{"name":"","count":0},)"
              R"("brewedItem":{"name":"","count":0},"collectionTutorialReward":{"type":"","count":0},)"
              R"("seenItems":[],"purchasedItems":[],"purchasedSuperSales":[],"purchasesToRestore":[],)"
              R"("expiredSales":[],"unlockedButtons":[],"purchasesInProgress":[],"inventoryItems":[],)"
              R"("mysteryChests":[],"monsters":[],"buildings":[],"collectibleBuildings":[],"equipItems":[],)"
              R"("currentGameId":"","currentThemeId":""})");
    EXPECT_EQ(player.Get("Field").value_or(""),
              R"({"score":0,"topScore":0,"bricksCount":0,"bricks":[{"level":3,"open":0,"type":0},)"
              R"({"level":-1,"open":-1,"type":-1}],"presetPrices":[],"maxOpenLevel":0,"expirience":0,)"
              R"("expirienceLevel":0,"currentExpirienceLevel":-1,"energy":-1,"levelMaxExpirience":0,)"
              R"("prevLevelStats":0,"rewardDateTime":"","lastExitTime":"","meltingDateTime":"",)"
              R"("brewingDateTime":"","mysteryChestDateTime":"","dragonslayerChestDateTime":"",)"
              R"("skinChestDateTime":"","rewardedSkinDateTime":"","incomeBoostExpirationTime":"",)"
              R"("damageBoostExpirationTime":"","blockBoostExpirationTime":"","saleExpirationTime":"",)"
              R"("superSaleExpirationTime":"","meltingRecipeName":"","brewingRecipeName":""})");
    EXPECT_FALSE(player.Get("NeverLoaded"));
}

TEST_F(ProgressTest, OrdinaryChangesWaitHalfAMinuteAndCriticalOnesDoNot) {
    player.Wait(20);
    Progress().SetCoins(1);
    EXPECT_THAT(writes, IsEmpty());
    // Emeralds are critical and are written at once, taking the waiting coin along. That write
    // also starts the half minute anew.
    Progress().SetEmeralds(5);
    player.Wait(25);
    Progress().SetBuildingBlocks(2);
    // The blocks changed 25 seconds after the last write, which is too soon. Time alone then
    // writes nothing, however long it runs: it takes another change to notice that the half minute
    // is over.
    player.Wait(60);
    EXPECT_THAT(writes, ElementsAre(GameSaveReason::FORCE));

    // This change comes 85 seconds after the last write and so sets off the timed one. The largest
    // 64-bit value is used because it would not survive being stored as a double.
    Progress().SetCoins(std::numeric_limits<quint64>::max());
    EXPECT_THAT(writes, ElementsAre(GameSaveReason::FORCE, GameSaveReason::TIMER));
    player.Frame();
    // This comes right after a write and is lost in the kill, which is why the largest value is
    // read back.
    Progress().SetCoins(7);
    player.Kill();
    Launch();
    EXPECT_EQ(Progress().Coins(), std::numeric_limits<quint64>::max());
}

// Bricks paid for a merge must not outlive the merge that a kill undoes, nor the other way round.
TEST_F(ProgressTest, AChangeIsWrittenInTheFrameThatWritesAnotherDocument) {
    Progress().SetCoins(3);
    player.Frame();
    Preferences::Current().SetString("Field", "{}");
    player.Frame();
    EXPECT_THAT(writes, ElementsAre(GameSaveReason::FORCE)) << "the coins that waited go with the field";

    Progress().SetBuildingBlocks(2);
    player.Frame();
    // The text equals what is already stored. That is no change, so it does not take the waiting
    // blocks along.
    Preferences::Current().SetString("Field", "{}");
    player.Frame();
    EXPECT_THAT(writes, ElementsAre(GameSaveReason::FORCE)) << "the field was written as it was";
    Preferences::Current().SetString("Field", R"({"bricks":[]})");
    player.Frame();
    EXPECT_THAT(writes, ElementsAre(GameSaveReason::FORCE, GameSaveReason::FORCE));
    // The field does change here, but the progress has nothing waiting, so the count stays at two.
    Preferences::Current().SetString("Field", R"({"bricks":[1]})");
    player.Frame();
    EXPECT_EQ(writes.size(), 2) << "nothing was left to write";

    player.Kill();
    Launch();
    EXPECT_EQ(Progress().BuildingBlocks(), 2);
    EXPECT_EQ(Progress().Coins(), 3U);
}

// A disk that refuses writes costs no more than one that takes them: the progress goes into the store as it changes,
// and the store tries the disk again on its own.
TEST_F(ProgressTest, WhileTheDiskFailsTheIncomeIsWrittenNoMoreOftenThanWhileItWorks) {
    constexpr int kIncomeFrames = 60;
    quint64 coinsWithField = 0;
    const auto play = [&](const QString& field) {
        writes.clear();
        Progress().AddCoins(1);
        Preferences::Current().SetString("Field", field);
        player.Frame();
        // Taken just after the frame that writes the field. The 60 coins that follow come too soon
        // for another write and are lost in the kill, so this is the amount to expect afterwards.
        coinsWithField = Progress().Coins();
        for (int frame = 0; frame < kIncomeFrames; ++frame) {
            Progress().AddCoins(1);
            player.Frame();
        }
        return writes;
    };
    const QList<GameSaveReason> working = play(R"({"bricks":[1]})");
    EXPECT_THAT(working, ElementsAre(GameSaveReason::FORCE));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(Preferences::FileIn(profile.path()));
        ASSERT_TRUE(other.open());
        // BEGIN IMMEDIATE takes SQLite's write lock for this second connection, so the game's own
        // writes are refused until the connection closes.
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
        EXPECT_EQ(play(R"({"bricks":[2]})").size(), working.size());
    }
    // This has to come after the block. Qt complains when a connection is removed while a
    // QSqlDatabase object still uses it, and the end of that object is also what gives up the
    // lock.
    QSqlDatabase::removeDatabase("other");
    // Gives the store time to try the disk again before the kill.
    player.Wait(3);
    player.Kill();
    Launch();
    EXPECT_EQ(player.Get("Field"), R"({"bricks":[2]})");
    EXPECT_EQ(Progress().Coins(), coinsWithField) << "the progress went to the disk with the field";
}

TEST_F(ProgressTest, ThePauseWriteComesAfterEveryOtherHandler) {
    // Changes the progress at the last possible moments, in its own pause and disable handlers. It
    // is created after the SaveManager, so a write done in plain order of creation would miss both
    // changes.
    struct LateSaver : Behaviour {
        using Behaviour::Behaviour;
        void OnApplicationPause(bool) override { Progress().SetGoods(3); }
        void OnDisable() override { Progress().SetCoins(9); }
    };
    // The object is made with new and not by the QML engine, which would otherwise call
    // componentComplete. Without this call by hand the behaviour would not be started.
    static_cast<QQmlParserStatus*>(new LateSaver(Make("Item {}")))->componentComplete();
    player.Frame();

    player.Away(1);
    EXPECT_TRUE(player.Get("UserProgress")->contains(R"("goods":3)"));
    player.Quit();
    EXPECT_TRUE(player.Get("UserProgress")->contains(R"("coins":9)"));
}

TEST_F(ProgressTest, ATimedWriteNeverCatchesTheChestEmpty) {
    Progress().SaveInventoryItem("plank", 0, 4, "", "", 0);
    // More than half a minute, so the next change may set off a timed write. If ReplaceInventory
    // let that happen between emptying the chest and filling it, the kill would leave an empty
    // chest.
    player.Wait(31);
    Progress().ReplaceInventory({{"plank", 0, 4}, {"stick", 1, 2}});
    player.Frame();
    player.Kill();
    Launch();
    EXPECT_EQ(Progress().GetAllInventory().size(), 2);
}

TEST_F(ProgressTest, WhatLiesOnAStationIsSavedToo) {
    // The field is assigned directly and no setter hears of it, yet the write on quitting must
    // include it.
    Progress().stationItems = {{"plank", 4, 2}};
    player.Quit();
    Launch();
    EXPECT_EQ(Progress().stationItems.value(0).item, "plank");
}

TEST_F(ProgressTest, AStackMergesWithTheFirstThatLeavesNoMoreThan64) {
    Progress().ReplaceInventory({{"stick", 0, 1}, {"plank", 1, 55}, {"plank", 2, 54}, {"plank", 3, 1}});
    // 55 and 10 make 65, which is too many, while 54 and 10 make exactly 64. The stack from slot 2
    // is therefore merged into slot 9 and moves to the end of the list. Slot 3 would fit as well
    // but comes later.
    Progress().SetInventoryItem("plank", 9, 10, "", "", 0);
    // A full stack fits with none of the others, not even the single plank (65), so it is added as
    // it is.
    Progress().SetInventoryItem("plank", 8, 64, "", "", 0);

    QList<QPoint> slotsAndAmounts;
    for (const auto& stack : Progress().GetAllInventory())
        slotsAndAmounts.append({stack.slot, stack.value});
    EXPECT_EQ(slotsAndAmounts, (QList<QPoint>{{0, 1}, {1, 55}, {3, 1}, {9, 64}, {8, 64}}));
}

TEST_F(ProgressTest, OnlyWhatIsNewIsAnnounced) {
    QStringList heard;
    UserProgress::OnNewItemSeen.Add(&player, [&](ItemSO* item) { heard.append(item->name); });
    UserProgress::OnNewItemPurchased.Add(&player, [&](const QString& id) { heard.append(id); });
    // The second round repeats every call. The sword and the furnace are known by then, but tnt,
    // bought with true, is not kept among the purchases and so is announced again. Birch and
    // Emeralds are not announced even the first time.
    for (int twice = 0; twice < 2; ++twice) {
        for (const char* item : {"Items/birch", "Items/Emeralds", "Items/wooden_sword"})
            Progress().OnItemSeen(Assets::Load<ItemSO>(item), true);
        Progress().OnItemPurchased("tnt", true);
        Progress().OnItemPurchased("furnace", false);
    }
    EXPECT_THAT(heard, ElementsAre("wooden_sword", "tnt", "furnace", "tnt"));
    EXPECT_THAT(Progress().GetAllPurchasedItems(), ElementsAre("furnace"));
}

TEST_F(ProgressTest, TheLatestKillIsListedLast) {
    for (const char* monster : {"a", "b", "a"})
        Progress().OnMonsterKilled(monster, 2);
    // The second kill of a moves its entry behind b and adds to its count, 2 and 2 making 4.
    EXPECT_THAT(Progress().GetAllDefeatedMonsters(), ElementsAre("b", "a"));
    EXPECT_EQ(Progress().GetMonsterDefeatCount("a"), 4);
}

TEST_F(ProgressTest, ClearingKeepsWhatWasPaidForAndARunningBrew) {
    Progress().SetCurrentGameId("Field");
    GameState* field = Progress().SetGameState("Field", std::make_unique<GameState>());
    const DateTime soon = *DateTime::Parse("03/05/2026 07:08:09");
    field->SetScore(120);
    field->SetPresetsPrices({5, 6});
    field->SetMeltingTimer(soon, "melt");
    field->SetBrewingTimer(soon, "brew");
    Progress().SetCoins(10);
    Progress().SetEmeralds(20);
    Progress().OnItemPurchased("furnace", false);
    Progress().SetBuildingState("house", true, 4);
    Progress().SetCollectibleBuildingState("tower", true, 4, 1);

    Progress().ClearState();
    player.Quit();
    Launch();

    // Fetched again, because the earlier pointer belongs to the launch that has ended.
    field = Progress().GetGameState("Field");
    EXPECT_EQ(field->Score(), 0);
    EXPECT_EQ(field->TopScore(), 120);
    // The prices are set to zero but keep their number: two went in and two come out.
    EXPECT_THAT(field->GetPresetsPrices(), ElementsAre(0, 0));
    // The melt is over, since its time reads as the present moment, while the brew keeps the time
    // it was given.
    EXPECT_EQ(field->GetMeltingTime().time, Clock::UtcNow());
    EXPECT_EQ(field->GetBrewingTime().time, soon);
    EXPECT_EQ(Progress().Coins(), 0);
    EXPECT_EQ(Progress().Emeralds(), 20);
    EXPECT_TRUE(Progress().IsItemPurchased("furnace"));
    EXPECT_FALSE(Progress().GetBuildingState("house").isBuilt);
    EXPECT_TRUE(Progress().GetCollectibleBuildingState("tower").isBuilt);
}

TEST_F(ProgressTest, VersionsCompareNumberByNumber) {
    const QString real = ::Run::Version();
    // As text, 1.2.10 would come before 1.2.3; as numbers, 10 is more than 3. When one version
    // only continues the other, the longer is higher, even if what it adds is a zero. A saved
    // version that is empty or unreadable is lower than the running one.
    const std::tuple<const char*, const char*, bool> cases[]{{"1.2.10", "1.2.3", true}, {"1.2.3", "1.2.3", false},
                                                             {"1.2", "1.2.3", false},   {"1.2.0", "1.2", true},
                                                             {"1.0", "", true},         {"1.0", "junk", true}};
    for (const auto& [running, saved, higher] : cases) {
        QCoreApplication::setApplicationVersion(running);
        VersionState::Instance()->SetVersion(saved);
        EXPECT_EQ(VersionState::Instance()->IsHigherVersion(), higher) << running << " over " << saved;
    }
    // The application version belongs to the whole process, so the real one is put back for the
    // tests that follow.
    QCoreApplication::setApplicationVersion(real);
}

TEST_F(ProgressTest, TheInstallDateIsWrittenOnce) {
    // A date that cannot be read counts as none, so the present moment is stored in its place.
    player.Set("InstallDate", "junk");
    const DateTime first = InstallData::Instance()->GetInstallDateTime();
    EXPECT_EQ(first, Clock::UtcNow());
    player.Quit();
    player.Away(3600);
    Launch();
    EXPECT_EQ(InstallData::Instance()->GetInstallDateTime(), first);
}

// A damaged save may list one building or monster twice. The first entry is the one read, and a write replaces every
// entry of its name, so that no stale one is read in its place after a relaunch.
TEST_F(ProgressTest, ANameSavedTwiceIsReadAsItsFirstAndWrittenOnce) {
    // The game is ended first, so that it cannot write its own progress over the document set
    // here.
    player.Kill();
    player.Set("UserProgress",
               R"({"buildings":[{"name":"1st Farm LVL 1","bricks":5},{"name":"1st Farm LVL 1","bricks":9}],)"
               R"("monsters":[{"id":"zombie","value":3},{"id":"zombie","value":8}]})");
    Launch();
    EXPECT_EQ(Progress().GetBuildingState("1st Farm LVL 1").bricks, 5);
    EXPECT_EQ(Progress().GetMonsterDefeatCount("zombie"), 3);
    Progress().SetBuildingState("1st Farm LVL 1", false, 6);
    Progress().OnMonsterKilled(QString("zombie"), 1);
    Progress().Save(GameSaveReason::PAUSE);
    player.Frame();
    player.Kill();
    Launch();
    EXPECT_EQ(Progress().GetBuildingState("1st Farm LVL 1").bricks, 6);
    // The first entry's 3 and the new kill make 4. Adding to the second entry would have given 9.
    EXPECT_EQ(Progress().GetMonsterDefeatCount("zombie"), 4);
    EXPECT_EQ(player.Get("UserProgress")->count("1st Farm LVL 1"), 1);
}
