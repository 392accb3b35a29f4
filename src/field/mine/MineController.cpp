/*
 * Runs the TNT mine: GenerateGifts fills the cells with random gifts, At shows what a cell holds,
 * and OpenGift trades a stick of TNT for it. The TNT itself lives in the chest, and tntCount is
 * only a copy, so each method here that changes the chest calls UpdateTNT afterwards. Coins go
 * straight to the player's progress, other gifts into the chest.
 */
#include "field/mine/MineController.h"

#include "core/progress/UserProgress.h"
#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/ChestRoom.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "items/chest/InventoryService.h"
#include "items/model/Item.h"
#include "quests/tasks/QuestController.h"

namespace {

ItemSO* Tnt() {
    return Assets::Load<ItemSO>("Items/TNT");
}

// What the gift puts into the chest, if anything.
const ItemSO* ItemOf(const MineGift& gift) {
    if (gift.Class == MineGiftClass::Explosive)
        return gift.Type == MineGiftType::TNT ? Tnt() : nullptr;
    return gift.Class == MineGiftClass::Income ? nullptr : gift.Item;
}

} // namespace

void MineController::OnCreated() {
    GameController::OnGameReset.Add(this, &MineController::Reset);
    gifts = Assets::Load<MineGiftCollection>("MineGiftCollection")->objects;
    QList<float> chances;
    // The chances keep the order of the gifts, so a position drawn from the distribution is also
    // an index into them.
    for (const MineGift& gift : gifts)
        chances.append(gift.Chance);
    distribution = PercentDistribution(chances);
    UpdateTNT();
}

void MineController::Reset() {
    randomGifts.clear();
    UpdateTNT();
    OnNewGiftsGenerated.Raise(0);
}

void MineController::UpdateTNT() {
    tntCount = InventoryService::Instance()->GetItemCount(Tnt());
    OnTNTChanged.Raise(tntCount);
}

bool MineController::EnsureRoomForTNT(int count) const {
    return EnsureChestRoom(Tnt(), count);
}

void MineController::AddTNT(int count) {
    GameController::Instance()->Chest().AddItemToInventory(Item(Tnt()), count);
    UpdateTNT();
}

void MineController::BlowUpTNT() {
    InventoryService::Instance()->RemoveItemFromInventory(Tnt(), 1);
    InventoryService::Instance()->SaveInventory();
    UpdateTNT();
}

std::optional<MineGift> MineController::GenerateGift() const {
    const int position = distribution.GenerateValue();
    // A negative position is a draw that hit no gift, and leaves the cell empty.
    return position >= 0 ? std::optional(gifts[position]) : std::nullopt;
}

const MineController::Gifts& MineController::GenerateGifts(int count, int sameCount) {
    randomGifts.clear();
    // Draws again whenever a gift has reached its limit. Gifts count as the same when type and
    // amount match; empty draws never do, so they are not limited. The table needs enough variety:
    // without empty draws, 3 distinct gifts at a limit of 2 can fill only 6 cells.
    while (randomGifts.size() < count) {
        const std::optional<MineGift> gift = GenerateGift();
        const auto isSame = [&](const std::optional<MineGift>& other) {
            return gift && other && gift->Type == other->Type && gift->Count == other->Count;
        };
        if (std::ranges::count_if(randomGifts, isSame) < sameCount)
            randomGifts.append(gift);
    }
    OnNewGiftsGenerated.Raise(count);
    return randomGifts;
}

std::optional<MineGift> MineController::At(int index) const {
    // An index outside the list gives no gift.
    std::optional<MineGift> gift = randomGifts.value(index);
    const MergePreset* best = MergeController::Instance()->GetMaxOpenPresset();
    // Filled in on a copy at each call, so the cell follows the highest rung open now, not the one
    // at generation.
    if (gift && gift->Type == MineGiftType::MaxBlock && best) {
        gift->Image = best->Icon;
        gift->Item = best->Item;
    }
    return gift;
}

std::optional<MineGift> MineController::OpenGift(int index) {
    std::optional<MineGift> gift = At(index);
    if (tntCount <= 0 || !gift)
        return std::nullopt;
    // The last stick leaves its slot to the gift.
    const ItemSO* item = ItemOf(*gift);
    // With one stick left and a gift that fits one stack, the check is skipped. With two sticks
    // the TNT slot stays occupied, so room must be found elsewhere.
    const bool needsRoom = item && (tntCount > 1 || gift->Count > item->stackLimit);
    if (needsRoom && !EnsureChestRoom(item, gift->Count))
        return std::nullopt;
    // Granted in the same step as the stick is spent, so that no save can hold the one without the other.
    BlowUpTNT();
    // Has to come after the stick is removed, as the freed slot may be the only room for the gift.
    Grant(*gift);
    UserProgress::Current()->SetMineExplotionTotal(SaturatingAdd(UserProgress::Current()->MineExplotionTotal(), 1));
    QuestController::Instance()->OnMineExplotion();
    return gift;
}

void MineController::Grant(const MineGift& gift) {
    if (gift.Class == MineGiftClass::Income && gift.Type == MineGiftType::Money) {
        UserProgress::Current()->AddCoins(CalculateGoldInMinutes(gift.Count));
    } else if (const ItemSO* item = ItemOf(gift)) {
        GameController::Instance()->Chest().AddItemToInventory(Item(item), gift.Count);
        // The gift may itself be TNT, which changes the count.
        UpdateTNT();
    }
}

// At 50 coins per second, 10 minutes give 50 * 10 * 60 = 30000. Both products saturate, so a huge
// income cannot wrap round to a small reward.
quint64 MineController::CalculateGoldInMinutes(int minutes) {
    return SaturatingMultiply(
        SaturatingMultiply(UserProgress::Current()->CoinsPerSecond(), static_cast<quint64>(minutes)), 60);
}
