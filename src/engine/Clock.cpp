/*
 * Advances game time, real time and the wall clock from the frame lengths that the host passes in.
 * BeginFrame hands the full length to PassRealTime, then caps and scales it for the game. The wall
 * clock is the system's until SetVirtual is called; after that it moves only through PassRealTime.
 */
#include "engine/Clock.h"

#include "engine/RunLocal.h"

#include <QDateTime>

namespace {

// A hitch costs the game at most this much, so that timers do not leap.
constexpr double kLongestFrame = 1.0 / 3;

struct Times {
    double game = 0;
    double delta = 0;
    double unscaledDelta = 0;
    double real = 0;
    double scale = 1;
    qint64 frame = 0;
};
RunLocal<Times> times;

struct VirtualClock {
    DateTime utcNow;
    int utcOffset = 0;
};
std::optional<VirtualClock> virtualClock;

int UtcOffsetAt(DateTime utc) {
    return virtualClock ? virtualClock->utcOffset
                        : QDateTime::fromMSecsSinceEpoch(utc.UnixMilliseconds()).offsetFromUtc();
}

} // namespace

double Clock::Time() {
    return times->game;
}

double Clock::DeltaTime() {
    return times->delta;
}

double Clock::TimeScale() {
    return times->scale;
}

void Clock::SetTimeScale(double scale) {
    times->scale = scale;
}

double Clock::UnscaledDeltaTime() {
    return times->unscaledDelta;
}

double Clock::RealTime() {
    return times->real;
}

qint64 Clock::Frame() {
    return times->frame;
}

DateTime Clock::UtcNow() {
    return virtualClock ? virtualClock->utcNow : DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

DateTime Clock::ToLocal(DateTime utc) {
    // The result carries no mark of being local, so converting it again would shift it twice.
    return utc.AddSeconds(UtcOffsetAt(utc));
}

DateTime Clock::ToUtc(DateTime local) {
    // The offset depends on the UTC moment, which is not known yet. The inner lookup treats the
    // local time as UTC for a first guess, and the outer one uses that guess, which matters near a
    // clock change.
    return local.AddSeconds(-UtcOffsetAt(local.AddSeconds(-UtcOffsetAt(local))));
}

void Clock::BeginFrame(double seconds) {
    PassRealTime(seconds);
    // With a scale of 0.5, a 2 s frame adds 2 s of real time but only 1/6 s of game time.
    times->unscaledDelta = std::min(seconds, kLongestFrame);
    times->delta = times->unscaledDelta * times->scale;
    times->game += times->delta;
    ++times->frame;
}

void Clock::PassRealTime(double seconds) {
    times->real += seconds;
    if (virtualClock)
        virtualClock->utcNow = virtualClock->utcNow.AddSeconds(seconds);
}

void Clock::SetVirtual(DateTime utcNow, int utcOffsetSeconds) {
    virtualClock = VirtualClock{utcNow, utcOffsetSeconds};
}
