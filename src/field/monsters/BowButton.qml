import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The bow with its arrows, and the arrow that flies from it.
Item {
    id: place

    required property ShotButtonController bow

    IconButton {
        objectName: "ShotButton"
        size: place.width
        visible: place.bow.shown
        scale: place.bow.shown && !place.bow.leaving ? 1 : 0
        round: true
        color: Style.sky
        icon: "icons/bow"
        sound: ""
        text: CounterText.Short(place.bow.arrows)
        interactable: place.bow.loaded
        onClicked: place.bow.Shot(0)

        Behavior on scale { NumberAnimation { duration: Style.spring; easing.type: Easing.OutCubic } }
    }

    Picture {
        id: arrow

        property point way
        property real flown: 0

        x: (place.width - width) / 2 + way.x * flown
        y: (place.height - height) / 2 + way.y * flown
        rotation: Math.atan2(way.y, way.x) * 180 / Math.PI
        visible: flight.running
        size: 170
        sprite: "field/arrow_shot"
    }

    SequentialAnimation {
        id: flight

        NumberAnimation { target: arrow; property: "flown"; from: 0; to: 0.85; duration: 300; easing.type: Easing.InBack }
        PauseAnimation { duration: 350 }
    }

    Connections {
        target: place.bow

        function onFired(spot: point) {
            const end = place.mapFromItem(null, spot);
            arrow.way = Qt.point(end.x - place.width / 2, end.y - place.height / 2);
            flight.restart();
        }
    }
}
