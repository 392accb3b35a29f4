#pragma once

#include <QString>

#include <memory>

class BrickController;

// What an event chest does while it stands on the field: it answers a press with its popup, and the timed ones count
// down and remove themselves, though never from under their open popup.
class EventChest {
public:
    // Hands the block to the chest's controller and starts or resumes its time. None for an ordinary box.
    static std::unique_ptr<EventChest> Create(BrickController& block);
    virtual ~EventChest() = default;

    virtual void Press();
    // The time left as text; empty for a chest without a countdown, or one that has just run out.
    virtual QString Tick() { return {}; }

private:
    virtual void ShowPopup() = 0;
};
