/*
 * Plays contracts through their whole life: offered, taken, met, paid, followed by a wait, run
 * out, or loaded from a saved text. The tests reach a simple and a complex slot through one
 * controller and change the world with the deeds of QuestsTest, such as Give, Lose and Defeat.
 * Time moves by Restart or Pass, after which the slot's state, its current preset and the saved
 * progress are read back. The generator is also asked directly, without a slot, where the order of
 * presets or the drawn goals matter.
 */
#include "QuestsTest.h"
#include "engine/Format.h"
#include "items/chest/InventorySlot.h"
#include "quests/contracts/ContractSlot.h"
#include "quests/contracts/ContractsController.h"
#include "quests/contracts/ContractsProgress.h"
#include "support/Videos.h"
#include "village/VillageProgress.h"

using testing::HasSubstr;

namespace {

// Id of the complex preset that asks for a balance of emeralds. The tests also count on its
// neighbours, 3 before it and 5 after it.
constexpr int kWager = 4;

class ContractTest : public QuestsTest {
protected:
    void SetUp() override {
        Play();
        UserProgress::Current()->OnButtonUnlock(QString("ContractsButton"));
        player.Frame();
    }

    // Looked up at each call rather than kept, so that a test can go on using these after a
    // restart.
    static ContractsController& Contracts() { return *ContractsController::Instance(); }
    static ContractSlot& Simple() { return Contracts().Simple(); }
    static ContractSlot& Complex() { return Contracts().Complex(); }
    static ContractsProgress& Saved() { return *ContractsProgress::Current(); }

    // Gives exactly what the first simple preset asks for, so a payment leaves neither planks nor
    // sticks over.
    static void MeetFirstContract() {
        Simple().Take();
        Give("plank", 4);
        Give("stick", 2);
    }

    // Steps through the presets until the wanted one is on offer, and does nothing more if it
    // already is. The loop has no other way out, so the id must be one that Next can reach with
    // the present balance and finished contracts.
    static void OfferComplex(int id) {
        UserProgress::Current()->OnButtonUnlock(QString("ComplexContracts"));
        while (Complex().Current()->Id != id)
            Complex().Next();
    }

