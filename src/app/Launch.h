#pragma once

#include "engine/Run.h"

// Once per process, after the application object exists: our name and version, the embedded data and the fonts.
void PrepareProcess();

// A launch with an empty stage. Throws ProfileError.
std::unique_ptr<Run> CreateRun(QQuickWindow& window, const LaunchOptions& options);

// Puts the lasting objects and the loader screen on the stage.
void StartGame(Run& run);

struct ProfileError;
// In place of the game, says why it cannot use its profile; its button quits.
void ShowRefusal(Run& run, const ProfileError& error);
