/*
 * Runs two guided tours inside the village; OnEnable picks one by the flags that
 * StartVillageTutorial sets. A typical step holds the controls, shows a cue and awaits one event,
 * which runs the next step. Camera moves and pauses are coroutines between such steps. AskToBuild
 * keeps the open popup in buildingPopup_ so that a later step can hide it. Both tours set
 * splineSnapping->blocked while they steer the camera, and Release clears it together with the cue
 * and the holds.
 */
#include "tutorials/village/VillageTutorialController.h"

#include "core/analytics/AttributionEvents.h"
#include "core/progress/UserProgress.h"
#include "core/review/InAppReviewManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "services/Services.h"
#include "services/analytics/AttributionService.h"
#include "tutorials/WalkthroughFlags.h"
#include "tutorials/toolkit/Spotlight.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"
#include "village/VillageWindows.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"
#include "village/camera/SplineSnapping.h"
#include "village/construction/BuildEndedEventController.h"
#include "village/construction/BuiltPopupHelper.h"
#include "village/production/GoodsProductionBehaviour.h"

namespace {

constexpr auto kGarden = "1st Garden";
constexpr auto kWatchTower = "WatchTower";
constexpr float kGardenView = 0.75F;
constexpr int kWatchTowerBricks = 30;
constexpr double kLook = 1;
constexpr double kGrowingTime = 4;

BuildingInfo& GardenBuildInfo() {
    return *VillageLayout::Get().Site(kGarden)->levels.first().buildingInfo;
}

CollectibleBuildingInfo& WatchTowerInfo() {
    return *VillageLayout::Get().Collectible(kWatchTower)->levels.first();
}

} // namespace

void VillageTutorialController::OnEnable() {
    // StartVillageTutorial does not start one walkthrough while the other's flag is set, so the
    // order of these tests rarely matters.
    if (VillageTutorialInProgress.Value())
        IntroStep();
    else if (CltblVillageTutorialInProgress.Value())
        StartRoutine(CltblIntroStep());
}

void VillageTutorialController::IntroStep() {
    splineSnapping->positionOnSpline = splineSnapping->leftSplineEnd;
    EnableButtons(false);
    Show({.text = "Village.TutorialVillageIntro", .next = true});
    // HoldButtons passes over tutorialButton, so it can be pressed although the screen is held.
    Await(Spotlight::Instance()->tutorialButton->onClick, &VillageTutorialController::ShowVillageStep);
}

void VillageTutorialController::ShowVillageStep() {
    splineSnapping->blocked = true;
    HideCue();
    SendStage(32);
    StartRoutine(SplineVillage());
}

Routine VillageTutorialController::SplineVillage() {
    SendStage(33);
    // The intro ran before `blocked` was set, so the tour puts the camera back at its starting
    // point.
    splineSnapping->positionOnSpline = splineSnapping->leftSplineEnd;
    const float shore = splineSnapping->rightSplineEnd;
    // Positions fall towards the right end. The goal lies 0.35 beyond the stop, so the camera is
    // still moving at a fair pace when the glide ends.
    Routine tour = MoveCamera({.goal = shore - 0.3F, .stop = shore + 0.05F, .rate = 0.3F});
    co_await std::move(tour);
    co_await Seconds(kLook);
    SendStage(34);
    co_await CheckGarden();
}

Routine VillageTutorialController::CheckGarden() {
    Routine back = MoveCamera({.goal = kGardenView, .stop = 0.74F, .rate = 3});
    co_await std::move(back);
    co_await Seconds(kLook);
    SendStage(35);
    // A garden that is built already skips the whole building part, and buildingPopup_ is then
    // still null when GardenBuilt tests it.
    if (GardenBuildInfo().IsBuilt())
        GardenBuilt();
    else
        AskForPress(Named("GardenButton"), "Tutorial.BuildGarden", &VillageTutorialController::BuildGarden);
}

void VillageTutorialController::BuildGarden() {
    SendStage(36);
    // AskForPress has freed the garden's button, so the screen is held again before the popup gets
    // its own hold.
    EnableButtons(false);
    AskToBuild(VillageWindows::kBuildingPopup, "Tutorial.OpenGarden");
    Await(GardenBuildInfo().onBuildingProgressEvent, &VillageTutorialController::GardenInProgress);
}

