/*
 * Plays the game through `player` to check the album of collections: how entries open, become
 * gifts, are taken, saved and restored, and how its tabs fill with cells. A test first brings the
 * ladder, the progress or the saved documents into a state, with a launch after it where the album
 * has to read them, then presses controls by object name and compares the screen, the documents or
 * the singletons. Documents are edited between `Quit` and `Play`, so that the next launch reads
 * them. `Tap` serves where the very next frames matter, and `Press` where the result may settle
 * first.
 */
#include "collections/album/CollectionItem.h"
#include "collections/album/CollectionItemList.h"
#include "collections/album/CollectionProgress.h"
#include "collections/album/CollectionReward.h"
#include "collections/album/CollectionViewer.h"
#include "collections/album/CollectionsController.h"
#include "core/progress/UserProgress.h"
#include "engine/Scene.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/monsters/MonsterPreset.h"
#include "field/monsters/MonstersController.h"
#include "quests/story/StoryQuestController.h"
#include "support/Analytics.h"
#include "support/PlayingTest.h"
#include "tutorials/WalkthroughFlags.h"

#include <QRegularExpression>

using testing::ElementsAre;
using testing::IsEmpty;
using enum CollectionsType;
using enum CollectionStatus;

// In the saved documents status 0 is an entry not yet open, 1 is `Uncollected`, a gift that waits,
// and 2 is `Collected`.
class AlbumTest : public PlayingTest {
protected:
    static CollectionsController& Album() { return *CollectionsController::Instance(); }
    static CollectionStatus StatusOf(CollectionsType type, const QString& id) {
        return Album().Collection(type).StatusOf(id);
    }
    static QStringList NewIds(CollectionsType type) { return CollectionProgress::Instance()->NewIds(type); }

    // The rung is set before the restart, so that the launch finds it. Rungs count from zero: rung
    // 4 opens the blocks "0" to "4", which the album shows as 5 of 90.
    void RestartAtRung(int level) {
        SetHighestRung(level);
        Restart();
    }

    // From now until the next launch, every gift is one emerald.
    static void MakeGiftsCountable() {
        Assets::Load<CollectionRewardsList>("Collections/Rewards")->objects = {{RewardType::Emerald, 1}};
    }

    // The first press on a cell takes its gift and a later one opens its preview, so the wait
    // separates the two.
    void Collect(const QString& entry) {
        Press(entry);
        player.Wait(kSettlingSeconds);
    }

    bool ButtonHasDot() { return player.Object("CollectionButton")->property("alert").toBool(); }

    // Looks for the cells as objects, so those on a hidden tab are in the list too. The filter
    // drops the other buttons of the page.
    QStringList CellsMadeOn(const QString& page) {
        QStringList names;
        for (const Button* cell : Scene::FindAll<Button>(Scene::Find(player.Object("CollectionsPopup"), page)))
            names.append(cell->objectName());
        return names.filter(QRegularExpression("^Entry_"));
    }

    // In Qt `isVisible` is false while a parent is hidden, so a page behind another tab yields an
    // empty list. A cell without a `Face` is left out as well.
    QStringList FacesShownOn(const QString& page) {
        QStringList names = CellsMadeOn(page);
        QQuickItem* album = player.Object("CollectionsPopup");
        names.removeIf([&](const QString& cell) {
            const QQuickItem* face = Scene::Find(Scene::Find(album, cell), "Face");
            return !face || !face->isVisible();
        });
        return names;
    }
};

// Rung 3 is four blocks, one short of the unlock: the press brings a notice, gone three seconds
// later, in place of the album.
TEST_F(AlbumTest, TheButtonUnlocksWhenTheFifthBlockHasBeenPresented) {
    RestartAtRung(3);
    Press("CollectionButton");
    EXPECT_TRUE(player.Sees("CollectionLockNotice"));
    EXPECT_FALSE(player.Sees("CollectionsPopup"));
    EXPECT_FALSE(ButtonHasDot());
    player.Wait(3);
    EXPECT_FALSE(player.Sees("CollectionLockNotice"));

    ReachRung(4);
    player.Wait(kSettlingSeconds);
    // Dismisses the popup of the fifth block. The button is checked only after this, since the
    // block has to be presented as well as reached.
    Press("NewBlockButton");
    EXPECT_TRUE(ButtonHasDot());
    Press("CollectionButton");
    EXPECT_EQ(player.Text("CollectionProgress"), "5/90");
    player.Wait(kSettlingSeconds);
    // The entries in view count as seen once the album has stood open for a moment, which takes
    // the dot away.
    EXPECT_FALSE(ButtonHasDot());
}

