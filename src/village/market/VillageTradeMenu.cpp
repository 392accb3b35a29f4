/*
 * Shows one trade and carries out its exchange. Awake loads the trade and settles its item;
 * UpdateView copies what QML shows, on enabling and whenever goods or bricks change.
 * PerformExchange branches by currency: both paths check the price first, and anything that may
 * lack room is given before payment, so that a refusal costs nothing. A completed exchange ends in
 * Succeed, which signals, reports and saves.
 */
#include "village/market/VillageTradeMenu.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/text/TextUtils.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/saving/SaveAll.h"
#include "field/stats/PlayerExperience.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemSO.h"
#include "ui/Toasts.h"
#include "village/VillageBalances.h"
#include "village/VillageGameState.h"
#include "village/VillageProgress.h"
#include "village/VillageState.h"
#include "village/market/VillageTradeInfo.h"

namespace {

// The values go to the toast as its variation, so they must stay in step with the looks that its
// style defines.
enum ToastLook { kGained = 0, kSpent = 1, kNoRoom = 5 };

// The sign follows the look: an amount of 5 gets a plus by default and a minus with kSpent.
void Announce(const Sprite& sprite, int amount, ToastLook look = kGained) {
    Toasts::Instance()->Show({.style = "VillageHorizontalAlert",
                              .text = TextUtils::GetSignedValue(look == kSpent ? "-" : "+", ToText(amount)),
                              .sprite = sprite,
                              .variation = look});
}

void AnnounceNoRoom(const QString& key) {
    Toasts::Instance()->Show({.style = "VillageAlerts", .text = Localization::Translate(key), .variation = kNoRoom});
}

void GiveExperience(const Sprite& sprite, int amount) {
    Announce(sprite, amount);
    GameController::Instance()->Experience().UpdateLevelExpirience(amount);
}

} // namespace

void VillageTradeMenu::Awake() {
    tradeInfo = Assets::Load<VillageTradeInfo>(trade_);
    // Done before the first UpdateView, which takes the sprite and name from the item.
    tradeInfo->SetRandomResource();
    // UpdateView emits changed(), which makes QML read affordable again as the balances move.
    VillageBalances::GoodsAmount.OnChanged.Add(this, &VillageTradeMenu::UpdateView);
    VillageBalances::BricksAmount.OnChanged.Add(this, &VillageTradeMenu::UpdateView);
}

void VillageTradeMenu::UpdateView() {
    cost_ = ToText(tradeInfo->cost);
    // Goods keep the default icon.
    if (tradeInfo->currency != Currency::Goods)
        currencySprite_ = tradeInfo->customCurrencySprite;
    amount_ = tradeInfo->amount;
    experience_ = tradeInfo->experienceForTransaction;
    resourceSprite_ = tradeInfo->ResourceSprite();
    // An item brings its own key. Other rewards use their name without spaces: "Building Blocks"
    // becomes "Village.BuildingBlocks".
    resourceName_ = Localization::Translate(tradeInfo->resource ? tradeInfo->resource->localizationKey
                                                                : "Village." + tradeInfo->RewardName().remove(' '));
    Q_EMIT changed();
}

bool VillageTradeMenu::IsAffordable() const {
    // QML can read this property before Awake has loaded the trade.
    if (!tradeInfo)
        return false;
    const VillageProgress* village = VillageProgress::Instance();
    // A balance equal to the cost is enough: 50 goods pay for a cost of 50.
    return (tradeInfo->currency == Currency::Goods ? village->Goods() : village->BuildingBlocks()) >= tradeInfo->cost;
}

void VillageTradeMenu::PerformExchange() {
    if (tradeInfo->currency == Currency::Goods)
        ExchangeGoods();
    else if (tradeInfo->currency == Currency::BuildingBlocks)
        ExchangeBricks();
}

void VillageTradeMenu::ExchangeGoods() {
    if (!IsAffordable()) {
        Log::Warning("onExchangeFailed: Not enough goods! {0} < {1}", VillageProgress::Instance()->Goods(),
                     tradeInfo->cost);
        Q_EMIT exchangeFailed("Alert (Need Goods)");
        return;
    }
    // Tried before payment because the field or the chest may be full. On false no goods have been
    // taken, and the toast has already told the player why.
    if (!GiveForGoods())
        return;
    GiveBonusExperience();
    VillageGameState::Instance()->SubstractGoods(tradeInfo->cost);

    // Taken before the new draw below, which can replace the item; the report must name what was
    // given now.
    const QString reward = tradeInfo->RewardName();
    // Forgets the sold item, as SetRandomResource would otherwise pick the same index again. A
    // trade without a list keeps its resource.
    VillageState::Instance()->SetMarketTradeIngredient(VillageState::kNotDrawn);
    tradeInfo->SetRandomResource();
    UpdateView();
    Succeed(reward);
}

