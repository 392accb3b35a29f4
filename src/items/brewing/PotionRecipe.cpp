/*
 * Ties a recipe's record keys to its fields; outputAmount and duration are inherited, the others
 * are its own.
 */
#include "items/brewing/PotionRecipe.h"

void PotionRecipe::Members(Record& record) {
    record("id", id);
    record("fuel", fuel);
    record("leftIngredient", leftIngredient);
    record("centerIngredient", centerIngredient);
    record("rightIngredient", rightIngredient);
    record("result", result);
    record("outputAmount", outputAmount);
    record("duration", duration);
}
