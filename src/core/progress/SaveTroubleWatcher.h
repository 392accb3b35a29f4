#pragma once

#include "engine/Behaviour.h"
#include "engine/Preferences.h"

// Tells the player what went wrong with the saved game, one trouble at a time, whichever screen is up.
class SaveTroubleWatcher : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    // Empty while there is nothing to tell.
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)

public:
    // The player has read it.
    Q_INVOKABLE void Dismiss();

protected:
    void Update() override;

private:
    QString message_;
    std::optional<SaveTrouble> shown_;
};
