import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village

// Builds or buys one level of a plain building.
Stack {
    id: panel

    // A path.
    required property string level
    required property string description
    required property string benefit

    BuildingController {
        id: controller

        level: panel.level
        onBuildSucceeded: builtLevel => VillageWindows.ShowBuiltLevel(builtLevel)
    }
    BuildingInfoEventsListener {
        level: panel.level
        enabled: level !== ""
        onProgressChanged: progress => { if (progress > 0) scene.land("icons/brick"); }
    }
    BuildingIconSetter { id: built; level: panel.level; enabled: level !== "" }
    BuildingIconSetter { id: draft; level: panel.level; enabled: level !== ""; iconState: BuildingIconSetter.HalfBuilt }

    BuildScene {
        id: scene

        objectName: "BuildScene"
        width: panel.width
        sprite: built.image
        draft: controller.progress > 0 ? draft.image : ""
        progress: controller.requiresEmeralds ? 1 : controller.progress
        working: controller.isBuilding

        BricksCounter { x: Style.gapSmall; y: x; width: 240; visible: !controller.requiresEmeralds }
        EmeraldsPurse { x: Style.gapSmall; y: x; width: 240; visible: controller.requiresEmeralds }
    }
    Label { width: panel.width; wrap: true; text: panel.description; color: Style.softInk }
    BenefitCard { width: panel.width; text: panel.benefit }
    MaterialBar {
        objectName: "BricksBar"
        width: panel.width
        visible: !controller.requiresEmeralds
        icon: "icons/brick"
        value: controller.progress
        text: controller.progressText
    }
    HoldButton {
        width: 640
        controller: controller
        color: controller.requiresEmeralds ? Style.emerald : Style.amber
        text: Loc.Text(controller.requiresEmeralds ? "Village.Build" : "Village.HoldToBuild")
        price: controller.requiresEmeralds ? controller.progressText : ""
    }
}