void VillageTutorialController::GardenInProgress() {
    // The cue is set up again with a new text once building has begun; the button keeps its part
    // in it until onBuiltEvent.
    AskToBuild(VillageWindows::kBuildingPopup, "Tutorial.GardenInProgress");
    Await(GardenBuildInfo().onBuiltEvent, &VillageTutorialController::GardenPreBuilt);
}

void VillageTutorialController::GardenPreBuilt() {
    SendStage(37);
    HideCue();
    // The built event comes first and takes the cue away; the tour goes on when the construction
    // reports its end.
    Await(BuildEndedEventController::OnBuildEnded, &VillageTutorialController::GardenBuilt);
}

void VillageTutorialController::GardenBuilt() {
    if (buildingPopup_)
        buildingPopup_->Hide();
    SendStage(38);
    Show({.text = "Tutorial.BuiltGarden"});
    StartRoutine(CollectGoods());
}

Routine VillageTutorialController::CollectGoods() {
    SendStage(39);
    co_await Seconds(kGrowingTime);
    QQuickItem* garden = Scene::Find(screen, kGarden);
    Scene::FindFirst<GoodsProductionBehaviour>(garden)->OnSpeedUpAdsDidFinish();
    // The button is searched for in the garden itself, since the last hold may have been on the
    // building popup and Named() would then know that popup's buttons alone.
    auto* collectGoodsButton = qobject_cast<Button*>(Scene::Find(garden, "CollectGoodsButton"));
    AskForPress(collectGoodsButton, "Tutorial.CollectGoods", &VillageTutorialController::GoodsCollected);
}

void VillageTutorialController::GoodsCollected() {
    SendStage(40);
    Explain("GoodsCounter", "Tutorial.AboutGoods", &VillageTutorialController::ShowBricksInfo);
}

void VillageTutorialController::ShowBricksInfo() {
    SendStage(41);
    Explain("BricksCounter", "Tutorial.AboutBricks", &VillageTutorialController::ShowExit);
}

void VillageTutorialController::ShowExit() {
    SendStage(42);
    // This hold also gathers the screen's names again after the one on the popup; without it
    // Named() could not find the exit button.
    EnableButtons(false);
    AskForPress(Named("VillageExitButton"), "Tutorial.LeaveVillage", &VillageTutorialController::EndTutorial);
    // Set before the exit is pressed, so the tour counts as passed from here on, while the
    // in-progress flag lasts until EndTutorial.
    UserProgress::Current()->SetVillageTutorialPassed(true);
}

void VillageTutorialController::EndTutorial() {
    VillageTutorialInProgress.SetValue(false);
    Log::Info("End village tutorial");
    Release();
    InAppReviewManager::Instance()->ShowReview();
    SendStage(43);
    Services::Attribution().TrackEvent(AttributionEvents::kVillageTutorialEnd);
}

Routine VillageTutorialController::CltblIntroStep() {
    SendStage(48);
    EnableButtons(false);
    // Tops the bricks up to what the tour needs: 12 become 30, while 45 stay 45.
    if (VillageProgress::Instance()->BuildingBlocks() < kWatchTowerBricks)
        VillageProgress::Instance()->SetBuildingBlocks(kWatchTowerBricks);
    splineSnapping->positionOnSpline = kGardenView;
    splineSnapping->blocked = true;
    SendStage(49);
    // The plots free their own buttons as they wake.
    co_await FixedStep();
    // Records the buttons that were freed since the first hold; those still off are not recorded
    // twice.
    EnableButtons(false);

    // The far goal keeps the climb from dying down: from 0.75 it starts at about 0.34 a second,
    // and at the stop it still makes about 0.15.
    Routine climb = MoveCamera({.goal = 3, .stop = 1.98F, .rate = 0.15F});
    co_await std::move(climb);
    co_await Seconds(kLook / 2);
    SendStage(50);
    Routine back = MoveCamera({.goal = 1.15F, .stop = 1.21F, .rate = 1.2F});
    co_await std::move(back);
    co_await Seconds(kLook);
    SendStage(51);
    OpenWatchTower();
}

