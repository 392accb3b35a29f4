pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// Where the toasts of one style appear: each springs in, stays a while and fades. `look` draws one of them and reads
// its `text`, `sprite` and `variation` from its parent.
Stack {
    id: lane

    required property string style
    required property Component look
    property int capacity: 1
    property int stay: 2200
    // Big news waits, unseen, until the popups have closed, rather than cross a popup's own words.
    property bool waitsForPopups: false
    readonly property bool held: Toasts.paused || (waitsForPopups && Toasts.overPopup)

    objectName: style
    visible: !(waitsForPopups && Toasts.overPopup)
    spacing: Style.gap

    ListModel { id: toasts }

    Connections {
        function onShown(style: string, text: string, sprite: string, variation: int) {
            if (style !== lane.style)
                return;
            if (toasts.count >= lane.capacity)
                toasts.remove(0);
            toasts.append({ text, sprite, variation });
        }
        function onCleared() { toasts.clear(); }

        target: Toasts
    }

    Repeater {
        model: toasts

        Loader {
            id: toast

            required property int index
            required property string text
            required property string sprite
            required property int variation

            sourceComponent: lane.look

            SequentialAnimation {
                running: true
                paused: running && lane.held
                onFinished: toasts.remove(toast.index)

                NumberAnimation {
                    target: toast
                    property: "scale"
                    from: 0.3
                    to: 1
                    duration: Style.spring
                    easing.type: Easing.OutBack
                }
                PauseAnimation { duration: lane.stay }
                NumberAnimation { target: toast; property: "opacity"; to: 0; duration: Style.spring }
            }
        }
    }
}