TEST_F(AlbumTest, PlayOpensEntriesOnceAndTheyAreSaved) {
    const ItemSO* item = Album().ItemsPresets()[1]->items[2];
    const QString quest = Album().StickersPresets()[1]->Id;
    // Everything is raised twice, so an entry that opened again, or was listed as new again, would
    // show up as a duplicate below.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Album().NewBlockReached(5);
        MonstersController::OnMonsterKilled.Raise(MonstersCollection::Find("skeleton"));
        // This kill is raised as well, yet the list of new monsters below holds the skeleton
        // alone.
        MonstersController::OnMonsterKilled.Raise(MonstersCollection::Find("sale_magma_cube"));
        UserProgress::OnNewItemSeen.Raise(Assets::Load<ItemSO>(item->path));
        StoryQuestController::OnQuestFinished.Raise(Album().StickersPresets()[1]);
    }
    Restart();

    EXPECT_THAT(NewIds(Blocks), ElementsAre("0", "1", "2", "3", "4", "5"));
    EXPECT_THAT(NewIds(Monsters), ElementsAre("skeleton"));
    EXPECT_THAT(NewIds(Items), ElementsAre(Album().ItemsPresets()[1]->items[2]->name));
    // Block 5 brings a sticker with its own id, and the finished quest brings the other.
    EXPECT_THAT(NewIds(Stickers), ElementsAre("5", quest));
    // The document lists entries that are not open as well: the zombie, never killed here, stands
    // first with status 0.
    EXPECT_TRUE(player.Get("MonstersCollection")
                    ->startsWith(R"({"list":[{"id":"zombie","status":0},{"id":"skeleton","status":1},)"));
    EXPECT_EQ(StatusOf(Stickers, quest), Uncollected);
}

// The kill and the rung are in the progress, while the documents set below know nothing of the
// skeleton. The launch has to open its entry from the progress.
TEST_F(AlbumTest, AnOldSaveCatchesUpAndKeepsItsStatusesById) {
    Progress().OnMonsterKilled("skeleton", 1);
    SetHighestRung(4);
    player.Quit();
    player.Set("MonstersCollection", R"({"list":[{"id":"gone","status":1}]})");
    // The second story comes before the first here, so a status read by position instead of by id
    // would put the gift on the wrong sticker.
    player.Set("StickersCollection", R"({"list":[{"id":"Story_02","status":1},{"id":"Story_01","status":2}]})");
    Play();
    EXPECT_EQ(StatusOf(Monsters, "skeleton"), Uncollected);
    EXPECT_EQ(StatusOf(Monsters, "gone"), Uncollected);

    Press("CollectionButton");
    Press("StickersTab");
    EXPECT_TRUE(player.Sees("Entry_Story_02/Gift"));
    EXPECT_FALSE(player.Sees("Entry_Story_01/Gift"));
}

