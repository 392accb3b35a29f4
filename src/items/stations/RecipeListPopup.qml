pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// A station's recipes. Picking one lays its ghosts into the station's slots.
PopupFrame {
    id: popup

    required property Station station

    title: Loc.Text("Recipes.Title")
    accent: Style.sky
    tall: true
    stretch: list

    RecipesController {}

    ScrollList {
        id: list

        width: parent.width
        model: popup.visible ? popup.station.recipeList : null

        delegate: RecipeHelperItem {
            width: list.rowWidth
            onClicked: {
                popup.station.UseRecipe(row.name);
                popup.Hide();
            }
        }
    }
}
