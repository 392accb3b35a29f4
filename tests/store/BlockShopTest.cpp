/*
 * Plays the block shop from its button on the main screen: which rungs it sells and at what
 * balance, its gift for a video, and the marks on newly opened rungs. The tests set the highest
 * rung first, since the rows, the gifts and the marks all depend on it, and then press the shop's
 * own buttons. GenerateRewardBlock is also drawn from directly, to see the whole range of gifts.
 */
#include "StoreTest.h"
#include "engine/Scene.h"
#include "field/blocks/BrickController.h"
#include "field/ladder/MergeController.h"
#include "store/blockshop/StorePanel.h"
#include "support/Videos.h"

using testing::SizeIs;

namespace {

using BlockShopTest = StoreTest;

TEST_F(BlockShopTest, SellsUpToTwoRungsBelowTheBestForMoreThanThePrice) {
    Play();
    SetHighestRung(5);
    // With 5 as the best rung, 3 is the highest one sold. Holding exactly its price leaves the
    // button disabled; one coin more enables it, and that coin is left over after the purchase.
    const quint64 price = MergeController::Instance()->GetPresset(3)->Price();
    const qsizetype free = Grid().FreeCoords().size();
    Progress().SetCoins(price);
    Press("StoreButton");
    EXPECT_FALSE(player.Sees("BlockCell_4/BuyButton"));
    EXPECT_FALSE(player.Object("BlockCell_3/BuyButton")->property("interactable").toBool());

    Progress().SetCoins(price + 1);
    Press("BlockCell_3/BuyButton");
    EXPECT_EQ(Progress().Coins(), 1U);
    EXPECT_EQ(Grid().FreeCoords().size(), free - 1);
}

// The shop deals its rows over the first frames of its spring, and keeps them while it is away: opened again, it shows
// them all in the frame of the touch.
TEST_F(BlockShopTest, OpenedAgainItShowsItsRowsAtOnce) {
    Play();
    SetHighestRung(40);
    const auto rowsShown = [this] {
        QStringList names;
        for (const QQuickItem* row : Scene::FindAll<QQuickItem>(player.Object("BlockShopPopup")))
            if (row->objectName().startsWith("BlockCell_") && row->isVisible())
                names.append(row->objectName());
        return names;
    };
    Press("StoreButton");
    const QStringList shown = rowsShown();
    // Without this, two empty lists would pass as equal below.
    EXPECT_GT(shown.size(), 5);
    Press("CloseButton");
    player.Tap("StoreButton");
    EXPECT_EQ(rowsShown(), shown);
}

TEST_F(BlockShopTest, GivesAGiftForAVideoUnlessTheFieldIsFull) {
    Play();
    SetHighestRung(5);
    Press("StoreButton");
    Press("GiftButton");
    WatchVideo(player);
    player.Wait(1);
    EXPECT_THAT(EventsWith(player, "shopGiftBox"), SizeIs(1));

    // With no free cell for the gift, the player must be told so before a video starts, not after
    // watching it.
    FillField(1);
    Press("GiftButton");
    EXPECT_FALSE(player.Sees("AdCard"));
    EXPECT_TRUE(player.Sees("NotificationPopup"));
}

TEST_F(BlockShopTest, GiftsFollowTheBestRung) {
    Play();
    // Maps the best rung to the full set of levels a gift may have. The range jumps between 10 and
    // 11, from 4 to 8 up to 6 to 10.
    const std::map<int, QSet<int>> gifts{{1, {1}}, {5, {2, 3, 4}}, {10, {4, 5, 6, 7, 8}}, {11, {6, 7, 8, 9, 10}}};
    for (const auto& [best, levels] : gifts) {
        SetHighestRung(best);
        QSet<int> drawn;
        // The comparison needs each level to turn up at least once. If five levels are equally
        // likely, 200 draws miss a given one with a chance of 0.8 to the power of 200, which is
        // practically never.
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(StorePanel::GenerateRewardBlock());
        EXPECT_EQ(drawn, levels) << best;
    }
}

TEST_F(BlockShopTest, ANewRungIsMarkedUntilTheShopIsClosed) {
    Play();
    ReachRung(4);
    // Popups left open by reaching the rung would stand in front of the shop button.
    for (Popup* popup : Popups::AllVisible())
        popup->HideAtOnce();
    EXPECT_TRUE(player.Object("StoreButton")->property("alert").toBool());
    Press("StoreButton");
    EXPECT_TRUE(player.Sees("BlockCell_2/Alert"));
    EXPECT_FALSE(player.Sees("BlockCell_1/Alert"));

    // Closing the shop is what clears the marks, on its button as well as on the row.
    Press("BlockShopPopup/CloseButton");
    EXPECT_FALSE(player.Object("StoreButton")->property("alert").toBool());
    Press("StoreButton");
    EXPECT_FALSE(player.Sees("BlockCell_2/Alert"));
}

} // namespace
