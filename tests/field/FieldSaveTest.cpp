/*
 * Changes the saved documents of a stopped game and checks what the next launch makes of them. A
 * test quits, edits the JSON stored under a key such as MergeField, UserProgress or Quests, plays,
 * and looks at the grid, the controllers and the texts on screen. Many then restart once more,
 * because what was repaired on loading must also be written back in a form that loads the same.
 * Controllers and blocks are looked up again after a launch, as those from before it belong to the
 * game that ended.
 */
#include "core/progress/BlocksMigrationCollection.h"
#include "core/progress/GameState.h"
#include "core/progress/UserProgress.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/chests/MysteryChestController.h"
#include "field/energy/EnergyState.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonstersState.h"
#include "field/saving/SaveMigrations.h"
#include "field/stats/PlayerExperience.h"
#include "items/model/Item.h"
#include "items/model/ItemsUtils.h"
#include "quests/tasks/QuestController.h"
#include "support/PlayingTest.h"
#include "village/VillageProgress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The log texts expected further down spell these two out as 2147483647 and -2147483648, so they
// change together.
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kLeastInt = std::numeric_limits<int>::min();

class FieldSaveTest : public PlayingTest {
protected:
    // Edits the raw text, for damage that setting a member cannot do, such as taking one out.
    // Every match is replaced, and a pattern that matches nothing leaves the save as it was
    // without a word, so it must fit the compact form in which the game writes.
    void RestartWithEdit(const QString& pattern, const QString& replacement) {
        player.Quit();
        player.Set("MergeField", player.Get("MergeField")->replace(QRegularExpression(pattern), replacement));
        Play();
    }

    // Quits, sets members of a saved document, and plays again.
    void RestartWithMembers(const QString& key, const QJsonObject& members) {
        player.Quit();
        // Text that is no JSON object parses to an empty one, and the save would then hold the
        // given members and nothing else.
        QJsonObject document = QJsonDocument::fromJson(player.Get(key)->toUtf8()).object();
        // A member is replaced whole and not merged: a given "bricks" array takes the place of the
        // entire saved one.
        for (auto member = members.begin(); member != members.end(); ++member)
            document[member.key()] = member.value();
        player.Set(key, QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)));
        Play();
    }
};

TEST_F(FieldSaveTest, EverythingIsAsItWasLeft) {
    SetHighestRung(3);
    // Level 0 needs 20 points, so 25 reach level 1 with 5 left over, which the bar below shows as
    // 5/39.
    Game().Experience().AddExperience(25, false);
    // A price that the test makes up, so that finding it after the restart shows that it came from
    // the save.
    MergeController::Instance()->GetPresset(2)->SetPrice(777);
    Place({1, 2}, 3);
    Place({3, 1}, 2, false, BrickType::Store);
    Restart();

    EXPECT_TRUE(Grid().At({1, 2}).brick->Open());
    const BrickController* box = Grid().At({3, 1}).brick;
    EXPECT_TRUE(!box->Open() && box->Level() == 2 && box->Type() == BrickType::Store);
    // Six cells of a new game and one more for level 1 make seven, less the two blocks.
    EXPECT_EQ(Grid().EmptySpaceCount(), 5);
    EXPECT_EQ(player.Text("ExperienceBar"), "5/39");
    // All of it comes from the open block. The closed box earns nothing.
    EXPECT_EQ(player.Text("CoinsPerSecond"), "15/s");
    EXPECT_EQ(MergeController::Instance()->MaxOpenLevel(), 3);
    EXPECT_EQ(MergeController::Instance()->GetPresset(2)->Price(), 777U);
    EXPECT_FALSE(player.Sees("NewBlockPopup"));
}

