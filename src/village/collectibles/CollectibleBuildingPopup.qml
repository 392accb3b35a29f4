import QtQuick
import Delvewick.Ui
import Delvewick.Village

// The next stage of a collectible building, or the last once all of them stand.
PopupFrame {
    id: popup

    property alias building: site.building
    readonly property bool finished: site.nextStage === ""

    objectName: "CollectibleBuildingPopup"
    title: stage.titleText

    CollectibleBuildingBehaviour { id: site }
    CollectibleBuildingPopupHelper { id: stage; stage: site.nextStage || site.standingStage }
    CollectibleBuildingController {
        id: controller

        level: site.nextStage
        onBricksProgressChanged: if (isBuilding) scene.land("icons/brick")
        onResourcesProgressChanged: if (isBuilding) scene.land(stage.resourceIcon)
        onBuildSucceeded: builtStage => VillageWindows.ShowBuiltStage(builtStage)
    }

    BuildScene {
        id: scene

        objectName: "BuildScene"
        width: popup.contentWidth
        sprite: stage.image
        progress: popup.finished ? 1 : controller.bricksProgress * (0.85 + 0.15 * controller.resourcesProgress)
        working: controller.isBuilding

        BricksCounter { x: Style.gapSmall; y: x; width: 240; visible: !popup.finished }
        Picture { x: Style.gap; y: x; visible: popup.finished; sprite: "icons/crown" }
    }
    Label { width: popup.contentWidth; wrap: true; text: stage.descriptionText; color: Style.softInk }
    BenefitCard { width: popup.contentWidth; text: stage.bonusText }
    MaterialBar {
        objectName: "ResourcesBar"
        width: popup.contentWidth
        visible: !popup.finished && stage.resourcePanel
        icon: stage.resourceIcon
        value: controller.resourcesProgress
        text: controller.resourcesProgressText
    }
    MaterialBar {
        objectName: "BricksBar"
        width: popup.contentWidth
        visible: !popup.finished
        icon: "icons/brick"
        value: controller.bricksProgress
        text: controller.bricksProgressText
    }
    HoldButton { width: 640; visible: !popup.finished; controller: controller }
}
