#pragma once

#include "tutorials/toolkit/Walkthrough.h"

class Popup;
class SplineSnapping;

// The two walkthroughs inside the village: a tour with the building of the garden and its first harvest, and later a
// tour of the trail with the building of the watchtower. It belongs to the village's view, and is enabled at each
// visit.
class VillageTutorialController : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("village/camera/SplineSnapping.h")
    Q_PROPERTY(SplineSnapping* splineSnapping MEMBER splineSnapping)

protected:
    void OnEnable() override;

private:
    // The camera eases towards `goal`, and stops on the way, at `stop`.
    struct Glide {
        float goal;
        float stop;
        float rate;
    };

    void IntroStep();
    void ShowVillageStep();
    Routine SplineVillage();
    Routine CheckGarden();
    void BuildGarden();
    void GardenInProgress();
    void GardenPreBuilt();
    void GardenBuilt();
    Routine CollectGoods();
    void GoodsCollected();
    void ShowBricksInfo();
    void ShowExit();
    void EndTutorial();

    Routine CltblIntroStep();
    void OpenWatchTower();
    void BuildWatchTower();
    void WatchTowerBuilt();
    void EndCltblTutorial();

    Routine MoveCamera(Glide glide);
    void AskToBuild(const QString& popupName, const QString& text);
    void Explain(const QString& counter, const QString& text, void (VillageTutorialController::*step)());
    void Release();

    SplineSnapping* splineSnapping = nullptr;
    QPointer<Popup> buildingPopup_;
};
