import QtQuick
import Delvewick.Ui
import Delvewick.Core

// A reward being taken: its pictures burst from this point while the amount floats up.
Item {
    id: pop

    property string sprite

    function play(amount: string) {
        label.text = amount === "" ? "" : TextUtils.GetSignedValue("+", amount);
        burst.sprite = sprite;
        burst.play();
        rise.restart();
    }

    onVisibleChanged: if (!visible) rise.stop()

    Burst { id: burst; count: 9; reach: 170; chipSize: 30 }

    Label {
        id: label

        x: -width / 2
        visible: rise.running
        size: Style.textTitle
        outlined: true
    }

    ParallelAnimation {
        id: rise

        NumberAnimation {
            target: label
            property: "y"
            from: -20
            to: -100
            duration: 900
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: label
            property: "opacity"
            from: 1
            to: 0
            duration: 900
            easing.type: Easing.InQuint
        }
    }
}
