import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// Coins per second; it glows while the income boost runs.
Counter {
    objectName: "CoinsPerSecond"
    height: 76
    icon: income.boosted ? "icons/flame" : "icons/income"
    text: Loc.Text("Field.PerSecond", [income.text])
    textColor: income.boosted ? Style.amber : Style.white

    CoinsPerSecondCounter { id: income }
    Pulse { running: income.boosted; strength: 0.04 }
}
