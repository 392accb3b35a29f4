import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// A skin in full, in the light, over what it does.
Stack {
    id: portrait

    required property SkinPresenter skin

    Item {
        width: 560
        height: Display.narrow ? 600 : 540

        Rays { anchors.centerIn: parent; size: 620 }
        Picture { anchors.centerIn: parent; width: 400; height: 500; sprite: portrait.skin.image }
    }

    Label { objectName: "Description"; width: portrait.width; text: portrait.skin.description; wrap: true }
}
