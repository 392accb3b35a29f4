/*
 * Acts as a user who does only what the guide shows. Each step tries the guide's gesture first and
 * a window in the way second, does at most one of them through the player, and then lets the game
 * settle. The waiting form repeats that step at short intervals of game time until something was
 * done, patience runs out or the game stops.
 */
#include "drive/FollowFinger.h"

#include "drive/Player.h"
#include "field/GameController.h"
#include "tutorials/toolkit/Spotlight.h"
#include "tutorials/toolkit/Walkthrough.h"

namespace {

constexpr double kSettlingTime = 0.4;
constexpr double kLongestHold = 30;
// How often a player who waits for the guide looks again.
constexpr double kGlance = 0.1;

// The buttons that put a window away, the least committing first.
const QStringList kWaysOut{"AdDoneButton", "NewBlockButton", "OkButton",    "DismissButton",
                           "Backdrop",     "CloseButton",    "RewardButton"};

bool ActOutGesture(Player& player) {
    const Spotlight* spotlight = Spotlight::Instance();
    if (!spotlight || player.Sees("AdCard"))
        return false;
    if (spotlight->OffersNext()) {
        player.Tap("NextButton");
        return true;
    }
    // The guide gives its points in its own view's coordinates, while the player touches in the
    // scene's.
    const QPointF from = spotlight->View()->mapToScene(spotlight->From());
    switch (spotlight->CurrentGesture()) {
    case Gesture::None:
        return false;
    case Gesture::Tap:
    case Gesture::Arrow:
        player.TapAt(from);
        break;
    case Gesture::Hold:
        player.Press(from);
        // Frames run with the finger down until the guide asks for something else. The result is
        // ignored, since the finger must be lifted after a timeout too.
        player.WaitFor([spotlight] { return spotlight->CurrentGesture() != Gesture::Hold; }, kLongestHold);
        player.Release();
        break;
    case Gesture::Drag:
        player.DragBetween(from, spotlight->View()->mapToScene(spotlight->To()));
        break;
    }
    return true;
}

bool DismissWindow(Player& player) {
    // The guide is still speaking.
    if (player.Sees("Spotlight") && !player.Sees("AdCard"))
        return false;
    const QStringList controls = player.Controls();
    // The order of kWaysOut decides, not the order on the screen: with both CloseButton and
    // OkButton there, OkButton is tapped.
    const auto way = std::ranges::find_if(kWaysOut, [&](const QString& name) { return controls.contains(name); });
    if (way == kWaysOut.end())
        return false;
    player.Tap(*way);
    return true;
}

} // namespace

bool FollowFinger(Player& player) {
    if (!ActOutGesture(player) && !DismissWindow(player))
        return false;
    player.Wait(kSettlingTime);
    return true;
}

bool FollowWhenAsked(Player& player, double patience) {
    if (!player.IsRunning())
        throw PlayerError("the game is not running");
    for (double waited = 0; player.IsRunning(); waited += kGlance) {
        if (FollowFinger(player))
            return true;
        // A launch shows its loader, and the walkthroughs begin as the main screen is made.
        const bool mayAsk = IsBeingLed() || !GameController::Instance();
        // Patience is tested after the look, so even a patience of zero gives one try.
        if (waited >= patience || !mayAsk)
            return false;
        player.Wait(kGlance);
    }
    return false;
}

bool IsBeingLed() {
    return Walkthrough::IsAnyRunning();
}
