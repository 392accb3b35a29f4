pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Collections

// Lies over the village: puts the visitor on its `map`, and points to it from the screen's edge.
Item {
    id: overlay

    required property Item map

    component Pointer: Panel {
        id: pointer

        required property string icon

        y: Math.max(200, Math.min(overlay.height - 360, overlay.map.y + visitor.y + (visitor.height - height) / 2))
        width: 130
        height: 130
        radius: height / 2
        color: Style.violet
        outlineColor: Style.outline
        outline: Style.stroke

        Picture { anchors.centerIn: parent; sprite: pointer.icon; size: 90 }
        AlertDot {}
        Pulse { strength: 0.12 }
    }

    anchors.fill: parent

    VillageRewardSkinController { id: controller; visitor: visitor.item }
    SkinVisitor { id: visitor; parent: overlay.map }

    Pointer { objectName: "LeftArrow"; x: Style.gap; visible: controller.leftArrow; icon: "icons/arrow_left" }
    Pointer {
        objectName: "RightArrow"
        x: overlay.width - width - Style.gap
        visible: controller.rightArrow
        icon: "icons/arrow_right"
    }
}
