/*
 * Builds the reel's prizes from the remote configuration, spins it, and keeps a saved mark for as
 * long as a prize is owed. Open sets the mark and shows the popup, whose Start runs the reel; when
 * the reel stops, the prize is granted and the mark deleted. OpenUnpaid looks for the mark and
 * opens the reel again if it is there. By the time the player presses the take button the prize
 * has been paid, so that press only closes the popup and records the item as seen.
 */
#include "field/chests/RewardedChestRoulette.h"

#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigValues.h"
#include "core/remote/RemoteTables.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/roulette/RouletteController.h"
#include "core/settings/PlaySfx.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "engine/Preferences.h"
#include "engine/SavedDocument.h"
#include "field/ChestBridge.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/chests/CurrencyPrize.h"
#include "field/ladder/MergeController.h"
#include "items/model/Item.h"
#include "items/model/ItemsUtils.h"

namespace {

constexpr auto kIngotId = "ActualIngot";
constexpr auto kPopupName = "RewardedChestRoulettePopup";
// Set from the video that opens a chest, which leaves the field, until its reel stops and pays.
constexpr auto kUnpaidKey = "UnpaidRewardedChest";
// Whatever it holds, the chest is due. Removed once the chest is paid.
const bool kDeclared =
    SavedDocuments::DeclareValue<int>(kUnpaidKey) && (Preferences::DeclareRemovable(kUnpaidKey), true);

struct IngotTier {
    int fromLevel;
    const char* item;
};

// Ordered from the highest level down, because the first tier reached is taken: level 50 fails 66,
// passes 44 and gives a Diamond. The last tier must start at 0, so that the search finds one for
// any level that is not negative.
constexpr IngotTier kIngots[] = {{66, "Netherite Ingot"}, {44, "Diamond"}, {21, "Gold Ingot"}, {0, "Iron Ingot"}};

void ChooseIngot(RoulettePrizePreset& prize) {
    // Raises a negative level to 0, without which the search could run past the last tier.
    const int level = std::max(0, MergeController::Instance()->MaxOpenLevel());
    const IngotTier* tier = std::ranges::find_if(kIngots, [&](const IngotTier& t) { return level >= t.fromLevel; });
    ItemSO* ingot = ItemsUtils::Instance()->GetItemByName(tier->item);
    // The prize then keeps the item that its preset came with.
    if (!ingot)
        return Log::Info("ActualIngot not found");
    prize.ItemSo = ingot;
    // The blurred picture came with the preset's former item, so it is dropped along with it.
    prize.BlurredImage.clear();
}

// Prizes that we have no picture and item for are left out, and so are those that would give nothing or take away.
QList<RoulettePrizePreset> Dress(const QList<RwChestPrize>& wanted) {
    const auto& known = Assets::Load<RoulettePrizesCollection>("Roulettes/RewardedChest")->objects;
    QList<RoulettePrizePreset> prizes;
    for (const RwChestPrize& entry : wanted) {
        const auto preset = std::ranges::find(known, entry.id, &RoulettePrizePreset::Id);
        if (preset == known.end() || entry.count <= 0)
            continue;
        // A copy, so the count, weight and ingot set below leave the loaded collection as it was.
        // The reference is good only until the next prize is appended, which may move the list's
        // storage.
        RoulettePrizePreset& prize = prizes.emplace_back(*preset);
        prize.Count = entry.count;
        prize.Weight = entry.weight;
        if (prize.Id == kIngotId)
            ChooseIngot(prize);
    }
    return prizes;
}

void Grant(const RoulettePrizePreset& prize) {
    if (!PayCurrencyPrize(prize))
        GameController::Instance()->Chest().AddItemToInventory(Item(prize.ItemSo), prize.Count);
}

} // namespace

QList<RoulettePrizePreset> RewardedChestRoulette::ActualPrizes() {
    QList<RoulettePrizePreset> prizes = Dress(SkyconfInitializer::Instance()->GetRwChestPrizes());
    // Tested after dressing, so a configuration whose entries are all unknown or have no positive
    // count also falls back to the defaults.
    if (!prizes.isEmpty())
        return prizes;
    return Dress(RemoteTables::RewardedChestPrizes(RemoteConfigValues::RW_CHEST_PRIZES_DEFAULTS));
}

void RewardedChestRoulette::Open() {
    // Saved before the popup is shown, so a run that ends in between still owes the reel.
    // OpenUnpaid tests only that the key exists, not its value.
    Preferences::Current().SetInt(kUnpaidKey, 1);
    Popups::Show(kPopupName);
}

void RewardedChestRoulette::OpenUnpaid() {
    if (Preferences::Current().HasKey(kUnpaidKey))
        Open();
}

void RewardedChestRoulette::Start() {
    RoulettePrizesCollection actualPrizes;
    actualPrizes.objects = ActualPrizes();
    rouletteController->Init(&actualPrizes);
    // The prize is known as soon as the reel starts, but it is granted in the callback, which
    // reads _prize.
    _prize = rouletteController->Run([this] { OnPrizeReady(); });
}

void RewardedChestRoulette::OnPrizeReady() {
    Publish(prizeName_, _prize.ItemSo->Title());
    Publish(stopped_, true);
    Grant(_prize);
    // Deleted only after the grant. A run that ends before this line leaves the mark, and the next
    // launch spins again instead of losing the prize.
    Preferences::Current().DeleteKey(kUnpaidKey);
}

void RewardedChestRoulette::OnPrizeTake() {
    GameController::Instance()->Sounds().menuClickSfx->Play();
    Scene::FindAbove<Popup>(Object())->Hide();
    if (!UserProgress::Current()->IsItemSeen(_prize.ItemSo->name))
        UserProgress::Current()->OnItemSeen(_prize.ItemSo, true);
}
