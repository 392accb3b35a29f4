#pragma once

#include "drive/Player.h"

// Carries out one line of a script and returns its answer, if it has one. Throws PlayerError.
std::optional<QString> RunCommand(Player& player, const QString& line);

// The list of commands, for --help.
QString DescribeCommands();
