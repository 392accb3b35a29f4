/*
 * Blends each frame's unscaled time into a running mean, and turns that mean into a whole number
 * when the countdown from `refresh` runs out.
 */
#include "core/widgets/FPSCounter.h"

#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Run.h"

void FPSCounter::Start() {
    // Seeded with a real frame time, so that the mean does not have to climb from 0.
    smoothedFrame_ = Clock::UnscaledDeltaTime();
    if (!Run::Options().developer)
        Object()->setVisible(false);
}

void FPSCounter::Update() {
    constexpr double kWeightOfNewFrame = 0.2;
    smoothedFrame_ = std::lerp(smoothedFrame_, Clock::UnscaledDeltaTime(), kWeightOfNewFrame);
    timer_ = timer_ > 0 ? timer_ - smoothedFrame_ : refresh;
    if (timer_ <= 0)
        avgFramerate_ = static_cast<int>(1 / smoothedFrame_);
    Publish(text_, Format(display, avgFramerate_));
}
