#include "drive/Sight.h"
#include "drive/bot/Chores.h"
#include "drive/bot/Facts.h"
#include "engine/Popup.h"
#include "village/VillageLayout.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"
#include "village/market/VillageTradeInfo.h"

using namespace Facts;

namespace {

constexpr int kMostSwipes = 20;
constexpr int kMostTrades = 10;
// Where a swipe starts, as a share of the screen's height: the middle first, then above and below it.
constexpr std::array kSwipeHeights{0.5, 0.35, 0.65, 0.2, 0.8};

// Swipes the map until the object is well inside the screen. A swipe that leaves the map where it was started on
// something that kept the finger, so the next one starts at another height.
QQuickItem* WalkTo(Hands& hands, const QString& name) {
    if (!Game().IsInVillage())
        hands.Press("VillageButtonImage");
    hands.PutAwayAll();
    QQuickItem* village = hands.GetPlayer().Object("Village");
    QQuickItem* place = hands.GetPlayer().Object("VillageMap/" + name);
    const QRectF screen = village->mapRectToScene(village->boundingRect());
    for (int swipes = 0, height = 0; swipes < kMostSwipes; ++swipes) {
        const double away = screen.center().x() - Sight::Centre(place).x();
        if (std::abs(away) < screen.width() * (swipes < kMostSwipes / 2 ? 0.35 : 0.5))
            return place;
        const QPointF half(std::clamp(away / screen.width(), -0.8, 0.8) * screen.width() / 2, 0);
        const QPointF start(screen.center().x(), screen.top() + screen.height() * kSwipeHeights.at(height));
        hands.Swipe(start - half, start + half);
        hands.PutAwayAll();
        if (Sight::Centre(place).x() == screen.center().x() - away)
            height = (height + 1) % static_cast<int>(kSwipeHeights.size());
    }
    throw PlayerError(name + " is beyond the end of the map");
}

// Below the middle, since a crop's bubble hangs over the top of its plot.
void Enter(Hands& hands, const QString& name) {
    const QQuickItem* place = WalkTo(hands, name);
    hands.TapAt(place->mapToScene({place->width() / 2, place->height() * 0.7}));
    hands.Wait(0.5);
}

void Raise(Hands& hands, const QString& window, const BuildingLevel& level) {
    QQuickItem* button = Sight::Find(hands.Window(window), "BuildButton");
    if (!button)
        throw PlayerError(level.name + " has no button to build it");
    hands.HoldUntil(button, [&] { return level.IsBuilt(); });
    hands.Wait(1);
}

bool CanAfford(const BuildingInfo& level) {
    return level.requiresEmeralds ? level.buildingCost <= Progress().Emeralds()
                                  : level.MissingBricks() <= Progress().BuildingBlocks();
}

bool IsOpen(const CollectibleBuildingInfo& stage) {
    return Progress().CollectibleVillageTutorialPassed() && stage.UnlockingItem()->level <= BestRung() &&
           (!stage.NeedsResources() || stage.IsResourceAtHand());
}

// The free buildings that have a level to come, cheapest first.
QList<const BuildingSite*> Unfinished() {
    QList<const BuildingSite*> sites;
    for (const BuildingSite& site : VillageLayout::Get().buildings) {
        if (site.island.isEmpty() && site.Next())
            sites.append(&site);
    }
    std::ranges::stable_sort(sites, {},
                             [](const BuildingSite* site) { return site->Next()->buildingInfo->buildingCost; });
    return sites;
}

// Goods become emeralds while a building still waits for them, and otherwise bricks. Bricks that the village no
// longer needs buy the best block.
bool IsWanted(const VillageTradeInfo& trade) {
    int emeraldsDue = 0;
    for (const BuildingSite* site : Unfinished())
        emeraldsDue += site->Next()->buildingInfo->requiresEmeralds ? site->Next()->buildingInfo->buildingCost : 0;
    if (trade.currency == Currency::Goods) {
        const bool useful = Progress().Emeralds() < emeraldsDue ? trade.emeraldsAsResource : trade.bricksAsResource;
        return useful && trade.cost <= Progress().Goods();
    }
    return trade.latestBlock && Unfinished().isEmpty() && trade.cost * 2 <= Progress().BuildingBlocks();
}

void Trade(Hands& hands, const BuildingSite& site) {
    // A building's best bargain is its last.
    const QList<VillageTradeInfo*>& trades = site.Standing()->trades;
    const auto trade = std::find_if(trades.rbegin(), trades.rend(), [](const auto* offer) { return IsWanted(*offer); });
    if (trade == trades.rend())
        return;
    Enter(hands, site.name + "/StallButton");
    for (int made = 0; made < kMostTrades && IsWanted(**trade); ++made)
        hands.Press("MarketPopup", (*trade)->name + "/CurrencyAmountInfo");
}

} // namespace

// Landmarks raise every mined block, so bricks are saved for one that is open.
bool Chores::Build(Hands& hands, const Plan& /*plan*/) {
    if (!Progress().VillageTutorialPassed())
        return false;
    for (const CollectibleSite& site : VillageLayout::Get().collectibleBuildings) {
        const CollectibleBuildingInfo* stage = site.Next();
        if (!stage || !IsOpen(*stage))
            continue;
        if (stage->MissingBricks() > Progress().BuildingBlocks())
            return false;
        Enter(hands, site.name);
        Raise(hands, "CollectibleBuildingPopup", *stage);
        return true;
    }
    for (const BuildingSite* site : Unfinished()) {
        const BuildingInfo& level = *site->Next()->buildingInfo;
        if (!CanAfford(level))
            continue;
        Enter(hands, site->name);
        hands.TryPress("BuildingPopup", "UpgradeButton");
        if (level.requiresEmeralds) {
            hands.Press("BuildingPopup", "BuildButton");
        } else {
            Raise(hands, "BuildingPopup", level);
        }
        return true;
    }
    return false;
}

bool Chores::HarvestAndTrade(Hands& hands, const Plan& /*plan*/) {
    if (!Progress().VillageTutorialPassed())
        return false;
    hands.Press("VillageButtonImage");
    for (const BuildingSite& site : VillageLayout::Get().buildings) {
        const QString crop = site.name + "/CollectGoodsButton";
        if (site.Standing() && site.Standing()->productionAmount > 0 && hands.GetPlayer().Sees(crop))
            Enter(hands, crop);
    }
    for (const BuildingSite& site : VillageLayout::Get().buildings) {
        if (site.Standing())
            Trade(hands, site);
    }
    return true;
}
