#pragma once

#include "drive/Player.h"

// Of the player's analytics events since it was last asked, those whose line holds this text.
inline QStringList EventsWith(Player& player, const QString& text) {
    return player.Events().filter(text);
}
