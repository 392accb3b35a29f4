#pragma once

#include "core/progress/UserProgress.h"
#include "support/Analytics.h"
#include "support/PlayingTest.h"

// A player who collects things.
class CollectionsTest : public PlayingTest {
protected:
    static constexpr double kSettlingTime = 0.4;

    static UserProgress& Progress() { return *UserProgress::Current(); }

    // Taps a control, and lets whatever it opens or closes settle.
    void Press(const QString& control) {
        player.Tap(control);
        player.Wait(kSettlingTime);
    }
};
