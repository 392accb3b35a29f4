import QtQuick
import Delvewick.Village

BuiltFrame {
    objectName: "BuiltWindow"
    name: level.name
    image: level.image
    benefit: level.benefit
    onClosed: level.BuildEnded()

    BuildEndedEventController { id: level }
}
