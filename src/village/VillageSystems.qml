import QtQuick
import Delvewick.Village

// The village's rules, which run whether or not it is on the screen.
Item {
    property alias village: updater.village

    objectName: "VillageSystems"

    VillageGameState {}
    VillageProgress {}
    VillageBonusController {}
    VillageStateUpdater { id: updater }
}