// Bricks come before emeralds, and both before an item. False means that there was no room and the
// exchange must stop.
bool VillageTradeMenu::GiveForGoods() {
    if (tradeInfo->bricksAsResource) {
        Announce(tradeInfo->customResourceSprite, tradeInfo->amount);
        VillageGameState::Instance()->AddBricks(tradeInfo->amount);
        return true;
    }
    if (tradeInfo->emeraldsAsResource) {
        GiveEmeralds();
        return true;
    }
    const ItemSO* item = tradeInfo->resource;
    // With no item to hand over, true lets the exchange go on to the bonus experience and the
    // payment.
    if (!item)
        return true;

    Log::Info("Perform exchange: {0} goods for {1} {2}", tradeInfo->cost, tradeInfo->amount, item->name);
    // Two items are told apart by name because they do not go into the inventory: this one is
    // spawned on the field, and "BlocksChest" opens a popup. Renaming either item would send it to
    // GiveItem instead.
    if (item->name == "LuckyChest") {
        if (!GameController::Instance()->Spawner().SpawnLuckyChest()) {
            AnnounceNoRoom("Notifications.NotEnoughSpaceField");
            Log::Warning("onExchangeFailed: NotEnoughSpaceField to spawn lucky chest!");
            return false;
        }
    } else if (item->name == "BlocksChest") {
        Popups::Show(buildingBlockChestName);
    } else if (!GiveItem()) {
        AnnounceNoRoom("Notifications.NotEnoughSpaceChest");
        return false;
    }
    Announce(item->itemSprite, tradeInfo->amount);
    return true;
}

void VillageTradeMenu::ExchangeBricks() {
    if (!IsAffordable()) {
        Log::Warning("onExchangeFailed: Not enough bricks! {0} < {1}", VillageProgress::Instance()->BuildingBlocks(),
                     tradeInfo->cost);
        Q_EMIT exchangeFailed("Alert (Need Bricks)");
        return;
    }
    // The emerald and experience flags take precedence over a resource that is set as well.
    const bool givesItem = tradeInfo->resource && !tradeInfo->emeraldsAsResource && !tradeInfo->expAsResource;
    if (givesItem || tradeInfo->expAsResource)
        Log::Info("Perform exchange: {0} bricks for {1} {2}", tradeInfo->cost, amount_, tradeInfo->RewardName());
    // Comes before the bricks are taken, so a full chest ends the exchange without a payment.
    if (givesItem && !GiveItem()) {
        Q_EMIT exchangeFailed("Alert (ChestFull)");
        return;
    }
    // The subtraction can still refuse after the check above. Emeralds and experience are given
    // further down, once it has succeeded.
    if (!VillageGameState::Instance()->SubstractBricks(tradeInfo->cost)) {
        Log::Warning("onExchangeFailed: Failed to SubstractBricks!");
        Q_EMIT exchangeFailed("Alert (Need Bricks)");
        return;
    }
    Announce(tradeInfo->customCurrencySprite, tradeInfo->cost, kSpent);

    if (tradeInfo->emeraldsAsResource)
        GiveEmeralds();
    else if (tradeInfo->expAsResource)
        GiveExperience(tradeInfo->customResourceSprite, tradeInfo->amount);
    else if (givesItem)
        Announce(tradeInfo->resource->itemSprite, tradeInfo->amount);
    GiveBonusExperience();
    Succeed(tradeInfo->RewardName());
}

bool VillageTradeMenu::GiveItem() {
    InventoryService* chest = InventoryService::Instance();
    // Asks for room for the whole amount, so that an item is not handed over in part.
    if (!chest->HasRoomFor(tradeInfo->resource, tradeInfo->amount)) {
        Log::Warning("onExchangeFailed: NotEnoughSpaceChest to add new item!");
        return false;
    }
    chest->AddItemToInventory(Item(tradeInfo->resource), tradeInfo->amount);
    UserProgress::Current()->OnItemSeen(tradeInfo->resource, true);
    chest->SaveInventory();
    return true;
}

void VillageTradeMenu::GiveEmeralds() {
    VillageProgress* village = VillageProgress::Instance();
    village->AddEmeralds(tradeInfo->amount);
    // Sent after the emeralds are added, so the balance reported already includes them.
    AnalyticsInitializer::SendEvent(
        AnalyticsEventKeys::EmeraldsBalanceUpdate,
        {{"source", "exchange"}, {"amount", tradeInfo->amount}, {"balance", village->Emeralds()}});
}

void VillageTradeMenu::GiveBonusExperience() {
    // Zero means that the trade has no bonus, and no toast appears.
    if (tradeInfo->experienceForTransaction > 0)
        GiveExperience("icons/experience", tradeInfo->experienceForTransaction);
}

void VillageTradeMenu::Succeed(const QString& reward) {
    Q_EMIT exchangeSucceeded();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::VillageItemsExchanged, {{"reward", reward}});
    // Comes last, when reward, payment and any new draw are in place, so that they are saved
    // together.
    SaveAll();
}
