import QtQuick
import Delvewick.Ui
import Delvewick.Field

// Sword damage, taps per block and the level bonus of mined blocks.
Column {
    id: labels

    required property PlayerStats stats

    component Stat: Counter {
        width: 200
        height: 68
    }

    spacing: -8

    Stat { objectName: "DamageStat"; icon: "icons/sword"; text: labels.stats.damageText }
    Stat { objectName: "PickaxeStat"; icon: "icons/pickaxe"; text: labels.stats.pickaxeText }
    Stat { objectName: "BlockStat"; icon: "icons/block_level"; text: labels.stats.blockText }
}
