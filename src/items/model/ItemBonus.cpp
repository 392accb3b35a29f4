/*
 * Passes the three fields of a bonus to a `Record`.
 */
#include "items/model/ItemBonus.h"

#include "engine/Record.h"

void ItemBonus::Members(Record& record) {
    record("value", value);
    record("type", type);
    record("localizationKey", localizationKey);
}
