/*
 * Sets up the process, reads the command line, runs the game in a window and turns the outcome
 * into an exit code. The order matters: the platform is chosen before the application object
 * exists, and PrepareProcess sets the name and version before the parser may have to print them.
 */
#include "app/GameWindow.h"
#include "app/Launch.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing, so it only wakes the main loop through a pipe.
void QuitOnSignals(QGuiApplication& application) {
    // Static, because a plain signal handler can capture nothing; the loop watches ends[0] and the
    // handler writes to ends[1].
    static std::array<int, 2> ends;
    if (pipe(ends.data()) != 0)
        return;
    const auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { QGuiApplication::exit(); });
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { std::ignore = write(ends[1], "q", 1); });
}

// --help and --version must answer where there is no display.
void GoHeadlessToAnswer(int argc, char** argv) {
    const QList<QByteArrayView> questions{"-h", "--help", "--help-all", "-v", "--version"};
    if (std::any_of(argv + 1, argv + argc, [&](const char* argument) { return questions.contains(argument); }))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while the application object is being constructed, so the variable
    // must be set by then.
    GoHeadlessToAnswer(argc, argv);
    QGuiApplication application(argc, argv);
    PrepareProcess();

    QCommandLineParser parser;
    parser.setApplicationDescription("Mine, merge, craft and build a village.");
    LaunchOptions::Declare(parser);
    parser.process(application);

    try {
        LaunchOptions options = LaunchOptions::From(parser);
        options.developer = DELVEWICK_DEVELOPER;
        QuitOnSignals(application);
        GameWindow window(options);
        if (window.Refusal())
            std::fprintf(stderr, "%s\n", window.Refusal()->what());
        window.show();
        const int code = QGuiApplication::exec();
        // A refused profile still runs the loop, so that the player can read the reason, but the
        // process then reports 1.
        return window.Refusal() ? 1 : code;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
