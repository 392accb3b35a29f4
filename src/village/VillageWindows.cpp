/*
 * Picks the popup for a village subject, hands it the subject and shows it. Popups that are
 * written in QML get a name through a property, while the others are reached through a component
 * found inside them, which takes a site or a level object. Names are looked up in VillageLayout
 * and paths are loaded through Assets.
 */
#include "village/VillageWindows.h"

#include "core/buildings/BuildingNotices.h"
#include "engine/Popups.h"
#include "village/VillageLayout.h"
#include "village/construction/BuildEndedEventController.h"
#include "village/construction/BuiltPopupHelper.h"
#include "village/market/VillageMarket.h"

namespace {

// The property is set before Show, because a building inside the popup looks up its site by name
// as it is enabled.
void ShowAbout(const QString& popupName, const char* property, const QString& subject) {
    Popup* popup = Popups::Get(popupName);
    popup->setProperty(property, subject);
    popup->Show();
}

} // namespace

// The first match wins, in the order plain building, collectible building, island. A name that
// matches none opens nothing.
void VillageWindows::Open(const QString& name) {
    const VillageLayout& layout = VillageLayout::Get();
    if (layout.Site(name))
        ShowAbout(kBuildingPopup, "building", name);
    else if (layout.Collectible(name))
        ShowAbout(kCollectibleBuildingPopup, "building", name);
    else if (layout.Island(name))
        ShowAbout("IslandOfferPopup", "island", name);
}

// The name must be that of a plain building in the layout, since the site found is dereferenced
// directly.
void VillageWindows::OpenMarket(const QString& building) {
    Popups::Get("MarketPopup")->Find<VillageMarket>()->Show(*VillageLayout::Get().Site(building));
}

void VillageWindows::ShowBuiltLevel(const QString& level) {
    Popups::Get("BuiltWindow")->Find<BuildEndedEventController>()->Enable(Assets::Load<BuildingInfo>(level));
}

void VillageWindows::ShowBuiltStage(const QString& stage) {
    Popups::Get("CollectibleBuiltWindow")->Find<BuiltPopupHelper>()->Init(Assets::Load<CollectibleBuildingInfo>(stage));
}

void VillageWindows::ShowInformation(const CollectibleBuildingInfo& stage, bool instant) {
    Popups::Get("InformationalWindow")->Find<InformationalPopup>()->Show(&stage, instant);
}

void VillageWindows::ShowNeedToAchieve(const CollectibleBuildingInfo& stage) {
    Popups::Get("NeedToAchieveWindow")->Find<NeedToAchievePopup>()->Show(&stage);
}
