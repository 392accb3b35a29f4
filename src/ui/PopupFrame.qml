import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A popup's sheet with its title and close button. Children are stacked down the sheet, centred, and give it its
// height; a `tall` sheet fills the screen instead and lets the `stretch` child take the room that is left.
Popup {
    id: popup

    property string title
    property color accent: Style.violet
    property bool tall: false
    property real panelWidth: tall ? 1032 : 940
    property real padding: tall ? 36 : Style.margin
    property bool closable: true
    // Off when the popup's own rules decide what the close button does.
    property bool hidesOnClose: true
    // Appears with no spring.
    property bool instant: false
    property alias spacing: body.spacing
    property alias stretch: body.stretch
    readonly property alias panel: sheet
    readonly property alias titlePlate: plate
    readonly property alias closeButton: close
    readonly property real contentWidth: panelWidth - 2 * padding
    default property alias content: body.guests

    readonly property real headroom: title !== "" || closable ? 96 : padding
    readonly property real tallest: height - 200

    signal closeClicked

    data: [
        Rectangle {
            anchors.fill: parent
            visible: popup.overlay
            color: popup.tall ? Style.curtain : Style.dimmer
            opacity: sheet.opacity
        },
        Panel {
            id: sheet

            property real spring: popup.open ? 1 : 0.8
            // How far the sheet would rise over a whole spring: a closed one waits a fifth of it below its place.
            readonly property real rise: 600

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 24
            width: popup.panelWidth
            height: popup.headroom + body.height + popup.padding + lip
            color: Style.panel
            outlineColor: Style.outline
            outline: 8
            radius: Style.radiusLarge
            lip: 18
            scale: Math.max(0.1, Math.min(1, popup.tallest / height))
            // A popup opened over this one takes its place until it closes, dimmer and all; a tall sheet stays behind
            // it as the screen that it belongs to, with only its plate and close button gone.
            opacity: popup.open && (popup.tall || !popup.covered) ? 1 : 0
            // It springs up into place rather than growing into it: without a graphics card, a sheet that only moves is
            // copied pixel for pixel, while one that grows has every picture on it resampled, at several times the cost.
            transform: Translate { y: (1 - sheet.spring) * sheet.rise }

            Behavior on spring {
                enabled: !popup.instant

                NumberAnimation { duration: Style.spring; easing.type: Easing.OutBack }
            }
            Behavior on opacity {
                enabled: !popup.instant

                NumberAnimation { duration: Style.quick }
            }

            Panel {
                id: plate

                anchors.horizontalCenter: parent.horizontalCenter
                y: -56
                width: Math.max(420, heading.width + 2 * Style.margin + Style.gap)
                height: 124
                visible: popup.title !== "" && !popup.covered
                color: popup.accent
                outlineColor: Style.outline
                outline: 7
                radius: 44
                lip: 14
                glossy: true

                Label {
                    id: heading

                    objectName: "Title"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -6
                    maximumWidth: popup.panelWidth - 320
                    text: popup.title
                    size: Style.textTitle
                    outlined: true
                }
            }

            Stack {
                id: body

                x: popup.padding
                y: popup.headroom
                width: popup.contentWidth
                height: popup.tall ? popup.tallest - popup.headroom - popup.padding - sheet.lip : implicitHeight
            }

            IconButton {
                id: close

                objectName: "CloseButton"
                x: Loc.rightToLeft ? -12 : sheet.width - width + 12
                y: -48
                visible: popup.closable && !popup.covered
                round: true
                color: Style.coral
                icon: "icons/close"
                onClicked: {
                    popup.closeClicked();
                    if (popup.hidesOnClose)
                        popup.Hide();
                }
            }
        }
    ]
}
