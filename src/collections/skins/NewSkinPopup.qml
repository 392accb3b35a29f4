import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field
import Delvewick.Collections

// A skin being won. It rises as a shadow, from its chest if it has one, and then steps into the light.
Popup {
    id: popup

    required property NewSkinPreview reveal

    objectName: "NewSkinPopup"

    Connections {
        target: popup.reveal

        function onParticles() {
            particles.play();
        }
    }

    Item {
        anchors.fill: parent
        opacity: popup.open ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Style.quick } }

        Rectangle { anchors.fill: parent; color: popup.reveal.bg ? Style.plum : Style.shade; ImageFader {} }

        Item {
            id: centre

            anchors { centerIn: parent; verticalCenterOffset: -140 }

            Rays { anchors.centerIn: parent; visible: popup.reveal.skinOpenEffect; size: 1400; ImageFader {} }

            ChestShowcase {
                anchors.centerIn: parent
                visible: popup.reveal.chest
                scale: 1.5
                chest: "chests/skin"
                rattling: !open
                open: popup.reveal.chestOpenEffect
            }

            Picture {
                anchors.centerIn: parent
                width: 576
                height: 720
                visible: !popup.reveal.chest
                sprite: popup.reveal.image
                silhouette: !popup.reveal.skin
                silhouetteColor: Style.white
                scale: !visible ? 0.2 : silhouette ? 0.8 : 1

                Behavior on scale { NumberAnimation { duration: 2 * Style.spring; easing.type: Easing.OutBack } }
            }

            Burst { id: particles; sprite: "field/star"; count: 18; reach: 620; duration: 1200 }
        }

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: centre.top; bottomMargin: 420 }
            maximumWidth: 960
            text: Loc.Text("SkinWindow.New")
            size: Style.textHuge
            outlined: true
        }

        Stack {
            anchors { horizontalCenter: parent.horizontalCenter; top: centre.bottom; topMargin: 400 }
            width: 900
            visible: popup.reveal.skin
            onVisibleChanged: if (visible) particles.play()

            Label { objectName: "SkinName"; width: 900; text: popup.reveal.title; size: Style.textHuge; outlined: true }
            Label { width: 900; text: popup.reveal.description; size: Style.textLarge; outlined: true; wrap: true }
            GameButton { objectName: "CloseButton"; text: Loc.Text("Field.Great"); onClicked: popup.reveal.OnClick() }
        }
    }
}
