#pragma once

#include "engine/Behaviour.h"

#include <optional>

// The village's auto-tap: taps for an idle player, and makes up for the time that the quarry was hidden. It sits on the
// quarry itself, so that the field is showing again by the time it catches up.
class AutoTapController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    // The popups, by name, behind which it rests.
    Q_PROPERTY(QStringList blockerPopups MEMBER blockerPopups)

public:
    void UpdateStatus(bool status);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TapIfIdle(double delay) const;

    QStringList blockerPopups;
    bool isEnabled = false;
    bool isPreviouslyEnabled = false;
    std::optional<double> exitTime;
    RoutineHandle tapping_;
};