// Written by a build with a longer ladder and another monster, or damaged: what the game lacks stays in the document
// for the build that has it, and is neither counted, nor opened, nor shown, nor waited for.
TEST_F(AlbumTest, EntriesThatTheGameLacksStayOutOfPlay) {
    SetHighestRung(4);
    player.Quit();
    // The ladder ends at id 89, so 90 is unknown. Status 7 is cut to 2 and -3 to 0; the others are
    // plain collected entries that must stay so.
    player.Set("BlocksCollection", R"({"list":[{"id":"90","status":1},{"id":"0","status":7},{"id":"1","status":-3},)"
                                   R"({"id":"2","status":2},{"id":"3","status":2},{"id":"4","status":2}]})");
    player.Set("MonstersCollection", R"({"list":[{"id":"zombie","status":2},{"id":"gone","status":1}]})");
    player.Set("CollectionProgress",
               R"({"newBlocks":["90","1"],"newMonsters":["gone"],"newItems":["no_such_item"],"newStickers":["200"]})");
    Play();
    EXPECT_EQ(StatusOf(Blocks, "0"), Collected);
    // The status was cut to 0, and rung 4 then opened the entry again as a gift.
    EXPECT_EQ(StatusOf(Blocks, "1"), Uncollected);
    EXPECT_THAT(NewIds(Blocks), ElementsAre("1"));
    EXPECT_THAT(NewIds(Monsters), IsEmpty());
    EXPECT_THAT(NewIds(Items), IsEmpty());
    EXPECT_THAT(NewIds(Stickers), IsEmpty());
    // The unknown entry keeps its place and status in the document, while the 7 beside it has been
    // rewritten as 2.
    EXPECT_TRUE(
        player.Get("BlocksCollection")->startsWith(R"({"list":[{"id":"90","status":1},{"id":"0","status":2},)"));
    for (const QString line : {"The saved Blocks entry 90 is not in the game, and is left out",
                               "The saved Blocks entry 0 status 7 is outside 0 to 2, and 2 stands for it",
                               "The saved Blocks entry 1 status -3 is outside 0 to 2, and 0 stands for it",
                               "The saved Monsters entry gone is not in the game, and is left out",
                               "The saved new Monsters entry gone is not in the game, and is left out",
                               "The saved new Items entry no_such_item is not in the game, and is left out",
                               "The saved new Stickers entry 200 is not in the game, and is left out"})
        EXPECT_TRUE(Logged(line)) << line.toStdString();

    // The gift of "1" is the only one: once it has been seen no dot is left, and once it is taken the album opens where
    // it always does, not on the monster that it lacks.
    Press("CollectionButton");
    EXPECT_TRUE(player.Sees("BlocksPage"));
    player.Wait(kSettlingSeconds);
    EXPECT_FALSE(ButtonHasDot());
    Collect("Entry_1");
    Press("CloseButton");
    Press("CollectionButton");
    EXPECT_TRUE(player.Sees("BlocksPage"));
    // The five are the blocks "0" to "4"; the saved entry 90 adds nothing to either number.
    EXPECT_EQ(player.Text("CollectionProgress"), "5/90");
}

// An unfinished walkthrough needs a block and a monster to collect, so the launch turns the first
// of each back into a gift. The unknown entries stand first in the documents, where a choice by
// position would hit them; "gone" must keep its status 2.
TEST_F(AlbumTest, TheWalkthroughFindsItsGiftsBehindWhatTheGameLacks) {
    Progress().SetCollectionsTutorialPassed(false);
    player.Quit();
    player.Set("BlocksCollection", R"({"list":[{"id":"gone","status":2},{"id":"0","status":2}]})");
    player.Set("MonstersCollection", R"({"list":[{"id":"gone","status":2},{"id":"zombie","status":2}]})");
    Play();
    EXPECT_EQ(StatusOf(Blocks, "0"), Uncollected);
    EXPECT_EQ(StatusOf(Monsters, "zombie"), Uncollected);
    EXPECT_EQ(StatusOf(Monsters, "gone"), Collected);
}

// The payment comes with the touch and the change of status is announced when the fade ends, so
// the test interrupts the fade in several ways and counts both.
TEST_F(AlbumTest, AGiftPaysOnceHoweverItsFadeIsInterrupted) {
    RestartAtRung(4);
    MakeGiftsCountable();
    const int emeralds = Progress().Emeralds();
    QStringList revealed;
    // Notes the name of an entry when its change of status is announced, which tells the end of
    // the fade apart from the touch.
    CollectionItem::OnStatusChanged.Add(
        &Album(), [&](CollectionsType, int, const QString& name, CollectionStatus) { revealed.append(name); });

    Press("CollectionButton");
    player.Tap("Entry_1");
    // The second tap falls within the fade of the first. It must neither pay again nor end the
    // fade early.
    player.Tap("Entry_1");
    EXPECT_TRUE(revealed.isEmpty());
    player.Wait(0.6);
    EXPECT_THAT(revealed, ElementsAre("1"));
    player.Tap("Entry_2");
    // Leaves the page in the middle of the fade of "2"; on the way back the gift must be gone, not
    // waiting to be taken again.
    player.Tap("MonstersTab");
    Press("BlocksTab");
    EXPECT_FALSE(player.Sees("Entry_2/Gift"));
    player.Tap("Entry_3");
    // One emerald each for "1", "2" and "3". The last was tapped just before, so its payment has
    // not waited for the fade.
    EXPECT_EQ(Progress().Emeralds(), emeralds + 3);

    // Ends the game while "3" may still be fading. All three must already be in the save as
    // collected.
    player.Kill();
    Play();
    EXPECT_EQ(Album().Collection(Blocks).Count(Collected), 3);
}

