import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The rock that the player mines. In a fight the monster is drawn over its place, and the same button takes the taps.
Button {
    id: button

    required property MiningTaps mining

    objectName: "TapButton"

    Connections {
        target: button.mining

        function onTapped(pointer: point) {
            squash.play(0.14);
            const spark = sparks.GetPooledObject();
            if (!spark)
                return;
            const hit = button.mapFromItem(null, pointer);
            spark.x = hit.x;
            spark.y = hit.y;
            spark.visible = true;
        }

        function onBroken() {
            rubble.play();
            regrow.restart();
        }

        function onRefused() {
            shake.restart();
        }
    }

    Item {
        id: rock

        anchors.centerIn: parent
        width: Math.min(button.width, button.height)
        height: width
        visible: button.mining.rockShown

        Picture {
            anchors.centerIn: parent
            size: rock.width * 1.4
            sprite: "field/glow"
        }

        Picture {
            id: stone

            anchors.fill: parent
            sprite: button.mining.tapSprite
            transform: Squash { id: squash; body: stone }
        }

        Panel {
            x: rock.width * 0.86 - width / 2
            y: rock.height * 0.2 - height / 2
            width: 104
            height: width
            color: Style.amber
            outlineColor: Style.outline
            outline: Style.stroke
            radius: width / 2
            glossy: true

            Label {
                objectName: "TapCounter"
                anchors { centerIn: parent; verticalCenterOffset: -3 }
                text: CounterText.Short(button.mining.tapCounter)
                size: Style.textTitle
                outlined: true
            }
        }

        Picture {
            objectName: "TapHint"
            x: rock.width * 0.5
            y: rock.height * 0.48
            visible: button.mining.idleHint && button.interactable
            sprite: "field/finger"
            size: 150

            Pulse { strength: -0.18; period: 800 }
        }
    }

    Burst {
        id: rubble

        anchors.centerIn: parent
        colors: [Style.stone, Style.gold, Style.stone, Style.emerald]
        count: 14
        reach: 340
        chipSize: 56
    }

    Item {
        ObjectPool { id: sparks; amountToPool: 6; objectToPool: TapSpark {} }
    }

    NumberAnimation {
        id: regrow

        target: stone
        property: "scale"
        from: 0.4
        to: 1
        duration: Style.spring
        easing.type: Easing.OutBack
    }

    Wobble { id: shake; target: stone }
}