TEST_F(FieldSaveTest, AnOddSaveLosesNoMoreThanItMust) {
    Game().Experience().AddExperience(20, false);
    Game().Chest().AddItemToInventory(Item(Kind("clay")), 7);
    Place({1, 2}, 1);
    Place({2, 2}, 2);

    // The pattern takes the comma along with the member, so the document stays valid JSON and the
    // missing level is the one thing wrong with it.
    RestartWithEdit(R"("currentExpirienceLevel":1,)", "");
    EXPECT_EQ(player.Text("ExperienceLevel"), "1");
    // The seventh cell, Cell_1_2, was opened by level 1. Seeing it after the launch shows that -3
    // was not taken for the size of the field.
    RestartWithEdit(R"("bricksCount":7)", R"("bricksCount":-3)");
    EXPECT_TRUE(player.Sees("Cell_1_2"));
    // Only the block of level 2 matches. It is dropped for a level that does not exist, while the
    // one of level 1 stays.
    RestartWithEdit(R"("level":2,)", R"("level":400,)");
    EXPECT_EQ(Grid().Blocks().size(), 1);

    // With no spare copy to go back to, a field of 26 cells starts over, and the chest is kept.
    player.Quit();
    ASSERT_TRUE(QFile::remove(profile.filePath("preferences.last-good.json")));
    // An empty object ahead of the 25 saved cells makes them 26.
    player.Set("MergeField", player.Get("MergeField")->replace(R"("bricks":[)", R"("bricks":[{},)"));
    Play();
    EXPECT_EQ(Grid().EmptySpaceCount(), 6);
    // The experience is saved in the same document as the cells, so it starts over with them.
    EXPECT_EQ(player.Text("ExperienceLevel"), "0");
    Restart();
    EXPECT_EQ(Game().Chest().GetInventoryItemCount("clay"), 7);
}

// Once, a level at the top of its number wrapped at the next level-up, and every launch after crashed at the same
// moment.
TEST_F(FieldSaveTest, ALevelAtEitherEndOfItsNumberPlaysOn) {
    // A restart makes the field anew, and its experience with it.
    const auto experience = [] { return &Game().Experience(); };
    // Two ways up and one way down. Both ways up are given exactly the need of the current level,
    // which is worth one level when the experience starts at 0.
    const std::array<std::function<void()>, 3> gains{
        [&] { experience()->UpdateLevelExpirience(experience()->LevelMaxExpirience()); },
        [&] { experience()->AddExperience(experience()->LevelMaxExpirience(), false); },
        [&] { experience()->WasteLevels(3); },
    };
    const struct {
        int saved;
        // One result for each entry of gains, in the same order. From the top, both ways up stay
        // at 2147483647 and wasting three gives 2147483644. The lowest number loads as level 0, so
        // both ways up give 1, and wasting three stops at 0.
        std::array<int, 3> expected;
    } cases[] = {{kMostInt, {kMostInt, kMostInt, kMostInt - 3}}, {kLeastInt, {1, 1, 0}}};
    for (const auto& [saved, expected] : cases) {
        for (size_t gain = 0; gain < gains.size(); ++gain) {
            // Each gain starts from a fresh edit, so the result of the one before does not carry
            // over.
            RestartWithMembers("MergeField", {{"currentExpirienceLevel", saved}, {"expirience", 0}});
            // No level is below the first, and a level below it counts on from there.
            ASSERT_EQ(experience()->CurrentExpirienceLevel(), std::max(saved, 0));
            EXPECT_EQ(player.Text("ExperienceLevel"), saved > 0 ? "2,1b" : "0");
            gains[gain]();
            EXPECT_EQ(experience()->CurrentExpirienceLevel(), expected[gain]) << saved << ", gain " << gain;
            // The need must not wrap either: below 1, there would be no experience left to earn
            // for a level.
            EXPECT_GE(experience()->LevelMaxExpirience(), 1);
            Restart();
            EXPECT_EQ(experience()->CurrentExpirienceLevel(), expected[gain]) << saved << ", gain " << gain;
        }
    }
    // Beyond the table, the next need grows by the last step, here from the bottom of its number to the top.
    constexpr int kBeyondTheTable = 1000;
    // The last step is 2147483647 less -2147483648, which is 4294967295 and more than an int
    // holds. Adding it to the need has to stop at the top of the number.
    RestartWithMembers(
        "MergeField",
        {{"currentExpirienceLevel", kBeyondTheTable}, {"levelMaxExpirience", kMostInt}, {"prevLevelStats", kLeastInt}});
    experience()->AddExperience(kMostInt, false);
    EXPECT_EQ(experience()->CurrentExpirienceLevel(), kBeyondTheTable + 1);
    EXPECT_EQ(experience()->LevelMaxExpirience(), kMostInt);
    EXPECT_EQ(experience()->CurrentExpirience(), 0);
}