// The kill follows the tap directly, so the status and the coins must both have been saved at the
// touch. Losing one of them would pay twice or not at all.
TEST_F(AlbumTest, ACoinGiftSurvivesACrash) {
    RestartAtRung(4);
    Assets::Load<CollectionRewardsList>("Collections/Rewards")->objects = {{RewardType::Income, 1}};
    Press("CollectionButton");
    player.Tap("Entry_1");
    player.Kill();
    Play();
    EXPECT_EQ(StatusOf(Blocks, "1"), Collected);
    EXPECT_EQ(Progress().Coins(), 1000U);
}

TEST_F(AlbumTest, CellsGiveHintsAndPreviews) {
    RestartAtRung(89);
    MakeGiftsCountable();
    Press("CollectionButton");
    // Takes the gift first, since the preview opens only from a cell whose gift is gone.
    Collect("Entry_0");
    Press("Entry_0");
    EXPECT_EQ(player.Text("EntryName"), "Turf");
    Press("GreatButton");

    Press("ItemsTab");
    // This item has not been found, so its cell answers with a hint, which has gone three seconds
    // later.
    Press("Entry_mossy_rag");
    EXPECT_EQ(player.Text("Hint"), "Monsters may drop it");
    player.Wait(3);
    EXPECT_FALSE(player.Sees("Hint"));

    Press("StickersTab");
    Collect("Entry_89");
    Press("Entry_89");
    // The white space is removed because the check is about the two numbers, not how the card lays
    // them out.
    EXPECT_TRUE(player.Text("CardView").remove(QRegularExpression("\\s")).contains("85/85"));
}

// With 61 blocks open the first are in view and the last is far below. A second in view clears
// "0", while "60" stays new and keeps the dot on the tab.
TEST_F(AlbumTest, ANewEntryKeepsItsDotUntilItIsScrolledIntoView) {
    RestartAtRung(60);
    Press("CollectionButton");
    player.Wait(1);
    EXPECT_FALSE(NewIds(Blocks).contains("0"));
    EXPECT_TRUE(NewIds(Blocks).contains("60"));
    EXPECT_TRUE(player.Object("BlocksTab")->property("alert").toBool());

    Press("MonstersTab");
    Press("BlocksTab");
    // Scrolls until the cell can be touched; the second that follows then counts as seeing it.
    player.Reach(player.Object("Entry_60"));
    player.Wait(1);
    EXPECT_FALSE(NewIds(Blocks).contains("60"));
}

// The items page is filled on the first visit and left before the item is found. Coming back shows
// a page made earlier, and that must not mark the new entry as seen.
TEST_F(AlbumTest, AnEntryFoundBehindAFilledTabStaysNew) {
    RestartAtRung(4);
    ItemSO* item = Album().ItemsPresets().first()->items.first();
    Press("CollectionButton");
    Press("ItemsTab");
    Press("BlocksTab");
    UserProgress::OnNewItemSeen.Raise(item);
    Press("ItemsTab");
    player.Wait(1);
    EXPECT_THAT(NewIds(Items), ElementsAre(item->name));
}