void VillageTutorialController::OpenWatchTower() {
    const CollectibleBuildingInfo& tower = WatchTowerInfo();
    // The tour ends here without a cue if the tower stands already, or if it needs a resource that
    // the player does not have, since the build step could not be completed.
    if (tower.IsBuilt() || (tower.NeedsResources() && !tower.IsResourceAtHand()))
        return Release();
    Button* door = Named(kWatchTower);
    // Done by hand because the cue below needs its own arrow and windows, which AskForPress does
    // not offer.
    door->SetInteractable(true);
    // An empty plot fills only the middle of its square.
    const Mark plot(door, -door->height() / 2);
    Show({.text = "Village.TutorialWatchtower",
          .gesture = Gesture::Arrow,
          .target = plot,
          .windows = {door},
          .dims = false});
    Await(door->onClick, &VillageTutorialController::BuildWatchTower);
}

void VillageTutorialController::BuildWatchTower() {
    SendStage(53);
    SendStage(52);
    EnableButtons(false);
    AskToBuild(VillageWindows::kCollectibleBuildingPopup, "Village.TutorialMoreBlocks");
    Await(WatchTowerInfo().onBuiltEvent, &VillageTutorialController::WatchTowerBuilt);
}

void VillageTutorialController::WatchTowerBuilt() {
    SendStage(54);
    HideCue();
    Await(BuiltPopupHelper::OnBuildEnded, &VillageTutorialController::EndCltblTutorial);
    UserProgress::Current()->SetCollectibleVillageTutorialPassed(true);
}

void VillageTutorialController::EndCltblTutorial() {
    SendStage(55);
    // It has closed by itself if the next stage waits for a rarer block.
    if (buildingPopup_)
        buildingPopup_->Hide();
    CltblVillageTutorialInProgress.SetValue(false);
    Release();
}

Routine VillageTutorialController::MoveCamera(Glide glide) {
    // A reference, so each step moves the camera directly. It is kept across the waits, and
    // splineSnapping must therefore outlive the glide.
    float& position = splineSnapping->positionOnSpline;
    // Positions grow to the left, so the side of the stop on which the goal lies gives the
    // direction. If the camera is past the stop already, the loop does not run.
    const bool leftwards = glide.goal > glide.stop;
    while (leftwards ? position < glide.stop : position > glide.stop) {
        // Each step covers a share of the distance that is left: 0.02 seconds at rate 3 make 0.06,
        // which takes 0.5 to 0.515 for a goal of 0.75. The clamp keeps a long frame from shooting
        // past the goal.
        const float share = std::clamp(static_cast<float>(Clock::DeltaTime()) * glide.rate, 0.0F, 1.0F);
        position = std::lerp(position, glide.goal, share);
        co_await FixedStep();
    }
}

void VillageTutorialController::AskToBuild(const QString& popupName, const QString& text) {
    // The popup has to be open by now. It is, because a control's own action runs before the step
    // that awaited its press.
    buildingPopup_ = Popups::Visible(popupName);
    // Switches off the whole popup and makes its names known, so that BuildButton can be found and
    // freed alone.
    HoldButtons(buildingPopup_);
    Button* build = Named("BuildButton");
    build->SetInteractable(true);
    const Mark materials =
        Mark(Scene::Find(buildingPopup_, "BricksBar")).With(Scene::Find(buildingPopup_, "ResourcesBar"));
    // The picture, where the bricks are laid, stays in sight.
    const Mark site = Scene::Find(buildingPopup_, "BuildScene");
    Show({.text = text,
          .gesture = Gesture::Hold,
          .target = build,
          .windows = {site, materials.With(build)},
          .dims = false});
}

void VillageTutorialController::Explain(const QString& counter, const QString& text,
                                        void (VillageTutorialController::*step)()) {
    const Mark mark = Scene::Find(screen, counter);
    Show({.text = text, .gesture = Gesture::Arrow, .target = mark, .windows = {mark}, .next = true});
    // The explained counter itself stays held; the tour moves on by the spotlight's own button.
    Await(Spotlight::Instance()->tutorialButton->onClick, step);
}

void VillageTutorialController::Release() {
    Finish();
    splineSnapping->blocked = false;
}
