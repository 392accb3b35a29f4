#pragma once

#include <QString>

class QCommandLineParser;

// How the game was asked to start.
struct LaunchOptions {
    static void Declare(QCommandLineParser& parser);
    // Throws std::invalid_argument, with a message for the user, on a value that we cannot use.
    static LaunchOptions From(const QCommandLineParser& parser);

    QString profile;
    // A JSON file that stands for the remote configuration; empty for none.
    QString remoteConfig;
    QString language = "en";
    bool developer = false;
    // No window and no sound device.
    bool headless = false;
};
