import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// One of everything in the control kit.
Rectangle {
    id: page

    function say(english: string, arabic: string): string { return Loc.rightToLeft ? arabic : english; }

    anchors.fill: parent
    color: Style.backdrop
    Component.onCompleted: popup.Show()

    PopupFrame {
        id: popup

        objectName: "KitPopup"
        title: page.say("Control kit", "عُدّة الأزرار")
        tall: true
        stretch: list
        spacing: 18

        MirrorRow {
            spacing: Style.gapSmall

            Tab { icon: "icons/pickaxe"; text: page.say("Blocks", "الكتل"); selected: true }
            Tab { icon: "icons/monster"; text: page.say("Monsters", "الوحوش"); alert: true }
            Tab { icon: "icons/chest" }
            Tab { text: page.say("Story", "الحكاية") }
        }
        MirrorRow {
            Counter { icon: "icons/coin"; text: "123,4k" }
            Counter { icon: "icons/emerald"; text: "250"; plus: true }
            Counter { icon: "icons/brick"; text: "18" }
        }
        Label {
            objectName: "Sentence"
            width: parent.width
            wrap: true
            text: page.say('Bring <sprite="icons/brick"> to the tower <sprite="LevelsAsset" name=lvl3> and earn '
                           + '<sprite=12><color=orange>25</color>, or <link="about:blank">read the rules</link>.',
                           'أحضر <sprite="icons/brick"> إلى البرج <sprite="LevelsAsset" name=lvl3> واكسب '
                           + '<sprite=12><color=orange>25</color> هدية من أهل القرية، '
                           + 'أو <link="about:blank">اقرأ القواعد</link>.')
        }
        MirrorRow {
            spacing: Style.gapSmall

            GameButton { text: page.say("Craft", "اصنع"); alert: true }
            GameButton { color: Style.emerald; price: "120" }
            GameButton { color: Style.sky; video: true; text: page.say("Double", "ضاعف") }
        }
        MirrorRow {
            GameButton { objectName: "Greyed"; text: page.say("Take", "خذ"); interactable: false }
            IconButton { icon: "icons/settings" }
            IconButton { icon: "icons/village"; text: page.say("Village", "القرية"); size: 160; alert: true }
            IconButton { icon: "icons/furnace"; locked: true }
        }
        MirrorRow {
            ItemSlot { sprite: "icons/tnt"; amount: 64; mark: "icons/contract" }
            ItemSlot { sprite: "icons/sword"; highlighted: true }
            ItemSlot { placeholder: "icons/slot_helmet" }
            ItemSlot { sprite: "monsters/slug"; silhouette: true }
            Item {
                width: Style.slot
                height: width

                Rays { anchors.centerIn: parent; size: 260 }
                Picture { anchors.centerIn: parent; sprite: "icons/gift" }
            }
        }
        ProgressBar { width: parent.width; value: 3; maximum: 10; text: "3 / 10" }
        MirrorRow {
            Toggle { objectName: "Toggle"; checked: true; onClicked: checked = !checked }
            Slider { objectName: "Slider"; to: 4; value: 1; onMoved: picked => value = picked }
        }
        MirrorRow {
            DropDown { objectName: "DropDown"; width: 400; options: ["Clay", "Coal", "Copper"] }
            NumberInput { objectName: "Number"; value: 5 }
        }
        ScrollView {
            id: list

            objectName: "List"
            width: parent.width
            spacing: Style.gapSmall

            Repeater {
                model: 8

                Panel {
                    width: list.rowWidth
                    height: 150

                    MirrorRow {
                        anchors { fill: parent; margins: Style.gap; topMargin: 16 }
                        stretch: name

                        Picture { sprite: "icons/hammer"; size: 100 }
                        Label { id: name; align: Label.Start; text: page.say("Mend the bridge", "أصلح الجسر") }
                        GameButton { height: Style.touch; color: Style.emerald; price: "4,5k"; currency: "icons/coin" }
                    }
                }
            }
        }
    }

    ToastLayer {}
}