    // The wait after the absence gives the running game a little over a second to act on the time
    // gone by. Pass(0) is for letting it look again without any absence.
    void Pass(double seconds) {
        player.Away(seconds);
        player.Wait(1.1);
    }
};

TEST_F(ContractTest, AContractIsTakenMetPaidAndFollowedByTheNext) {
    Restart();
    Press("ContractsButton");
    EXPECT_TRUE(player.Sees("ComplexContract/UnavailablePanel"));
    EXPECT_FALSE(Contracts().IsContractItem("plank"));
    Press("SimpleContract/TakeContractButton");
    EXPECT_TRUE(Contracts().IsContractItem("plank"));
    // The goals are a text inside the event's own JSON, so the backslashes before the quotes are
    // really there.
    EXPECT_THAT(Events(), HasSubstr(R"([{\"plank\":\"4\"}, {\"stick\":\"2\"}])"));

    // Seven planks against a goal of four read as 4/4, not 7/4, and the missing sticks still hold
    // the reward back.
    Give("plank", 7);
    EXPECT_THAT(player.Text("SimpleContract/Goals").toStdString(), HasSubstr("4/4"));
    EXPECT_FALSE(player.Sees("SimpleContract/RewardButton"));
    Give("stick", 2);
    player.Wait(0.1);
    const int bricks = Village().BuildingBlocks();
    Press("SimpleContract/RewardButton");
    EXPECT_TRUE(player.Sees("SimpleContract/WaitingPanel"));
    // The game is killed right after the payment, so what was taken and given must be saved by
    // then: 7 - 4 = 3 planks, and 20 more bricks.
    KillAndPlay();
    EXPECT_EQ(Count("plank"), 3);
    EXPECT_EQ(Village().BuildingBlocks(), bricks + 20);
    EXPECT_EQ(UserProgress::Current()->ContractsTotal(), 1);
    EXPECT_FALSE(Contracts().IsContractItem("plank"));

    // The wait is 1200 seconds, so after 1100 the slot is still waiting. Shortening the delay also
    // works on a wait already begun: the time spent is now enough, and preset 2 comes.
    Restart(1100);
    Pass(0);
    EXPECT_TRUE(Simple().Is(ContractState::Finished));
    Contracts().SetContractWaitingDelay(0.25F);
    EXPECT_EQ(Complex().ContractDelay(), 5400);
    Pass(0);
    EXPECT_EQ(Simple().Current()->Id, 2);
}

TEST_F(ContractTest, AVideoEndsTheWait) {
    Restart();
    MeetFirstContract();
    Simple().ReceiveReward();
    player.Wait(3);
    Press("ContractsButton");
    Press("SimpleContract/SkipButton");
    WatchVideo(player);
    // The video ends the wait but does not take the next contract, which is merely on offer.
    EXPECT_TRUE(player.WaitFor([] { return Simple().Is(ContractState::Available); }));
}

TEST_F(ContractTest, OnlyARunningContractExpiresAndTimeSpentMetDoesNotCount) {
    // A contract on offer has no clock running, so this long absence must leave it in place.
    Pass(9000);
    Simple().Take();
    Pass(600);
    // This takes the contract a second time, which must not start its clock afresh: the 600
    // seconds already spent are still missing from the time left below.
    MeetFirstContract();
    Restart(9000);
    ASSERT_TRUE(Simple().Is(ContractState::Reward));

    // Losing a stick sets a met contract running again. Of 3600 seconds 600 were spent before it
    // was met, so 3000 are left, and the 9000 away count for nothing. The margin of 5 covers the
    // short waits of the test.
    Lose("stick", 1);
    EXPECT_NEAR(Simple().SecondsLeft(), 3000, 5);
    Restart(3010);
    Pass(0);
    EXPECT_EQ(Simple().Current()->Id, 2);
    EXPECT_THAT(Events(), HasSubstr(R"("result":"0")"));
}

TEST_F(ContractTest, KillsCountOnlyOnceTakenAndSurviveACrash) {
    OfferComplex(2);
    // This kill comes before the contract is taken. If it counted, the two below would make three,
    // and the zombie goal would already be met at the check after the crash.
    Defeat("zombie");
    Complex().Take();
    Defeat("zombie", 2);
    Restart();
    Defeat("skeleton", 2);
    KillAndPlay();
    // A goal that is met no longer marks its monster. Two skeletons are enough, while the zombies
    // stand at two of three until the last kill.
    EXPECT_FALSE(Contracts().IsContractMonster("skeleton"));
    EXPECT_TRUE(Contracts().IsContractMonster("zombie"));
    Defeat("spider", 2);
    Defeat("zombie");
    EXPECT_TRUE(Complex().Is(ContractState::Reward));
}

TEST_F(ContractTest, ItemsThatLeftTheChestUnannouncedAreMissedAtPayment) {
    MeetFirstContract();
    // Emptying the slot directly bypasses the removal that Lose goes through, so the contract
    // still believes its planks are there. Payment has to count again, and on failure it takes no
    // sticks either.
    InventoryService::Instance()->GetSlots().first()->Clear();
    EXPECT_FALSE(Simple().ReceiveReward());
    EXPECT_TRUE(Simple().Is(ContractState::InProgress));
    EXPECT_EQ(Count("stick"), 2);
}

TEST_F(ContractTest, RewardsNeedRoomButTheGoalsMakeSome) {
    OfferComplex(1);
    Complex().Take();
    Give("plank", 13);
    Give("fired_brick", 7);
    Give("cord", 3);
    // Turf fills the free slots, so the reward can go only where the goals empty one. With three
    // cords a payment leaves part of a stack behind and is refused whole. With two, the goal uses
    // up the cords, and their slot takes the TNT.
    FillChest();
    EXPECT_FALSE(Complex().ReceiveReward());
    EXPECT_EQ(Count("plank"), 13);

    Lose("cord", 1);
    EXPECT_TRUE(Complex().ReceiveReward());
    EXPECT_EQ(Count("TNT"), 1);
}

TEST_F(ContractTest, AWagerFollowsTheBalanceBothWays) {
    // The balance is set before the offer because the stake depends on it: 300 emeralds ask for
    // 500 and promise 1000. The wager then runs without being taken, and falling below the stake
    // undoes it. At 520 the payment gives 520 - 500 + 1000 = 1020.
    Village().SetEmeralds(300);
    OfferComplex(kWager);
    EXPECT_TRUE(Complex().Is(ContractState::InProgress));
    Village().SetEmeralds(500);
    EXPECT_TRUE(Complex().Is(ContractState::Reward));
    Village().SetEmeralds(10);
    EXPECT_FALSE(Complex().ReceiveReward());

    Village().SetEmeralds(520);
    EXPECT_TRUE(Complex().ReceiveReward());
    EXPECT_EQ(Village().Emeralds(), 1020);
}

TEST_F(ContractTest, AWagerComesWithoutAWaitAndIsWithdrawnAfterTwoExpiries) {
    OfferComplex(kWager - 1);
    ContractPreset met = *Complex().Current();
    // Without goals the contract is met as soon as it is taken, so it can be paid at once and the
    // wager must follow with no wait between.
    met.ContractGoals.clear();
    Complex().SetCurrent(met);
    Complex().Take();
    Complex().ReceiveReward();
    ASSERT_EQ(Complex().Current()->Id, kWager);

    for (int expiry = 1; expiry <= 2; ++expiry) {
        // The first time round the wager is already current and this changes nothing. The second
        // time it steps through the other presets until the wager comes back. After two expiries
        // the generator goes from preset 3 straight to 5.
        OfferComplex(kWager);
        Pass(Complex().Current()->TimeToFinish + 1);
        EXPECT_EQ(Saved().GetExpiredMonetizationContractCounter(kWager), expiry);
    }
    EXPECT_EQ(ContractGenerator(kComplexContracts).NextPreset(met)->Id, kWager + 1);
}

TEST_F(ContractTest, AWagersStakeRisesWithTheBalance) {
    ContractPreset before;
    before.Id = kWager - 1;
    const ContractGenerator generator(kComplexContracts);
    // A balance of 300 still draws the lowest stake, and one emerald more draws the next. The
    // reward is twice the stake. Above 3200 no stake is left, so the wager is passed over.
    for (const auto& [balance, asked] : {std::pair{300, 500}, {301, 1000}, {1200, 2000}, {3200, 4000}}) {
        Village().SetEmeralds(balance);
        const ContractPreset wager = *generator.NextPreset(before);
        EXPECT_EQ(wager.ContractGoals.first().count, asked);
        EXPECT_EQ(wager.Reward.first().count, 2 * asked);
    }
    Village().SetEmeralds(3201);
    EXPECT_EQ(generator.NextPreset(before)->Id, kWager + 1);
}

TEST_F(ContractTest, PresetsComeRoundAgainUntilAllAreDone) {
    // Preset 2 is entered twice and 7 not at all, so 19 entries make 18 finished contracts. That
    // leaves 1 and 7 open, and Next goes back and forth between them.
    for (int id = 2; id <= 20; ++id)
        Saved().AddFinishedContract(ContractSlotKind::Simple, id == 7 ? 2 : id);
    EXPECT_EQ(UserProgress::Current()->ContractsTotal(), 18);
    for (const int expected : {7, 1, 7}) {
        Simple().Next();
        EXPECT_EQ(Simple().Current()->Id, expected);
    }
    // Now 7 is the one preset still open, but it is also the current one. Next does not offer it
    // twice running and generates a contract instead.
    Saved().AddFinishedContract(ContractSlotKind::Simple, 1);
    Simple().Next();
    EXPECT_EQ(Simple().Current()->Id, ContractPreset::kGeneratedId);
}

TEST_F(ContractTest, GeneratedContractsNeverRepeatAGoalOrAKindOfReward) {
    for (const ContractTerms* terms : {&kSimpleContracts, &kComplexContracts}) {
        const ContractGenerator generator(*terms);
        for (int draw = 0; draw < 500; ++draw) {
            const ContractPreset contract = generator.GenerateNext({}, true);
            const QList<ContractGoal>& goals = contract.ContractGoals;
            // Goals and kinds of reward share one set, so a repeat makes it smaller than the two
            // lists together: three goals and two rewards must give five names.
            QSet<QString> names;
            for (const ContractGoal& goal : goals)
                names.insert(goal.Name());
            for (const ContractReward& reward : contract.Reward)
                names.insert(EnumName(reward.category));
            ASSERT_EQ(names.size(), goals.size() + contract.Reward.size());
            // False sorts before true, so goals to bring stand after the others.
            ASSERT_TRUE(std::ranges::is_sorted(goals, {}, &ContractGoal::IsBring));
            // A simple contract does not begin with a goal to bring. In a complex one the first
            // and last goal agree, which with the order above means that all are to bring or none
            // is.
            ASSERT_EQ(goals.first().IsBring(), terms->IsComplex() && goals.last().IsBring());
            ASSERT_TRUE(std::ranges::is_sorted(contract.Reward, std::greater(), &ContractReward::count));
            ASSERT_TRUE(contract.Experience > 0 || !contract.Reward.isEmpty());
        }
    }
}

// A saved count below nothing neither takes a stack nor a balance, nor hides the room that the goals leave.
TEST_F(ContractTest, ASavedCountBelowNothingAsksAndGivesNothing) {
    Give("plank", 4);
    Village().SetEmeralds(300);
    player.Quit();
    // The count is the lowest a 32-bit int holds, so turning its sign round would overflow.
    player.Set("ContractsProgress", R"({"simpleContract":{"id":3,"title":"Contract.Simple3","state":2,"duration":600,
        "startTimer":"01/01/2026 12:00:00","goals":[{"type":0,"name":"plank","requiredCount":-2147483648}],
        "rewards":[{"item":"plank","count":60},{"item":"Emeralds","count":-2147483648}]}})");
    Play();
    // The chest is full except for room on the stack of four planks, which takes the 60 of the
    // reward and ends at 64. Unchanged turf shows that no other stack made way.
    FillChest();
    const int turf = Count("turf");

    EXPECT_TRUE(Simple().ReceiveReward());
    EXPECT_EQ(Count("plank"), 64);
    EXPECT_EQ(Count("turf"), turf);
    EXPECT_EQ(Village().Emeralds(), 300);
}

