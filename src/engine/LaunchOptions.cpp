/*
 * Names the command line's options to the parser and reads them back, so Declare must run before
 * the parser processes the arguments and From after.
 */
#include "engine/LaunchOptions.h"

#include "engine/Format.h"
#include "engine/Localization.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QStandardPaths>

#include <stdexcept>

void LaunchOptions::Declare(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"profile", "Keep the saved game in DIR.", "DIR"});
    parser.addOption({"remote-config", "Take the remote configuration from the JSON object in FILE.", "FILE"});
    parser.addOption({"language", "Play in this language.", Localization::Languages().join(u'|')});
}

LaunchOptions LaunchOptions::From(const QCommandLineParser& parser) {
    LaunchOptions options;
    options.profile = parser.isSet("profile") ? parser.value("profile")
                                              : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An option that was not given has an empty value, which means no file.
    options.remoteConfig = parser.value("remote-config");

    const QStringList languages = Localization::Languages();
    // Without the option the system's locale decides, by the part before the underscore: "de_AT"
    // gives "de".
    const QString wanted = parser.isSet("language") ? parser.value("language") : QLocale().name().section(u'_', 0, 0);
    if (languages.contains(wanted)) {
        options.language = wanted;
    } else if (parser.isSet("language")) {
        // Only a language asked for by name is refused. A system language that we lack leaves the
        // default, "en".
        throw std::invalid_argument(
            Format("There is no language \"{0}\"; choose from {1}", wanted, languages.join(", ")).toStdString());
    }
    return options;
}
