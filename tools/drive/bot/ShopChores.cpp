/*
 * Spends coins in the block shop and takes its gift and the income boost. Blocks the plan asks for
 * come first: while one of them is within the range on sale, buying for the climb is held back to
 * save coins. Purchases go through Buy, which checks the field to see that a block arrived.
 */
#include "drive/Sight.h"
#include "drive/bot/Chores.h"
#include "drive/bot/Facts.h"
#include "engine/Format.h"
#include "engine/Popup.h"
#include "field/blocks/BrickController.h"

using namespace Facts;

namespace {

constexpr auto kShop = "BlockShopPopup";
// How many rungs below the best on sale are worth comparing.
constexpr int kRungsCompared = 5;
// Before this the blocks come fast enough without a video.
constexpr int kFirstRungForVideos = 10;

quint64 PriceOf(int rung) {
    return MergeController::Instance()->GetPresset(rung)->Price();
}

// The price must be below the coins, not equal to them. The lower bound matters early on, when the
// best on sale can be zero or less.
bool CanBuy(int rung) {
    return rung >= 1 && rung <= BestOnSale() && Grid().HasEmptySpace() && PriceOf(rung) < Progress().Coins();
}

// Two blocks make one of the next rung, so a rung is worth twice the one below.
int BestValue() {
    // Price divided by 2 to the power of the rung. Rung 5 at 320 costs 10 and rung 4 at 144 costs
    // 9, so rung 4 is the better buy.
    const auto cost = [](int rung) { return std::ldexp(static_cast<double>(PriceOf(rung)), -rung); };
    int best = BestOnSale();
    for (int rung = std::max(1, best - kRungsCompared); rung < BestOnSale(); ++rung)
        best = cost(rung) < cost(best) ? rung : best;
    return best;
}

void Buy(Hands& hands, int rung) {
    const QString button = Format("BlockCell_{0}/BuyButton", rung);
    if (!Sight::Find(hands.Window(kShop), button))
        hands.ScrollTo(kShop, (rung - 1.0) / (MergeController::Instance()->MaxPossibleBlock() - 3));
    const auto onField = [rung] { return std::ranges::count(Grid().Blocks(), rung, &BrickController::Level); };
    const auto before = onField();
    hands.Press(kShop, button);
    if (onField() == before)
        throw PlayerError(Format("the shop did not sell rung {0}", rung));
}

} // namespace

// They go into the chest at once, or they would be merged.
bool Chores::BuyWantedBlocks(Hands& hands, const Plan& plan) {
    const auto wanted = std::ranges::find_if(
        plan.Blocks(), [](const ItemSO* block) { return CanBuy(block->level) && Chest().HasRoomFor(block, 1); });
    if (wanted == plan.Blocks().end())
        return false;
    hands.Press("StoreButton");
    // Checked before each purchase, as coins and empty cells run down.
    for (qsizetype left = plan.Blocks().count(*wanted); left > 0 && CanBuy((*wanted)->level); --left)
        Buy(hands, (*wanted)->level);
    // A fresh plan each time round, because the old one does not know what has just been stashed.
    do {
        hands.PutAwayAll();
    } while (OpenBox(hands) || StashWantedBlock(hands, Plan()));
    return true;
}

bool Chores::BuyBestBlocks(Hands& hands, const Plan& plan) {
    const bool savingUp =
        std::ranges::any_of(plan.Blocks(), [](const ItemSO* block) { return block->level <= BestOnSale(); });
    if (savingUp || !CanBuy(BestValue()))
        return false;
    hands.Press("StoreButton");
    while (CanBuy(BestValue()))
        Buy(hands, BestValue());
    return true;
}

bool Chores::TakeShopGift(Hands& hands, const Plan& /*plan*/) {
    if (BestRung() < kFirstRungForVideos || !Grid().HasEmptySpace())
        return false;
    hands.Press("StoreButton");
    hands.Press(kShop, "GiftButton");
    return true;
}

bool Chores::StartBoost(Hands& hands, const Plan& /*plan*/) {
    if (BestRung() < kFirstRungForVideos)
        return false;
    hands.Press("BoostButton");
    // False if the boost cannot be started, though its window has been opened by then.
    return hands.TryPress("BoostPopup", "IncomeBoost/StartButton");
}
