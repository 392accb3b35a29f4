import QtQuick
import Delvewick.Ui
import Delvewick.Field

Counter {
    objectName: "EmeraldsPurse"
    icon: "icons/emerald"
    text: emeralds.text

    EmeraldsCounter { id: emeralds }
}