// A clock set back, or a damaged save, may leave a time ahead of the clock; it holds a slot for one period at most.
TEST_F(ContractTest, ATimeSavedAheadOfTheClockHoldsASlotForOnePeriodAtMost) {
    // The first case is a running contract, held by its own duration of 600 seconds. The second
    // has been paid and is held by the wait of 1200.
    const struct {
        const char* saved;
        double period;
    } cases[] = {
        {R"({"simpleContract":{"id":3,"title":"Contract.Simple3","state":2,"duration":600,)"
         R"("startTimer":"12/31/9999 23:59:59","goals":[{"type":0,"name":"coal","requiredCount":3}]}})",
         600},
        {R"({"simpleContract":{"id":3,"title":"Contract.Simple3","state":4,"goals":[{"type":0,"name":"coal",)"
         R"("requiredCount":3}]},"simpleContractLastTimer":"12/31/9999 23:59:59"})",
         1200},
    };
    for (const auto& [saved, period] : cases) {
        player.Quit();
        player.Set("ContractsProgress", saved);
        Play();
        // A start that lies ahead is not taken for one that has run out: the contract is still
        // there after loading and goes one second after a full period.
        EXPECT_EQ(Simple().Current()->Id, 3) << saved;
        Pass(period + 1);
        EXPECT_EQ(Simple().Current()->Id, 4) << saved;
    }
}

