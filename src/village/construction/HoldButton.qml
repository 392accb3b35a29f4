import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village

// Builds for as long as it is held.
GameButton {
    id: button

    required property ConstructionController controller

    objectName: "BuildButton"
    height: 160
    icon: "icons/hammer"
    text: Loc.Text("Village.HoldToBuild")
    sound: ""
    onPressed: controller.OnBuildStarted()
    onReleased: controller.OnBuildEnded()

    Pulse { running: !button.down; strength: 0.03 }
    VillageAlerts { id: alerts }
    Connections {
        target: button.controller

        function onBuildFailed(alert: string) {
            Sound.Play("deny");
            alerts.ShowNotificationWithName(alert);
        }
    }
}
