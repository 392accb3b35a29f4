#include "items/potions/PotionSO.h"

void PotionSO::Members(Record& record) {
    ItemSO::Members(record);
    record("PotionBonuses", PotionBonuses);
}