// A save of a build with a longer ladder, more kinds of chest or more monsters, or a damaged one: what names what this
// build lacks is left out, and what numbers a row of a table stands within it, each said once in the log.
TEST_F(FieldSaveTest, ASaveOfAnotherBuildPlaysOnWithoutWhatThisOneLacks) {
    // The index of the last rung. Rungs count from 0, so the table has top + 1 rows, and top + 1
    // is the first level outside it.
    const int top = MergeController::Instance()->MaxPossibleBlock();
    const auto field = [](const QJsonObject& cell) {
        QJsonArray cells;
        // The array has its full length, so the given cell is the only odd thing about it. Index
        // 12 is the middle one of 0 to 24, and -1 stands for an empty cell.
        for (int index = 0; index < FieldGrid::maxBricksCount; ++index)
            cells.append(index == 12 ? cell : QJsonObject{{"level", -1}, {"open", -1}, {"type", -1}});
        return cells;
    };
    QJsonArray longerLadder;
    // Makes top + 4 prices, three more than the ladder has rungs. Each is its rung plus one, so
    // the last that still finds a place, at top, is top + 1.
    for (int rung = 0; rung <= top + 3; ++rung)
        longerLadder.append(rung + 1);
    const auto blocks = [] { return Grid().Blocks().size(); };
    const struct {
        const char* key;
        QJsonObject members;
        // Left null where the save is valid and no message is looked for.
        QString logged;
        // Runs twice for each row, after the edited launch and again after a restart, so it has to
        // hold both times even if it changes the game itself.
        std::function<bool()> check;
    } cases[] = {
        {"MergeField",
         {{"bricks", field({{"level", 3}, {"open", 0}, {"type", 99}})}},
         "block kind 99 is not in the game",
         [&] { return blocks() == 0; }},
        {"MergeField",
         {{"bricks", field({{"level", -7}, {"open", 0}, {"type", 0}})}},
         "block level -7 is outside",
         [&] { return blocks() == 0; }},
        {"MergeField",
         {{"bricks", field({{"level", top + 1}, {"open", 1}, {"type", 0}})}},
         Format("block level {0} is outside a table of {0}", top + 1),
         [&] { return blocks() == 0; }},
        {"MergeField",
         {{"bricks", field({{"level", top}, {"open", 1}, {"type", 8}})}},
         nullptr,
         [&] { return blocks() == 1; }},
        {"MergeField",
         {{"maxOpenLevel", kMostInt}},
         "highest block level 2147483647 is outside",
         [&] { return MergeController::Instance()->MaxOpenLevel() == top; }},
        {"MergeField",
         {{"maxOpenLevel", kLeastInt}},
         "highest block level -2147483648 is outside",
         [&] { return MergeController::Instance()->MaxOpenLevel() == 0; }},
        {"MergeField",
         {{"presetPrices", longerLadder}},
         Format("block level of a price {0} is outside a table of {1}", top + 3, top + 1),
         [&] { return MergeController::Instance()->GetPresset(top)->Price() == quint64(top) + 1; }},
        {"MergeField",
         {{"bricksCount", 1000}},
         "number of open cells 1000 is outside 6 to 25",
         [&] { return Grid().totalBricksCount == FieldGrid::maxBricksCount; }},
        {"MergeField",
         {{"expirienceLevel", kLeastInt}, {"currentExpirienceLevel", 3}},
         "highest experience level",
         [&] { return Game().Experience().MaxExpirienceLevel() == 0; }},
        {"MergeField",
         {{"expirience", -5}},
         "experience -5 is outside",
         [&] { return player.Text("ExperienceBar").startsWith("0/"); }},
        {"MergeField",
         {{"levelMaxExpirience", 0}},
         "experience of a level 0 is outside 1 to",
         [&] { return Game().Experience().LevelMaxExpirience() == 1; }},
        {"MonstersState",
         {{"needToSpawn", QJsonArray{"nobody", "zombie"}}},
         "monster nobody is not in the game",
         [] { return MonstersState::Instance()->NeedToSpawn() == QStringList{"zombie"}; }},
        // The first of two entries of one monster is the one that counts on.
        {"UserProgress",
         {{"monsters",
           QJsonArray{QJsonObject{{"id", "noone"}, {"value", 3}}, QJsonObject{{"id", "zombie"}, {"value", 2}},
                      QJsonObject{{"id", "zombie"}, {"value", 7}}}}},
         "monster noone is not in the game",
         [] {
             // This check adds a kill of its own, so it finds 2 on its first run and 3 on its
             // second. The range accepts both, and refuses the 7 of the second entry.
             UserProgress& progress = *UserProgress::Current();
             const int before = progress.GetMonsterDefeatCount("zombie");
             progress.OnMonsterKilled("zombie", 1);
             return progress.GetAllDefeatedMonsters() == QStringList{"zombie"} && before >= 2 && before < 7 &&
                    progress.GetMonsterDefeatCount("zombie") == before + 1;
         }},
        {"EnergyState",
         {{"dailyRefillCounter", -4}},
         "number of refills today -4 is outside",
         [] { return EnergyState::Instance()->DailyRefillCounter() == 0; }},
    };
    for (const auto& row : cases) {
        RestartWithMembers(row.key, row.members);
        // Names the row in a failure message, cut to 80 bytes because a whole field of cells would
        // bury it.
        const QString what = QJsonDocument(row.members).toJson(QJsonDocument::Compact).left(80);
        if (!row.logged.isEmpty())
            EXPECT_TRUE(Logged(row.logged)) << what.toStdString();
        EXPECT_TRUE(row.check()) << what.toStdString();
        // Once taken into play, it is saved as this build plays it, and reads back the same.
        Restart();
        EXPECT_TRUE(row.check()) << what.toStdString();
        // The next row starts from the save that this one leaves, so its blocks must not be
        // counted there.
        for (BrickController* block : Grid().Blocks())
            Grid().DestroyBrick(block);
    }
}

