import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Village

// Over a garden or a farm: the countdown, which a video cuts short, and then the crop to pick.
Item {
    id: harvest

    property alias building: producer.building
    required property bool near

    GoodsProductionBehaviour {
        id: producer

        onCollectSucceeded: {
            Sound.Play("gift_got");
            crates.play();
        }
        onCollectFailed: alert => {
            Sound.Play("deny");
            alerts.ShowNotificationWithName(alert);
        }
    }
    VillageAlerts { id: alerts }

    SinkingButton {
        objectName: "SpeedUpButton"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -46 }
        width: 280
        height: Style.touch
        visible: !producer.hasProduct
        onClicked: producer.SpeedupTimer()

        Plate {
            anchors { fill: parent; topMargin: 26; bottomMargin: 26 }
            color: Style.shade
            outlineColor: Style.outline
            outline: 4
            radius: height / 2
        }
        MirrorRow {
            anchors.centerIn: parent
            spacing: Style.gapSmall

            Picture { size: 64; sprite: "village/crop_" + (producer.growth < 0.34 ? 0 : producer.growth < 0.67 ? 1 : 2) }
            Label { objectName: "Timer"; width: 110; text: producer.timer; size: Style.textSmall; outlined: true }
            Picture { size: 52; sprite: "icons/video" }
        }
    }

    Bubble {
        objectName: "CollectGoodsButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        size: 150
        visible: producer.hasProduct
        icon: "icons/goods"
        text: TextUtils.GetSignedValue("+", producer.harvest)
        sound: ""
        transform: Bob { running: harvest.near && producer.hasProduct }
        onClicked: producer.CollectProduct()
    }

    Burst { id: crates; anchors.centerIn: parent; sprite: "icons/goods"; count: 9; reach: 240 }
}
