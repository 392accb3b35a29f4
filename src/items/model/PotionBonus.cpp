/*
 * Passes the fields of a potion effect to a `Record`.
 */
#include "items/model/PotionBonus.h"

void PotionBonus::Members(Record& record) {
    record("value", value);
    record("duration", duration);
    record("type", type);
    record("localizationKey", localizationKey);
}
