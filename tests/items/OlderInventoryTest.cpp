/*
 * Drives the older item classes through small QML scenes that each test builds with Make. The two
 * chest tests call MakeChest before they ask for InventoryManager::Instance(), since the scene is
 * what creates the manager. The other tests build a menu, a row of blocks or a table, let frames
 * or seconds pass, and look at what the scene then holds.
 */
#include "ItemsTest.h"
#include "items/older/CraftingMenuSimple.h"
#include "items/older/Hotbar.h"
#include "items/older/InventoryManager.h"
#include "items/older/WorldObjects.h"

class OlderInventoryTest : public ItemsTest {
protected:
    // Three slots and a hotbar, with a place to withdraw to below them.
    QQuickItem* MakeChest() {
        return Make(R"(
            import Delvewick.Items
            Item {
                id: root
                width: 1080; height: 600
                InventoryManager { inventoryMain: root; slotsParent: grid }
                Grid {
                    id: grid
                    columns: 3
                    Hotbar {}
                    Repeater {
                        model: 3
                        Button {
                            objectName: "Old" + index
                            width: 200; height: 200
                            onPressed: slot.OnPointerDown()
                            onReleased: slot.OnPointerUp()
                            OlderInventorySlot { id: slot }
                        }
                    }
                }
                Item { objectName: "WithdrawPanel"; y: 300; width: 200; height: 200 }
            })");
    }
};

TEST_F(OlderInventoryTest, TheOlderChestStacksSwapsAndWithdraws) {
    QQuickItem* root = MakeChest();
    InventoryManager& chest = *InventoryManager::Instance();
    // One Item serves for adding and for checking, because CheckItem does not count a second Item
    // made from the same Kind.
    const Item log(Kind("oak_log"));
    EXPECT_EQ(chest.AddItemToInventory(log, 70).left, 0);
    chest.AddItemToInventory(Item(Kind("plank")), 1);
    player.Frame();
    // The 70 logs lie as 64 and 6 with the plank in the last slot, so this drag swaps the 6 logs
    // with the plank. The next drag keeps all 70, and the withdrawal takes a single log, leaving
    // 69.
    player.Drag("Old1", "Old2");
    EXPECT_EQ(chest.slots[2]->currentItemAmount, 6);
    player.Drag("Old2", "Old0");
    EXPECT_TRUE(chest.CheckItem(log, 70));
    player.Drag("Old2", "WithdrawPanel");
    EXPECT_FALSE(chest.CheckItem(log, 70));
    EXPECT_TRUE(chest.CheckItem(log, 69));

    auto* hotbar = Scene::FindFirst<Hotbar>(root);
    // A positive turn steps back and a negative one steps on, wrapping at the ends: the second
    // turn goes from 2, the last slot, to 0.
    hotbar->OnWheel(1);
    EXPECT_EQ(hotbar->selected, 2);
    hotbar->OnWheel(-1);
    EXPECT_EQ(hotbar->selected, 0);
}

TEST_F(OlderInventoryTest, TwoStacksAlikeAreTwoStacks) {
    MakeChest();
    InventoryManager& chest = *InventoryManager::Instance();
    const Item sold(Kind("plank"));
    chest.slots[0]->SetItemInSlot(Item(Kind("plank")), 5);
    chest.slots[2]->SetItemInSlot(sold, 3);
    // The chest holds 5 + 3 planks, yet 4 are not found: only the 3 that belong to this very Item
    // count. The sale below likewise takes one from the selected slot, 3 to 2, and leaves the
    // other stack at 5.
    EXPECT_FALSE(chest.CheckItem(sold, 4));
    chest.slots[2]->SetSelected(true);
    chest.SellItem();
    EXPECT_EQ(chest.slots[0]->currentItemAmount, 5);
    EXPECT_EQ(chest.slots[2]->currentItemAmount, 2);
}

TEST_F(OlderInventoryTest, TheSimpleMenuOffersAResultOnlyWhenTheChestHasEverything) {
    QQuickItem* root = Make(R"(
        import Delvewick.Items
        Item {
            id: root
            CraftingMenuSimple {
                ingredientsParent: root
                resultSlot: result
                ingredientTemplate: Item { IngredientSlotSimple {} }
            }
            Item { OlderInventorySlot { id: result } }
        })");
    RecipeSimple recipe;
    recipe.ingredients = {{Kind("plank"), 2}};
    recipe.result = Kind("stick");
    Scene::FindFirst<CraftingMenuSimple>(root)->ShowRecipe(root, &recipe);
    // The recipe needs two planks, so one plank offers 0 sticks and two offer 1, which is planks -
    // 1. The recipe is shown once, before the loop, so the menu has to notice the chest's change
    // by itself within a frame.
    for (const int planks : {1, 2}) {
        Put(0, "plank", planks);
        player.Frame();
        EXPECT_EQ(Scene::FindFirst<OlderInventorySlot>(root)->currentItemAmount, planks - 1);
    }
    Scene::Destroy(root);
}

TEST_F(OlderInventoryTest, MiningBreaksOnlyTheNearestBlockAhead) {
    QQuickItem* root = Make(R"(
        import Delvewick.Items
        Item {
            Item { WorldBody { tag: "MainCamera" } PlayerMining {} ToolSwing { power: 2 } }
            Item { Destructable { position: Qt.vector3d(0, 0, 13) } }
            Item { Destructable { position: Qt.vector3d(0, 0, 4); itemDrop: "Items/stone"; dropAmount: 3 } }
        })");
    // The far block comes first in the scene, so mining that took the first block found, and not
    // the nearest, would break it. The damage of 1 leaves it standing.
    Destructable* distant = Scene::FindFirst<Destructable>(root);
    distant->Damage(1);
    player.Press({1, 1});
    // The press is held through both waits: at 0.4 seconds both blocks stand, and by 1.4 the near
    // one has broken into its dropAmount of 3 pickups.
    player.Wait(0.4);
    EXPECT_EQ(Scene::FindAll<Destructable>(root).size(), 2);
    player.Wait(1);
    EXPECT_THAT(Scene::FindAll<Destructable>(root), testing::ElementsAre(distant));
    EXPECT_EQ(Scene::FindAll<ItemPickupable>(root).size(), 3);
}

TEST_F(OlderInventoryTest, TheTableOffersItsMenuToANearPlayerWithTheChestOpen) {
    QQuickItem* root = Make(R"(
        import Delvewick.Items
        Item {
            Item { WorldBody { tag: "Player"; position: Qt.vector3d(0, 0, 3) } }
            Item { CraftingTable { craftingMenuCanvas: menu } }
            Item { id: menu; objectName: "TableMenu"; Tooltip { id: tip; tooltipHolder: menu } }
            Component.onCompleted: tip.SetTooltip("Table", Qt.point(30, 40))
        })");
    player.Frame();
    EXPECT_FALSE(player.Sees("TableMenu"));
    Open("InventoryPopup");
    EXPECT_EQ(player.Object("TableMenu")->position(), QPointF(30, 40));
    WorldBody* walker = WorldBody::Tagged("Player");
    // The table stands at the origin, so the player goes from 3 away to 5.1 away. The chest is
    // still open, which leaves distance as the only reason for the menu to go.
    walker->position.setZ(-5.1F);
    player.Frame();
    EXPECT_FALSE(player.Sees("TableMenu"));
    // The table is no bigger for reaching that far.
    EXPECT_EQ(walker->Raycast(1), nullptr);
    Scene::Destroy(root);
}
