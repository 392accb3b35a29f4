#pragma once

#include "engine/SavedDocument.h"

// Whether a damaged-weapon chest has been placed and its lent tools are still to be taken back.
class EventsState : public SavedDocument<EventsState> {
public:
    static constexpr auto kKey = "EventsState";

    void Members(Record& record) { record("damagedNetheriteSeen", damagedNetheriteSeen); }

    bool DamagedNetheriteSeen() const { return damagedNetheriteSeen; }
    void SetDamagedNetheriteSeen(bool seen) {
        damagedNetheriteSeen = seen;
        Save();
    }

private:
    bool damagedNetheriteSeen = false;
};