// A save written by another build of the data may name what this one lacks. A contract plays on without it; one that
// is left with nothing to ask for, or that the game cannot run, gives way to the next preset, as if it had run out.
TEST_F(ContractTest, ASavedContractLeavesOutWhatTheGameLacks) {
    // The fields of a case come after the usual ones, and where a key such as state or title
    // appears twice, the later value counts.
    const auto saved = [](const QString& contract) {
        return Format(R"({"simpleContract":{"id":3,"title":"Contract.Simple3","type":0,"state":2,"duration":600,)"
                      R"("startTimer":"01/01/2026 12:00:00",{0}},"simpleContractsFinished":[999]})",
                      contract);
    };
    // The first case keeps its contract with one goal of four, the second has no goal left and
    // moves on from 3 to 4. An unknown state or type drops the saved contract altogether, and the
    // slot begins again at preset 1.
    const struct {
        QString contract;
        int id;
        QStringList goals;
        QStringList rewards;
        QString logged;
    } cases[] = {
        {R"("title":"Contract.Gone","goals":[{"type":0,"name":"gone","requiredCount":1},)"
         R"({"type":1,"name":"skeleton","requiredCount":1},{"type":1,"name":"dragon of old","requiredCount":1},)"
         R"({"type":7,"name":"plank","requiredCount":1}],"rewards":[{"item":"gone","count":2},{"item":"plank","count":3}])",
         3,
         {"skeleton"},
         {"plank"},
         "The saved monster dragon of old is not in the game, and is left out"},
        {R"("goals":[{"type":0,"name":"gone","requiredCount":1},{"type":1,"name":"gone","requiredCount":1}],)"
         R"("rewards":[{"item":"gone","count":2}])",
         4,
         {"skeleton", "plank"},
         {},
         "The saved contract 3 has none of its goals left, and the next one takes its place"},
        {R"("state":9,"goals":[{"type":0,"name":"coal","requiredCount":1}])",
         1,
         {"plank", "stick"},
         {},
         "The saved contract state 9 is not in the game, and is left out"},
        {R"("type":-4,"goals":[{"type":0,"name":"coal","requiredCount":1}])",
         1,
         {"plank", "stick"},
         {},
         "The saved contract type -4 is not in the game, and is left out"},
    };
    for (const auto& [contract, id, goals, rewards, logged] : cases) {
        player.Quit();
        player.Set("ContractsProgress", saved(contract));
        Play();
        const ContractPreset& current = *Simple().Current();
        EXPECT_EQ(current.Id, id) << contract.toStdString();
        QStringList names;
        for (const ContractGoal& goal : current.ContractGoals)
            names.append(goal.Name());
        EXPECT_EQ(names, goals) << contract.toStdString();
        if (id == 3) {
            QStringList paid;
            for (const ContractReward& reward : current.Reward)
                paid.append(reward.Name());
            EXPECT_EQ(paid, rewards);
            // A title that the game lacks is replaced by one it has, so the contract still has a
            // heading.
            EXPECT_EQ(current.TitleLocalizationKey, "Contract.CycleEasyTitle1");
        }
        EXPECT_TRUE(Logged(logged)) << logged.toStdString();
        EXPECT_TRUE(Logged("The saved contract preset 999 is not in the game, and is left out"));
        // The unknown id is left out of play but stays in the save, so a build that has it can
        // still find it.
        EXPECT_TRUE(player.Get("ContractsProgress")->contains(R"("simpleContractsFinished":[999])"));
        Press("ContractsButton");
        EXPECT_TRUE(player.Sees("SimpleContract/OpenPanel"));
    }
}

} // namespace
