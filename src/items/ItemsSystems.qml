import QtQuick
import Delvewick.Items

// The chest, the character and the workshops. Their popups are kept, and their controllers run while those are closed.
Item {
    readonly property alias furnace: furnaceSystem.furnace
    readonly property alias brewingStand: brewingSystem.stand
    readonly property alias character: characterSystem

    ChestPanel { id: chestPanel; chest: inventory }
    InventoryService { id: inventory; panel: chestPanel; slotsParent: chestPanel.slotsParent }

    CharacterSystem { id: characterSystem; chest: inventory }
    WorkbenchSystem {}
    FurnaceSystem { id: furnaceSystem; chest: inventory }
    BrewingSystem { id: brewingSystem; chest: inventory }
    EnchantingSystem {}
    DescriptionSystem { chest: inventory }
    NewItemSystem {}
    RecipeHintSystem {}
    TempBonusController {}
    ArtefactDamageController {}
}