// The field holds one chest of each event at most, and none of them open. A damaged save that held two mystery chests
// had only one of them count down, and an event chest saved open became a top block that earned its income.
TEST_F(FieldSaveTest, ADamagedFieldKeepsOneClosedChestOfEachEvent) {
    const int top = MergeController::Instance()->MaxPossibleBlock();
    const std::array<BrickType, 5> events{BrickType::Mystery, BrickType::DragonSlayer, BrickType::Skin,
                                          BrickType::RewardedAds, BrickType::DamagedWeapon};
    QJsonArray cells;
    for (int index = 0; index < FieldGrid::maxBricksCount; ++index) {
        // Each event twice, the first of them open, and then an empty cell.
        const int event = index / 3;
        // Five events fill 15 cells in groups of three, and the first condition keeps later
        // indexes from reading past the array. The remainder is also the saved open value: cell 3
        // holds the second event with open 0, cell 4 the same event with open 1, and cell 5 is
        // empty.
        if (event < int(events.size()) && index % 3 < 2) {
            cells.append(QJsonObject{{"level", top}, {"open", index % 3}, {"type", int(events[event])}});
        } else {
            cells.append(QJsonObject{{"level", -1}, {"open", -1}, {"type", -1}});
        }
    }
    // The whole field is opened as well, so that no chest is missing merely because its cell is
    // closed.
    RestartWithMembers("MergeField", {{"bricks", cells}, {"bricksCount", FieldGrid::maxBricksCount}});
    EXPECT_TRUE(Logged("a second chest of kind 3"));
    // The first round looks at the field as it was repaired on loading, the second at what was
    // saved of it.
    for (int round = 0; round < 2; ++round) {
        QList<BrickType> kinds;
        for (const BrickController* block : Grid().Blocks()) {
            kinds.append(block->Type());
            EXPECT_FALSE(block->Open()) << int(block->Type());
        }
        // The grid's order need not be that of the events, so both lists are sorted. Comparing
        // whole lists shows a missing kind and a doubled one alike.
        std::ranges::sort(kinds);
        QList<BrickType> expected(events.begin(), events.end());
        std::ranges::sort(expected);
        EXPECT_EQ(kinds, expected);
        // The controller has to hold the very chest that stayed on the field, not the one that was
        // dropped.
        EXPECT_EQ(MysteryChestController::Instance()->MysteryChest(), Grid().FirstOfType(BrickType::Mystery));
        EXPECT_EQ(Progress().CoinsPerSecond(), 0U);
        Restart();
    }
}

// Once, the merges saved at the top of their type wrapped to below nothing at the next merge.
TEST_F(FieldSaveTest, TheMergesAtTheTopOfTheirTypeStayThere) {
    constexpr qint64 kMostMerges = std::numeric_limits<qint64>::max();
    RestartWithMembers("UserProgress", {{"mergeCount", kMostMerges}});
    Place({2, 1}, 1);
    Place({2, 2}, 1);
    DragBlock({2, 1}, {2, 2});
    // Shows that the merge took place. Without it, an unchanged count would prove nothing.
    EXPECT_EQ(Grid().Blocks().size(), 1);
    EXPECT_EQ(Progress().MergeCount(), kMostMerges);
    Restart();
    EXPECT_EQ(Progress().MergeCount(), kMostMerges);
}