TEST_F(AlbumTest, TheOtherTabsAreFilledOnceWhileTheAlbumIsOpen) {
    RestartAtRung(4);
    Press("CollectionButton");
    // Finds the viewer by its type, whichever tab is in front. The -1 for a missing viewer cannot
    // be confused with an empty page.
    const auto cellsOfItems = [this] {
        const QList<CollectionViewer*> viewers = Scene::FindAll<CollectionViewer>(player.Object("CollectionsPopup"));
        const auto items = std::ranges::find(viewers, Items, &CollectionViewer::Type);
        return items == viewers.end() ? -1 : (*items)->Cells().size();
    };
    player.Wait(1);
    // The items tab has not been touched yet, but already has all its cells. Filling it again on
    // the touch would double the 111.
    EXPECT_EQ(cellsOfItems(), 111);
    Press("ItemsTab");
    EXPECT_EQ(cellsOfItems(), 111);
    EXPECT_EQ(player.Text("CollectionProgress"), "0/111");
}

// Ninety blocks made in one frame would make the opening late, so the cells come where the view opens first.
TEST_F(AlbumTest, ALongTabMakesTheCellsInViewFirstAndTheOthersAFewAFrame) {
    for (const int gift : {0, 60}) {
        SCOPED_TRACE(gift);
        RestartAtRung(89);
        // Collects the blocks before `gift`, which makes it the first one waiting and so the place
        // where the view opens. For 0 the loop does nothing, and the view opens at the top.
        for (int block = 0; block < gift; ++block)
            Album().OnStatusChanged(Blocks, QString::number(block), Collected);
        // A tap without the wait of `Press`, because the frames after it are counted one by one.
        player.Tap("CollectionButton");
        // The frame that makes the album has its sheet only beginning to fade in, and leaves the cells to the next.
        EXPECT_THAT(CellsMadeOn("BlocksPage"), IsEmpty());
        player.Frame();
        QStringList made = CellsMadeOn("BlocksPage");
        EXPECT_LE(made.size(), 9);
        EXPECT_TRUE(made.contains(QString("Entry_%1").arg(gift)));
        // Thirty frames are more than enough: after a first frame of nine, eight a frame would
        // make the other 81 in eleven.
        for (int frame = 0; frame < 30; ++frame) {
            player.Frame();
            // Puts the new list into `made` and the previous one into `before`, so the difference
            // is what this one frame has made.
            const QStringList before = std::exchange(made, CellsMadeOn("BlocksPage"));
            EXPECT_LE(made.size() - before.size(), 8);
        }
        EXPECT_EQ(made.size(), 90);
        // `removeDuplicates` returns how many names it removed, so 0 means that no block got two
        // cells.
        EXPECT_EQ(made.removeDuplicates(), 0);
        EXPECT_TRUE(player.Sees(QString("Entry_%1/Gift").arg(gift)));
        // The gift four places on is in view too, so the page really stands at the gift and does
        // not merely contain it.
        EXPECT_TRUE(player.Sees(QString("Entry_%1/Gift").arg(gift + 4)));
        EXPECT_EQ(CellsMadeOn("ItemsPage").size(), 111);
        Press("CloseButton");
    }
}

// A tab left for another and taken up again shows at once all that it showed before, in the frame of the touch.
TEST_F(AlbumTest, ATabThatComesBackShowsItsCellsAtOnce) {
    RestartAtRung(89);
    Press("CollectionButton");
    player.Wait(1);
    for (const auto& [tab, page] : {std::pair{"BlocksTab", "BlocksPage"},
                                    {"MonstersTab", "MonstersPage"},
                                    {"ItemsTab", "ItemsPage"},
                                    {"StickersTab", "StickersPage"}}) {
        Press(tab);
        const QStringList shown = FacesShownOn(page);
        // Guards the comparison below, which two empty lists would pass.
        EXPECT_GT(shown.size(), 8) << page;
        // Any other tab will do for leaving: the monsters for the blocks, and the blocks for the
        // rest. `tab` is a C string, so the `QString` makes this compare text and not pointers.
        Press(tab == QString("BlocksTab") ? "MonstersTab" : "BlocksTab");
        // A tap alone, since the wait in `Press` would give the cells time to come back late.
        player.Tap(tab);
        EXPECT_EQ(FacesShownOn(page), shown) << page;
    }
}

