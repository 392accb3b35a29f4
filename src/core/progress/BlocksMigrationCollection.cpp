/*
 * Binds each pair of old and new block, and the list of pairs, to their field names in the asset.
 */
#include "core/progress/BlocksMigrationCollection.h"

#include "items/model/ItemSO.h"

void BlocksMigrationPreset::Members(Record& record) {
    record("oldBlock", oldBlock);
    record("newBlock", newBlock);
}

void BlocksMigrationCollection::Members(Record& record) {
    record("objects", objects);
}