TEST_F(FieldSaveTest, AProgressResetLeavesANewGameThatStillPlays) {
    // Made before the reset and kept through it, this counter has to follow the experience of the
    // new game: 4 at the end, not 104.
    QQuickItem* score = Make("import Delvewick.Field\nItem { property alias text: c.text; ScoreCounter { id: c } }");
    Game().Experience().AddExperience(100, false);
    Game().Chest().AddItemToInventory(Item(Kind("clay")), 7);
    UserProgress::Current()->SetCoins(500);
    Place(0, false, BrickType::Mystery);

    // The state is cleared before the reload, so that the field is built from empty progress.
    UserProgress::Current()->ClearState();
    Game().Reload();
    player.Frame();
    EXPECT_EQ(player.Text("Coins"), "0");
    EXPECT_EQ(player.Text("ExperienceBar"), "0/20");
    EXPECT_EQ(Grid().EmptySpaceCount(), 6);
    EXPECT_FALSE(player.Sees("Brick"));
    Game().Experience().AddExperience(4, false);
    EXPECT_EQ(score->property("text"), "4");

    // The new game must also be able to save: the block mined here returns after the restart, and
    // the old clay does not.
    MineBlock();
    Restart();
    EXPECT_EQ(Grid().Blocks().size(), 1);
    EXPECT_EQ(Game().Chest().GetInventoryItemCount("clay"), 0);
}

TEST_F(FieldSaveTest, RetiredBlocksAreRenamedInTheirSlots) {
    UserProgress* progress = UserProgress::Current();
    progress->SaveInventoryItem("clay", 1, 10, "", "", 0);
    // An unknown item between two stacks of clay has to stay as it is, and must not keep the third
    // slot from being converted.
    progress->SaveInventoryItem("moon_cheese", 2, 1, "", "", 0);
    progress->SaveInventoryItem("clay", 3, 10, "", "", 0);
    BlocksMigrationCollection renames;
    // The test brings its own pair. A stack keeps its slot and its count, and the two that become
    // sand are not joined into one.
    renames.objects = {{Kind("clay"), Kind("sand")}};
    SaveMigrations::ReplaceRetiredBlocks(renames);

    QStringList stacks;
    for (const auto& stack : progress->GetAllInventory())
        stacks.append(Format("{0}: {1} {2}", stack.slot, stack.value, stack.item));
    EXPECT_THAT(stacks, testing::ElementsAre("1: 10 sand", "2: 1 moon_cheese", "3: 10 sand"));
    EXPECT_TRUE(Logged("Error trying to convert item moon_cheese"));
}

TEST_F(FieldSaveTest, AnUnstampedSaveGetsItsQuestsRebuilt) {
    SetHighestRung(3);
    UserProgress::Current()->OnButtonUnlock(QString("OvenButton"));
    player.Quit();
    // The stamp is emptied and the quest list holds one unknown name, so what is finished can be
    // told from the progress alone.
    player.Set("Version", "{}");
    player.Set("Quests", R"({"list":[{"Id":"forgotten"}]})");
    Play();

    const QuestController* book = QuestController::Instance();
    const auto rung = [&](int level) {
        return *std::ranges::find_if(
            book->quests, [&](const Quest* quest) { return quest->IsLevelQuest() && quest->LevelOfIndex() == level; });
    };
    // Rung 3 is the highest reached, and its reward still waits. The one below counts as paid, and
    // the one above is not done.
    EXPECT_TRUE(rung(2)->IsFinished() && !rung(2)->RewardAvailable);
    EXPECT_TRUE(rung(3)->IsFinished() && rung(3)->RewardAvailable);
    EXPECT_FALSE(rung(4)->IsFinished());
    EXPECT_TRUE(book->questsById["OvenButton"]->IsFinished());
    EXPECT_TRUE(UserProgress::Current()->IsItemSeen("OvenButton"));
    EXPECT_NE(player.Get("Version"), "{}");
    EXPECT_TRUE(Logged("The saved quest forgotten is not in the game, and is left out"));
}

// What a save whose stamp is lost says of a quest whose deed is done.
enum class Told { RewardTaken, RewardWaiting, Unfinished, Nothing };

