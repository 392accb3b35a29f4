/*
 * Checks two popups that describe a building stage, and the choice an island makes between three
 * popups when it is clicked. The components are made from QML text and called directly. The popup
 * test compares the text on screen with the loaded stage, while the island test gathers the names
 * sent through popupRequested and compares the whole sequence at the end.
 */
#include "core/buildings/BuildingNotices.h"
#include "core/buildings/PopupOpenBehaviour.h"
#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "items/model/ItemSO.h"
#include "support/GameTest.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"

namespace {

using BuildingNoticesTest = GameTest;

TEST_F(BuildingNoticesTest, TheyNameTheBonusAndTheBlockToReach) {
    auto* informational = Scene::Component<InformationalPopup>(Make("import Delvewick.Core\nInformationalWindow {}"));
    auto* needToAchieve = Scene::Component<NeedToAchievePopup>(Make("import Delvewick.Core\nNeedToAchieveWindow {}"));
    const auto* stage = Assets::Load<CollectibleBuildingInfo>("Buildings/Collectible/Hellfurnace Lvl 3");

    informational->Show(stage, true);
    player.Frame();
    EXPECT_TRUE(player.Text("InformationalPopup").contains(Localization::Translate(stage->locDescription)));
    player.Tap("OkButton");

    needToAchieve->Show(stage);
    // The first popup gets half a second to leave after its button was tapped, because the next
    // line expects it gone.
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("InformationalPopup"));
    EXPECT_TRUE(player.Text("NeedToAchievePopup").contains(stage->neededResource->Title()));
}

TEST_F(BuildingNoticesTest, AnIslandOpensItsOfferThenItsBridgeThenItsBuilding) {
    auto* island = Scene::Component<PopupOpenBehaviour>(Make(R"(import Delvewick.Core
        Item { PopupOpenBehaviour {
            islandId: "gc_island"; bridgeInfo: "Buildings/TRE Bridge Level 1"
            islandPopupName: "offer"; bridgePopupName: "bridge"; popupName: "building"
        } })"));
    QStringList opened;
    QObject::connect(island, &PopupOpenBehaviour::popupRequested, [&](const QString& name) { opened << name; });

    island->OnClick();
    FeaturesState::Instance()->SetPremiumIslandsOn(true);
    island->OnClick();
    UserProgress::Current()->OnItemPurchased("gc_island", false);
    island->OnClick();
    // The state is set on the loaded asset itself, so the test relies on the island seeing the
    // same object through Assets::Load.
    Assets::Load<BuildingInfo>(island->bridgeInfo)->buildingState.isBuilt = true;
    island->OnClick();
    // Five clicks must give three names. This last one adds nothing, since popupName now equals
    // bridgePopupName and the bridge is built.
    island->popupName = "bridge";
    island->OnClick();
    EXPECT_EQ(opened.join(u' '), "offer bridge building");
}

} // namespace
