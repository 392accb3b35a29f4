#pragma once

#include "engine/DateTime.h"

// All of the game's time. Nothing else reads the system's clock, so a test can run an hour in a moment.
class Clock {
public:
    static constexpr double kFixedStep = 0.02;

    // Game time, in seconds. It stops while the time scale is 0 and in the background.
    static double Time();
    static double DeltaTime();
    static double TimeScale();
    static void SetTimeScale(double scale);

    // Time that ignores the scale: the frame's length, and the seconds since launch including any spent away.
    static double UnscaledDeltaTime();
    static double RealTime();

    static qint64 Frame();

    // The wall clock.
    static DateTime UtcNow();
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    // For the host of the game: begins a frame, and accounts for time that passed without frames.
    static void BeginFrame(double seconds);
    static void PassRealTime(double seconds);

    // Replaces the system's wall clock and zone by ones that move only with frames. It outlives a launch.
    static void SetVirtual(DateTime utcNow, int utcOffsetSeconds = 0);
};
