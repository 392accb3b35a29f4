/*
 * Names a workbench recipe's fields for its record and lists its cells for matching.
 */
#include "items/workbench/RecipeGrid.h"

void RecipeGrid::Members(Record& record) {
    record("topLeft", topLeft);
    record("topMiddle", topMiddle);
    record("topRight", topRight);
    record("middleLeft", middleLeft);
    record("middle", middle);
    record("middleRight", middleRight);
    record("bottomLeft", bottomLeft);
    record("bottomMiddle", bottomMiddle);
    record("bottomRight", bottomRight);
    record("output", output);
    record("outputAmount", outputAmount);
    record("localizationKey", localizationKey);
}

// The order is that of the cells' `index`, so `middle` is position 4; an empty cell stays in the
// list as null and keeps the others in place.
QList<const ItemSO*> RecipeGrid::GetItems() const {
    return {topLeft, topMiddle, topRight, middleLeft, middle, middleRight, bottomLeft, bottomMiddle, bottomRight};
}
