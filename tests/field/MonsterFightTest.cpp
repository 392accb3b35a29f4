/*
 * Fights monsters with taps, arrows and the auto-tap, and checks the hit points, the rewards and
 * what is reported. While a monster stands on the field the tap button strikes it instead of
 * mining, and it goes back to mining once the reward is taken. Bare hands deal 3, so tests that
 * need round numbers set the damage first. A fallen monster takes a moment to die, which is why
 * the tests wait about a second before they look for the reward.
 */
#include "field/monsters/MonsterFight.h"
#include "FieldLifeTest.h"
#include "engine/Audio.h"
#include "engine/Popups.h"
#include "field/mining/MiningTaps.h"
#include "field/monsters/MonsterPreset.h"
#include "items/potions/BonusState.h"
#include "village/bonuses/VillageBonusController.h"

namespace {

class MonsterFightTest : public FieldLifeTest {
protected:
    static MonsterFight& Fight() { return Game().Fight(); }
    static int Hp() { return Fight().CurrentMonsterHp(); }

    // The auto-tap reads its delay afresh on the way back.
    void VisitVillage(double seconds, float tapDelay) {
        // Set before the return, which is when it takes effect. The seconds spent away are what
        // the auto-tap has to make up for.
        VillageBonusController::Instance()->PassiveTapDelay = tapDelay;
        Game().OnVillageEnable();
        player.Wait(seconds);
        Game().OnVillageDisable();
    }
};

TEST_F(MonsterFightTest, TheTapButtonHitsUntilTheMonsterFallsAndThenMinesAgain) {
    QStringList heard;
    Audio::OnPlayed.Add(&player, [&](const QString& clip) { heard.append(clip); });
    Stats().SetRawDamage(20);
    Fight().SpawnMonster("zombie");

    player.Tap("TapButton");
    EXPECT_EQ(player.Text("MonsterHp"), "30");
    EXPECT_THAT(player.Text("Quarry").toStdString(), testing::HasSubstr("-20"));
    // The zombie's 50 points went to 30 with the first tap, and two of these five finish it. The
    // other three hit a dying monster: they must make no sound, report nothing and not leak
    // through to the rock.
    for (int tap = 0; tap < 5; ++tap)
        player.Tap("TapButton");
    EXPECT_EQ(Reported("monsterDefeat"), 1);
    EXPECT_EQ(Game().Mining().TapCounter(), 10);
    EXPECT_EQ(heard.filter("monster_hit").size(), 3);
    EXPECT_EQ(heard.filter("monster_die").size(), 1);

    player.Wait(1.2);
    Press("MonsterRewardPopup/TakeButton");
    EXPECT_FALSE(player.Sees("Monster"));
    player.Tap("TapButton");
    EXPECT_EQ(Game().Mining().TapCounter(), 9);
}

TEST_F(MonsterFightTest, BonusesShapeTheHits) {
    Stats().SetRawDamage(10);
    Stats().DecreaseMonsterHPBonus = 0.25F;
    Stats().CritChance = 100;
    Fight().SpawnMonster("skeleton");
    // The bonus takes a quarter off the skeleton's 80 points.
    EXPECT_EQ(Hp(), 60);

    player.Tap("TapButton");
    EXPECT_EQ(Hp(), 50) << "a critical hit without a multiplier";

    // The critical hit now deals 10 * 2.5 = 25, so 50 points become 25. The sure win at one hit
    // must not apply, as this monster has been struck before.
    Stats().critMultiplier = 2.5F;
    Stats().OneHitWinChance = 100;
    player.Tap("TapButton");
    EXPECT_EQ(Hp(), 25) << "only the first hit can win at once";

    // A fresh skeleton has 60 points and the critical hit takes just 25, so only the one-hit win
    // can end this fight.
    Fight().SpawnMonster("skeleton");
    player.Tap("TapButton");
    EXPECT_FALSE(Fight().IsFighting());
}

TEST_F(MonsterFightTest, ADoubleTapSparesTheSaleMonster) {
    Stats().DoubleTapChance = 100;
    // The bare 3 lands twice on the zombie and once on the sale monster. The loss is compared and
    // not the points left, so their different health does not matter.
    for (const auto& [id, damage] : {std::pair{"zombie", 6}, {"sale_magma_cube", 3}}) {
        Fight().SpawnMonster(id);
        player.Tap("TapButton");
        EXPECT_EQ(Fight().InitialMonsterHp() - Hp(), damage) << id;
    }
}

TEST_F(MonsterFightTest, TheFirstMonsterYieldsOnlyToASwordAndPaysNothing) {
    Progress().SetTutorialPassed(false);
    Fight().SpawnMonster("skeleton");
    player.Tap("TapButton");
    // A tap without a weapon takes nothing here, and the same 50 points then fall to one hit of
    // 50.
    EXPECT_EQ(Hp(), 50);

    Stats().SetRawDamage(50);
    player.Tap("TapButton");
    player.Wait(1);
    EXPECT_FALSE(Fight().HasMonster());
    EXPECT_FALSE(player.Sees("MonsterRewardPopup"));
}

TEST_F(MonsterFightTest, AMonsterDiesOnlyOnce) {
    Fight().SpawnMonster("zombie");
    // The first blow of the first round kills. The other blows, by every way to strike used here,
    // spread over the time of dying and beyond, and none may count a second defeat.
    for (int round = 0; round < 3; ++round) {
        Fight().OnMonsterCriticalTap({}, 1000);
        Fight().OnMonsterTap({});
        Fight().OnMonsterMultipleTaps(5);
        Fight().Shot({}, 1000);
        player.Wait(0.5);
    }
    EXPECT_EQ(Progress().GetMonsterDefeatCount("zombie"), 1);
    EXPECT_EQ(Reported("monsterDefeat"), 1);
}

TEST_F(MonsterFightTest, TheBowSpendsArrowsAndCountsKillsWithOneArrow) {
    // A new item would be presented over the fight.
    for (const char* item : {"Arrow", "mossy_rag"})
        Progress().OnItemSeen(Kind(item), false);
    Give("Arrow", 3);
    Fight().SpawnMonster("zombie");
    EXPECT_FALSE(player.Sees("ShotButton"));
    Wear("short_bow");
    Stats().RawBowDamage = 60;
    player.Wait(0.5);

    player.Tap("ShotButton");
    // The first arrow deals 60 to 50 points, so the second tap meets a dying monster and has to
    // leave the arrow in the chest.
    player.Tap("ShotButton");
    EXPECT_EQ(Count("Arrow"), 2) << "no arrow is spent on a dying monster";
    EXPECT_EQ(Progress().BowKillInChain(), 1);
    player.Wait(1.2);
    EXPECT_FALSE(player.Sees("ShotButton"));
    Press("MonsterRewardPopup/TakeButton");

    Fight().SpawnMonster("zombie");
    player.Wait(0.5);
    // This hit takes 3 points and leaves 47, so a later arrow can kill, but not with the bow
    // alone.
    player.Tap("TapButton");
    // Takes the last two arrows during the fight, so the shot has to look at the chest again and
    // not at what was there when the fight began.
    InventoryService::Instance()->RemoveItemFromInventory(Kind("Arrow"), 2);
    player.Tap("ShotButton");
    EXPECT_TRUE(Fight().IsFighting()) << "the arrows were sold";

    Game().Chest().AddItemToInventory(Item(Kind("Arrow")), 1);
    player.Tap("ShotButton");
    EXPECT_FALSE(Fight().IsFighting());
    EXPECT_EQ(Progress().BowKillInChain(), 1) << "a sword hit came first";
}

TEST_F(MonsterFightTest, TheAutoTapKeepsItsPaceAndRestsBehindPopups) {
    Fight().SpawnMonster("skeleton");
    VisitVillage(2, 1);
    // Read after the return, so the hits made up for the visit are left out. The extra half second
    // below keeps the fifth tap clear of the edge of the wait.
    const int before = Hp();
    player.Wait(5.5);
    EXPECT_EQ(before - Hp(), 5 * Stats().Damage());

    const int resting = Hp();
    Popups::Show("MinePopup");
    player.Wait(3);
    EXPECT_EQ(Hp(), resting);
}

TEST_F(MonsterFightTest, TheAutoTapWorksFromTheLaunchOn) {
    Progress().SetBuildingState("Wizards House Level 1", true, 1'000'000);
    BonusState::Instance()->SetIsAutoTapEnabled(true);
    Restart();
    player.Wait(3);
    // Three seconds bring at least three taps. The pace is not fixed here, so a lower counter
    // passes too.
    EXPECT_LE(Game().Mining().TapCounter(), 7);
}

TEST_F(MonsterFightTest, TheAutoTapMakesUpForAVisitToTheVillageUnlessItWasOff) {
    VisitVillage(23.5, 1);
    // 23 taps are two full rounds and 3 more, hence two blocks. The wait lets them land.
    EXPECT_TRUE(Logged("Need to do 23 autotaps"));
    player.Wait(2);
    EXPECT_EQ(Grid().Blocks().size(), 2);
    EXPECT_FALSE(Grid().IsLandingInProgress());

    BonusState::Instance()->SetIsAutoTapEnabled(false);
    // This return finds the auto-tap off, so it is not running when the next visit begins, even
    // though it is switched on by then. Otherwise 30 taps would bring three more blocks.
    VisitVillage(1, 1);
    BonusState::Instance()->SetIsAutoTapEnabled(true);
    VisitVillage(30, 1);
    EXPECT_EQ(Grid().Blocks().size(), 2);
}

} // namespace
