/*
 * Binds the recipe's fields to the names under which a record holds them.
 */
#include "items/furnace/MeltRecipeGrid.h"

void MeltRecipeGrid::Members(Record& record) {
    record("resource", resource);
    record("fuel", fuel);
    record("output", output);
    record("outputAmount", outputAmount);
    record("fuelAmount", fuelAmount);
    record("duration", duration);
}
