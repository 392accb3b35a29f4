import QtQuick
import Delvewick.Ui
import Delvewick.Village

Counter {
    objectName: "BricksCounter"
    icon: "icons/brick"
    text: bricks.label

    BuildingBlocksCounter { id: bricks }
}
