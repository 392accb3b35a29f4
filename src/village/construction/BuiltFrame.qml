import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The cheer for something that has just been built.
PopupFrame {
    id: frame

    property string name
    property string image
    property string benefit

    title: Loc.Text("Village.Built")
    accent: Style.emerald
    closable: false
    onShown: {
        Sound.Play("reward");
        confetti.play();
        rise.start();
    }

    Item {
        width: frame.contentWidth
        height: 640

        Rays { anchors.centerIn: parent; size: 760 }
        Picture {
            anchors.centerIn: parent
            size: 560
            sprite: frame.image

            NumberAnimation on scale {
                id: rise

                running: false
                from: 0.3
                to: 1
                duration: 3 * Style.spring
                easing.type: Easing.OutElastic
                easing.period: 0.5
            }
        }
        Burst {
            id: confetti

            anchors.centerIn: parent
            colors: [Style.gold, Style.coral, Style.sky, Style.emerald, Style.violet]
            count: 28
            reach: 620
            duration: 1300
        }
    }
    Label { objectName: "Name"; maximumWidth: frame.contentWidth; text: frame.name; size: Style.textTitle }
    BenefitCard { width: frame.contentWidth; text: frame.benefit }
    GameButton {
        objectName: "OkButton"
        width: 480
        color: Style.emerald
        text: Loc.Text("Village.Hooray")
        onClicked: frame.Hide()
    }
}