TEST_F(AlbumTest, ItOpensOnTheFirstGift) {
    RestartAtRung(4);
    // `NewIds` returns a list of its own, so the loop is not disturbed when `OnNewViewed` takes
    // ids off the stored one.
    for (const QString& id : NewIds(Blocks)) {
        Album().OnStatusChanged(Blocks, id, Collected);
        CollectionProgress::Instance()->OnNewViewed(Blocks, id);
    }
    // Leaves gifts among the items but none among the blocks or monsters, so the album has to pass
    // over two tabs. The group has eleven items, hence 11 of 111.
    Album().OpenItems("Brewing Items");
    Press("CollectionButton");
    EXPECT_TRUE(player.Sees("ItemsPage"));
    EXPECT_TRUE(player.Sees("Entry_wisdom_potion/Gift"));
    EXPECT_EQ(player.Text("CollectionProgress"), "11/111");
}

// The block had its gift taken and the zombie was never killed, yet both must be gifts after the
// restart, or the walkthrough would have nothing to show.
TEST_F(AlbumTest, AnUnfinishedWalkthroughFindsItsTwoGiftsAgain) {
    Album().OnStatusChanged(Blocks, "0", Collected);
    Progress().SetCollectionsTutorialPassed(false);
    Restart();
    EXPECT_EQ(StatusOf(Blocks, "0"), Uncollected);
    EXPECT_EQ(StatusOf(Monsters, "zombie"), Uncollected);
}

TEST_F(AlbumTest, TheLastWinningRowIsDrawnAndTheFirstIsTheFallback) {
    // Chances of 0 and 100 or more leave nothing to luck. With 100, 100, 0 the first two rows win
    // and the later one, row 1, is drawn; with no winner at all, row 0 is.
    const std::vector<std::pair<std::array<quint8, 3>, int>> cases{
        {{100, 0, 0}, 0}, {{0, 0, 0}, 0}, {{100, 100, 0}, 1}, {{100, 100, 200}, 2}};
    for (const auto& [chances, expected] : cases) {
        CollectionRewardsList table;
        // The count carries the number of the row, so the result tells which one was drawn.
        for (int row = 0; row < 3; ++row)
            table.objects.append({.count = row, .chance = chances[row]});
        // Drawn many times, because a wrong rule could give the right row now and then.
        for (int draw = 0; draw < 300; ++draw)
            ASSERT_EQ(table.Draw().count, expected);
    }
}

TEST_F(AlbumTest, GiftsPayCoinsAndBlocksAndAreRecordedForTheWalkthrough) {
    const CollectionReward income{RewardType::Income, 3};
    const quint64 coins = Progress().Coins();
    income.Grant();
    // No rate of income has been set yet, and the gift pays 1000 whatever its count of 3.
    EXPECT_EQ(Progress().Coins(), coins + 1000);
    EXPECT_EQ(Progress().CollectionTutorialReward().type, "");

    // From here gifts are recorded for the walkthrough; the one above left the record empty.
    CollectionTutorialInProgress.SetValue(true);
    Progress().SetCoinsPerSecond(250);
    // The count is now multiplied by the rate: 3 times 250.
    EXPECT_EQ(income.Grant(), "750");

    const int free = Grid().EmptySpaceCount();
    // Two blocks more than the field can hold: the free cells are filled first, and the two left
    // over go to the chest.
    CollectionReward{RewardType::Block, free + 2, Assets::Load<ItemSO>("Items/clay")}.Grant();
    EXPECT_EQ(Grid().EmptySpaceCount(), 0);
    EXPECT_EQ(Game().Chest().GetInventoryItemCount("clay"), 2);
    // The gift of blocks has not replaced the record, which still holds the 750 coins. The
    // emeralds below do replace it.
    EXPECT_EQ(Progress().CollectionTutorialReward().type, "Income");
    EXPECT_EQ(Progress().CollectionTutorialReward().count, 750U);
    EXPECT_TRUE(Logged("Collection tutorial: saved 750 coins to restore"));

    CollectionReward{RewardType::Emerald, 4}.Grant();
    EXPECT_EQ(Progress().CollectionTutorialReward().type, "Emerald");
    EXPECT_TRUE(Logged("Collection tutorial: saved 4 emeralds to restore"));
}
