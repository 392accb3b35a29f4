import QtQuick
import Delvewick.Ui

// A payout floating up from its block.
Item {
    id: pop

    property real progress: 1

    function show(amount: string) {
        coinsCounter.text = amount;
        flight.restart();
    }

    visible: flight.running
    opacity: Math.min(1, 4 * (1 - progress))
    scale: Math.min(1, 0.5 + 4 * progress)

    Item {
        x: -(coin.width + coinsCounter.width) / 2
        y: -70 * (1 - Math.pow(1 - pop.progress, 3))

        Picture { id: coin; y: -height / 2; sprite: "icons/coin"; size: 48 }
        Label { id: coinsCounter; x: coin.width; y: -height / 2; color: Style.gold; outlined: true }
    }

    NumberAnimation { id: flight; target: pop; property: "progress"; from: 0; to: 1; duration: 900 }
}
