/*
 * Passes the fields of an enchantment to a `Record`, under their own names.
 */
#include "items/model/Enchantment.h"

void Enchantment::Members(Record& record) {
    record("Id", Id);
    record("Type", Type);
    record("Bonus", Bonus);
    record("LocalizationKey", LocalizationKey);
    record("LocalizationTitleKey", LocalizationTitleKey);
}
