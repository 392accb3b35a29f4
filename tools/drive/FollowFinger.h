#pragma once

class Player;

// Does one thing that the screen asks of a player who only follows the guide: the finger's tap, hold or drag, the
// bubble's button, or, with no finger showing, the button of a window that is in the way. Then it lets the screen
// settle. False, with nothing done, when nothing is asked: the camera may be touring, or no walkthrough running.
bool FollowFinger(Player& player);

// The same, but while the guide may yet ask for something, the game goes on until she does, for at most `patience`
// seconds, since her finger comes a moment after her words and the camera may be touring. False if nothing was asked
// meanwhile.
bool FollowWhenAsked(Player& player, double patience);

// Whether a walkthrough is running, though it may be asking for nothing at this moment.
bool IsBeingLed();
