/*
 * Lists the fields of both kinds of sale under the keys by which a Record knows them; a new field
 * has to be added here too to take part.
 */
#include "store/sales/SalePreset.h"

void SalePreset::Members(Record& record) {
    record("Id", Id);
    record("Index", Index);
    record("Duration", Duration);
    record("RUDiscount", RUDiscount);
    record("USDiscount", USDiscount);
    record("Icon", Icon);
    record("SmallIcon", SmallIcon);
    record("InRotation", InRotation);
}

void SuperSalePreset::Members(Record& record) {
    record("Id", Id);
    record("InitialId", InitialId);
    record("Index", Index);
    record("Duration", Duration);
    record("Icon", Icon);
    record("SmallIcon", SmallIcon);
    record("InRotation", InRotation);
}
