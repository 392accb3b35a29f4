/*
 * Shrinks the opacity by a share of itself each frame, until it is no more than 0.0001.
 */
#include "core/widgets/ImageFader.h"

#include "engine/Clock.h"

Routine ImageFader::FadeOut() {
    constexpr double kGone = 0.0001;
    while (Object()->opacity() > kGone) {
        // At rate 7, a frame of 0.2 seconds would take off 1.4 times the opacity; the clamp makes
        // that 1, so the result is 0 and not negative.
        Object()->setOpacity(Object()->opacity() * (1 - std::clamp(FadeRate * Clock::DeltaTime(), 0.0, 1.0)));
        co_await NextFrame();
    }
}