TEST_F(FieldSaveTest, RebuildingAnUnstampedSavesQuestsPaysNoRewardTwice) {
    // A deed of each kind that the rebuilding finishes a quest for. Rung 4 is below the highest, so its quest keeps a
    // reward only if the save had one waiting.
    Progress().SetBuildingState("2nd Garden LVL 1", true, 1);
    Progress().OnButtonUnlock(QString("OvenButton"));
    SetHighestRung(5);
    player.Quit();
    // Kept as the common starting point: each round below edits this list and not what the round
    // before it left.
    const QJsonObject saved = QJsonDocument::fromJson(player.Get("Quests")->toUtf8()).object();
    Play();
    // Not what the game's data pays, so that a reward is seen to come from the save.
    constexpr int kSavedReward = 7;
    constexpr auto kEmeralds = "emeralds";
    constexpr auto kCoins = "coins";

    struct Case {
        Told told;
        const char* quest;
        // Compared by address further down, which works because the rows use the two constants
        // above. A row must not spell the word out itself.
        const char* pays;
        // What taking the reward has to pay. Zero also means that no reward may be on offer.
        int amount;
    };
    const Case cases[] = {
        {Told::RewardTaken, "2nd Garden LVL 1", kEmeralds, 0},
        {Told::RewardTaken, "OvenButton", kEmeralds, 0},
        {Told::RewardTaken, "Level_04", kCoins, 0},
        // A hunt is finished by nothing but the save, and keeps the amount that the save gave it.
        {Told::RewardTaken, "Hunt_zombie_3", kEmeralds, 0},
        {Told::RewardWaiting, "Hunt_zombie_3", kEmeralds, kSavedReward},
        {Told::RewardWaiting, "2nd Garden LVL 1", kEmeralds, kSavedReward},
        {Told::RewardWaiting, "OvenButton", kEmeralds, kSavedReward},
        {Told::RewardWaiting, "Level_04", kCoins, kSavedReward},
        {Told::Unfinished, "2nd Garden LVL 1", kEmeralds, 10},
        {Told::Unfinished, "OvenButton", kEmeralds, 25},
        {Told::Unfinished, "Level_04", kCoins, 0},
        {Told::Nothing, "2nd Garden LVL 1", kEmeralds, 10},
        {Told::Nothing, "OvenButton", kEmeralds, 25},
        {Told::Nothing, "Level_04", kCoins, 0},
    };
    for (const Told told : {Told::RewardTaken, Told::RewardWaiting, Told::Unfinished, Told::Nothing}) {
        player.Quit();
        QJsonArray records;
        for (const QJsonValue& value : saved["list"].toArray()) {
            QJsonObject record = value.toObject();
            const auto named = std::ranges::find_if(
                cases, [&](const Case& row) { return row.told == told && record["Id"].toString() == row.quest; });
            // Quests that no row of this round names go back exactly as they were saved.
            if (named == std::end(cases)) {
                records.append(record);
                continue;
            }
            if (told == Told::Nothing)
                continue;
            // For a taken reward the amount of 7 is still written, so paying it a second time
            // would show. An unfinished quest keeps its own amount, which is why its rows expect
            // 10 and 25.
            record["State"] = static_cast<int>(told == Told::Unfinished ? QuestState::Active : QuestState::Finished);
            record["RewardAvailable"] = told != Told::RewardTaken;
            if (told != Told::Unfinished)
                record["Reward"] = kSavedReward;
            records.append(record);
        }
        player.Set("Quests", QString::fromUtf8(QJsonDocument(QJsonObject{{"list", records}}).toJson()));
        // Both ways of losing the stamp.
        player.Set("Version", told == Told::RewardTaken || told == Told::Unfinished ? "{}" : R"({"version":""})");
        Play();

        for (const Case& row : cases) {
            if (row.told != told)
                continue;
            SCOPED_TRACE(Format("{0} of {1}", static_cast<int>(told), row.quest).toStdString());
            QuestController* book = QuestController::Instance();
            Quest* quest = book->questsById.value(row.quest);
            EXPECT_TRUE(quest->IsFinished());
            EXPECT_EQ(quest->RewardAvailable, row.amount != 0);
            // Both purses carry over from row to row, so the payment is measured as a difference.
            const int emeralds = Village().Emeralds();
            const quint64 coins = Progress().Coins();
            // Called even where no reward is on offer, since such a call must leave both purses
            // alone.
            book->TakeReward(quest, false);
            EXPECT_EQ(Village().Emeralds() - emeralds, row.pays == kEmeralds ? row.amount : 0);
            EXPECT_EQ(Progress().Coins() - coins, row.pays == kCoins ? quint64(row.amount) : 0U);
        }
    }
}

} // namespace
