import QtQuick
import Delvewick.Village

BuiltFrame {
    objectName: "CollectibleBuiltWindow"
    name: stage.name
    image: stage.image
    benefit: stage.benefit
    onClosed: stage.BuildEnded()

    BuiltPopupHelper { id: stage }
}
