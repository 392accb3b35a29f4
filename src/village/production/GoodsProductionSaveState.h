#pragma once

#include "engine/Record.h"

// One producer's timer as a record of its own.
struct GoodsProductionSaveState {
    void Members(Record& record) {
        record("uniqueName", uniqueName);
        record("productionTime", productionTime);
    }

    QString uniqueName;
    DateTime productionTime;
};
