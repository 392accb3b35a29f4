/*
 * Plays a script of commands against a Player and prints the answers to standard output. main
 * turns the command line into PlayerOptions, opens the script, and hands both the script and a new
 * Player to RunScript. A bad option, an unreadable script, a failed command or a warning is thrown
 * up to main, which reports it on standard error and returns 1, so the first failure ends the run.
 */
#include "app/Launch.h"
#include "drive/Commands.h"
#include "engine/Format.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

PlayerOptions ReadOptions(const QCommandLineParser& parser) {
    PlayerOptions options;
    options.launch = LaunchOptions::From(parser);
    options.launch.developer = parser.isSet("developer");
    options.draw = parser.isSet("draw");
    options.ledger = parser.isSet("ledger");

    // A failed toUInt gives 0, which is also a valid seed, so only this flag tells the two apart.
    bool seedIsNumber = false;
    options.seed = parser.value("seed").toUInt(&seedIsNumber);
    const std::optional<DateTime> now = DateTime::Parse(parser.value("now"));
    const QStringList sides = parser.value("size").split(u'x');
    // "405x880" gives 405 by 880. A missing or non-numeric part becomes 0, which isEmpty() catches
    // below.
    options.size = QSize(sides.value(0).toInt(), sides.value(1).toInt());
    const int framesPerSecond = parser.value("fps").toInt();
    if (!seedIsNumber || !now || options.size.isEmpty() || framesPerSecond < 1)
        throw PlayerError("--seed, --now, --size or --fps is not in the form that --help shows");
    options.frameLength = 1.0 / framesPerSecond;
    options.now = *now;
    return options;
}

void RunScript(Player& player, QFile& script) {
    int number = 0;
    // readLine keeps the newline, so a blank line still counts and runs; only an empty array, as
    // at the end of the input, stops the loop.
    for (QByteArray line; !(line = script.readLine()).isEmpty();) {
        ++number;
        try {
            if (const std::optional<QString> answer = RunCommand(player, QString::fromUtf8(line))) {
                std::puts(qUtf8Printable(*answer));
                // Piped output is buffered, so without the flush a program that waits for an
                // answer before sending its next command would hang.
                std::fflush(stdout);
            }
            // Taken after each command and thrown inside the try, so that a warning is reported
            // with the line that caused it.
            if (const QStringList warnings = player.TakeWarnings(); !warnings.isEmpty())
                throw PlayerError(warnings.first());
        } catch (const std::exception& error) {
            throw PlayerError(Format("line {0} ({1}): {2}", number, line.trimmed(), error.what()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to precede the application object, since Qt reads its platform settings from the
    // environment when that is constructed.
    HeadlessScreen::PrepareEnvironment();
    const QGuiApplication application(argc, argv);
    PrepareProcess();

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Delvewick without a window, one command a line. Without --profile it uses "
                                     "a new one and removes it afterwards.\n" +
                                     DescribeCommands());
    LaunchOptions::Declare(parser);
    parser.addOption({"seed", "Seed of the random source.", "N", "1"});
    parser.addOption({"now", "The wall clock at the start.", "TIME", "2026-01-01T12:00:00Z"});
    parser.addOption({"size", "The screen in pixels.", "WxH", "405x880"});
    parser.addOption({"draw", "Draw every frame, so that stats can time it."});
    parser.addOption(
        {"ledger", "Have stats tell what the worst frame spent its time on. It slows every frame a little."});
    parser.addOption({"fps", "Frames in a second of game time. Fewer make a long run quicker.", "N", "60"});
    parser.addOption({"developer", "Play the developer build."});
    parser.addPositionalArgument("script", "The file of commands; standard input if left out.");
    parser.process(application);

    try {
        // Declared before the player, so it is destroyed after it and the directory outlives its
        // use.
        const QTemporaryDir newProfile;
        PlayerOptions options = ReadOptions(parser);
        if (!parser.isSet("profile"))
            options.launch.profile = newProfile.path();

        QFile script(parser.positionalArguments().value(0));
        if (!(script.fileName().isEmpty() ? script.open(stdin, QIODevice::ReadOnly) : script.open(QIODevice::ReadOnly)))
            throw PlayerError(Format("cannot read {0}", script.fileName()));
        Player player(options);
        RunScript(player, script);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
}
