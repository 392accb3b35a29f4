import QtQuick
import Delvewick.Ui
import Delvewick.Core

// The guide's request for a rating. It takes no touches, and leaves when the store's review flow is over.
Item {
    anchors.fill: parent

    InAppReviewManager { id: review }

    Panel {
        objectName: "RatingMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.16
        width: 960
        height: content.height + 2 * Style.gap + lip
        visible: review.message
        scale: review.message ? 1 : 0.7
        color: Style.panel
        outlineColor: Style.outline
        outline: 8
        radius: Style.radiusLarge
        lip: 18

        Behavior on scale { NumberAnimation { duration: Style.spring; easing.type: Easing.OutBack } }

        MirrorRow {
            id: content

            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.gap

            Picture { sprite: "characters/guide"; size: 260 }
            Stack {
                spacing: Style.gapSmall

                Label { objectName: "MessageText"; width: 600; wrap: true; text: review.messageText }
                MirrorRow {
                    spacing: Style.gapSmall

                    Repeater {
                        model: 5

                        Picture { sprite: "icons/star"; size: 76 }
                    }
                }
            }
        }
    }
}
