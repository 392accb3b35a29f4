/*
 * Turns one line of text into calls on the player and hands back the answer as text, if there is
 * one. A single table holds a usage string, a purpose and a function for each command, and the
 * usage string serves both as help and as the grammar by which arguments are split. A line is
 * matched to an entry by its first word; its arguments are then cut off, checked against the usage
 * and passed to the function. Wrong words and bad numbers leave as PlayerError. The listers join
 * their JSON from strings and need a running game.
 */
#include "drive/Commands.h"

#include "drive/FollowFinger.h"
#include "drive/Monkey.h"
#include "drive/bot/Bot.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Record.h"
#include "engine/SavedDocument.h"

#include <QJsonDocument>

namespace {

// In seconds: longer than any tour of the camera.
constexpr double kPatience = 60;

using Answer = std::optional<QString>;
using Words = const QStringList&;

// The functions index their words without checking the length, because RunCommand passes exactly
// one word for each argument in the usage, and none of them is empty. Whoever changes a usage must
// change the indices with it.
struct Command {
    // Its name and arguments; a last argument VALUE takes the rest of the line.
    QString usage;
    QString purpose;
    std::function<Answer(Player&, Words)> run;
};

// Wraps an action that returns nothing so that it gives an empty optional. That differs from an
// answer that is an empty string, which "get" gives for a key that is not stored.
template <class Action> Command Silent(const QString& usage, const QString& purpose, Action action) {
    return {usage, purpose, [action](Player& player, Words words) {
                action(player, words);
                return Answer();
            }};
}

double Number(const QString& word) {
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        throw PlayerError(Format("{0} is not a number", word));
    return number;
}

QString Quoted(const QString& text) {
    return Json::Write(text);
}

// The listers read the documents and the game's data, which a launch holds.
QMap<QString, SavedDocuments::Listed> ListedDocuments(Player& player) {
    if (!player.IsRunning())
        throw PlayerError("the game is not running, and only a running game lists its saved documents");
    return SavedDocuments::All();
}

// {"KEY": {"PATH": [LEAST, MOST], ...}, ...}, with the numbers as they are written, since some pass a double's
// precision.
Answer SavedNumberRanges(Player& player, Words) {
    QStringList documents;
    // The map is kept in a variable so that both ends of the loop come from the same map; each
    // call would return another.
    const QMap<QString, SavedDocuments::Listed> all = ListedDocuments(player);
    for (auto document = all.cbegin(); document != all.cend(); ++document) {
        QStringList members;
        for (const SavedMember& member : document.value().members) {
            if (member.kind == "number")
                members.append(Quoted(member.path) + ":[" + member.least + ',' + member.most + ']');
        }
        // A document without numeric members is still listed, with an empty object.
        documents.append(Quoted(document.key()) + ":{" + members.join(u',') + '}');
    }
    return "{" + documents.join(u',') + "}";
}

// {"documents": {"KEY": {"value": false, "members": [{"path": "bricks", "kind": "list", "length": 25}, {"path":
// "bricks[].level", "kind": "number", "least": -2147483648, "most": 2147483647, "names": "rung", "index": true}, ...]},
// ...}, "tables": {"rung": ["Turf", ...], ...}, "time": "12/18/2026 02:44:39"}: every document that the game can read,
// and the ids of what they name. A list that the game always writes with so many elements gives their number, and a
// member that the game may leave out is "optional"; every other member is always written. A key that the game removes
// itself is "removable".
Answer SavedDocumentList(Player& player, Words) {
    QStringList documents;
    const QMap<QString, SavedDocuments::Listed> all = ListedDocuments(player);
    for (auto document = all.cbegin(); document != all.cend(); ++document) {
        QStringList members;
        for (const SavedMember& member : document.value().members) {
            QString entry = "{\"path\":" + Quoted(member.path) + ",\"kind\":" + Quoted(member.kind);
            if (member.kind == "number")
                entry += ",\"least\":" + member.least + ",\"most\":" + member.most;
            // "index" is written only beside "names", so a member that names nothing never carries
            // it.
            if (!member.names.isEmpty())
                entry += ",\"names\":" + Quoted(member.names) + (member.byIndex ? ",\"index\":true" : "");
            // A length of zero means that no fixed length is known, and the entry is left out
            // instead of being written as 0.
            if (member.length > 0)
                entry += ",\"length\":" + QString::number(member.length);
            if (member.optional)
                entry += ",\"optional\":true";
            members.append(entry + '}');
        }
        // A key that the game removes itself may be missing where the spare copy has it.
        const QString removable = Preferences::IsRemovable(document.key()) ? ",\"removable\":true" : "";
        documents.append(Quoted(document.key()) + ":{\"value\":" + (document.value().value ? "true" : "false") +
                         removable + ",\"members\":[" + members.join(u',') + "]}");
    }
    QStringList tables;
    const QMap<QString, QStringList> ids = SavedTables::All();
    for (auto table = ids.cbegin(); table != ids.cend(); ++table)
        tables.append(Quoted(table.key()) + ':' + Json::Write(table.value()));
    // The time is that of the clock which Player sets at the start and moves in Away, not the
    // machine's, so it fits the documents that the game writes.
    return "{\"documents\":{" + documents.join(u',') + "},\"tables\":{" + tables.join(u',') +
           "},\"time\":" + Quoted(Clock::UtcNow().ToString()) + '}';
}

// The report is read only after the bot has finished playing, and its compact form keeps the
// answer on one line.
Answer PlayAsBot(Player& player, Words words) {
    Bot& bot = Bot::Of(player);
    bot.Play(Number(words[0]));
    return QString::fromUtf8(QJsonDocument(bot.Report()).toJson(QJsonDocument::Compact));
}

// Built at the first call and kept for the life of the process, so references to entries stay
// good. The order here is the order of the help, and the first entry with a matching name wins.
const std::vector<Command>& Commands() {
    static const std::vector<Command> kCommands{
        Silent("start", "launch the game", [](Player& player, Words) { player.Start(); }),
        Silent("quit", "pause and quit", [](Player& player, Words) { player.Quit(); }),
        Silent("kill", "end with no pause", [](Player& player, Words) { player.Kill(); }),
        Silent("wait S", "S seconds of frames", [](Player& player, Words words) { player.Wait(Number(words[0])); }),
        Silent("away S", "S seconds in the background, or closed",
               [](Player& player, Words words) { player.Away(Number(words[0])); }),
        Silent("until NAME", "frames until it shows", [](Player& player, Words words) { player.Until(words[0]); }),
        Silent("tap NAME", "touch it", [](Player& player, Words words) { player.Tap(words[0]); }),
        Silent("hold NAME S", "touch it for S seconds",
               [](Player& player, Words words) { player.Hold(words[0], Number(words[1])); }),
        Silent("drag NAME NAME", "from one to the other",
               [](Player& player, Words words) { player.Drag(words[0], words[1]); }),
        Silent("swipe NAME PIXELS", "sideways from its middle; to the left if negative",
               [](Player& player, Words words) {
                   // Reach may scroll the object into view, so the middle is taken after that and
                   // both ends derive from it. With -80 the finger goes 80 to the left at the same
                   // height, in the eight equal steps of DragBetween.
                   const QPointF middle = player.Reach(player.Object(words[0]));
                   player.DragBetween(middle, middle + QPointF(Number(words[1]), 0));
               }),
        Silent("follow", "do what the guide asks next, waiting up to a minute for it",
               [](Player& player, Words) { FollowWhenAsked(player, kPatience); }),
        {"bot S", "play S seconds as a sensible player, and report", PlayAsBot},
        {"controls", "what can be pressed", [](Player& player, Words) { return Json::Write(player.Controls()); }},
        {"text NAME", "the text shown in it", [](Player& player, Words words) { return player.Text(words[0]); }},
        {"get KEY", "read the store", [](Player& player, Words words) { return player.Get(words[0]).value_or(""); }},
        Silent("set KEY VALUE", "write the store, a document whole as the game reads it",
               [](Player& player, Words words) { player.Set(words[0], words[1]); }),
        {"numbers", "the numeric members of every saved document and their ranges", SavedNumberRanges},
        {"documents", "every saved document: its members, their kinds and what they name", SavedDocumentList},
        {"events", "analytics since the last time",
         [](Player& player, Words) { return Format("[{0}]", player.Events().join(u',')); }},
        {"stats", "the cost of the frames since the last time",
         [](Player& player, Words) { return player.TakeStats(); }},
        Silent("monkey N", "N random touches, drags, waits, pauses, restarts and changes of the clock",
               [](Player& player, Words words) { Monkey(player, player.NextSeed()).Act(qRound(Number(words[0]))); }),
        Silent("shot FILE", "a PNG of the screen", [](Player& player, Words words) { player.Shot(words[0]); }),
        Silent("count on|off", "under valgrind's callgrind, count each frame's instructions, and write them apart",
               [](Player& player, Words words) {
                   // To RunCommand "on|off" is one argument like any other and lets every word
                   // through, so the choice is checked here.
                   if (words[0] != "on" && words[0] != "off")
                       throw PlayerError("usage: count on|off");
                   player.CountInstructions(words[0] == "on");
               }),
    };
    return kCommands;
}

// Takes the first word off the text. Quotes hold a name with blanks together.
QString TakeWord(QString& text) {
    // The search for the end starts at 1 to pass over an opening quote. From "Big Red" 3, with the
    // quotes, the end is found at 8, the word is Big Red and 3 is left in the text.
    const bool quoted = text.startsWith(u'"');
    const qsizetype end = text.indexOf(quoted ? u'"' : u' ', 1);
    // With no end found, the whole text is the word, as for the last argument of a line. An empty
    // text gives an empty word, by which RunCommand knows that an argument is missing.
    QString word = end < 0 ? text : text.left(end).mid(quoted ? 1 : 0);
    text = end < 0 ? QString() : text.mid(end + 1).trimmed();
    return word;
}

} // namespace

std::optional<QString> RunCommand(Player& player, const QString& line) {
    QString rest = line.trimmed();
    // Blank lines and lines that begin with # are accepted and do nothing, with the same empty
    // result as a silent command.
    if (rest.isEmpty() || rest.startsWith(u'#'))
        return std::nullopt;
    const QString name = TakeWord(rest);
    for (const Command& command : Commands()) {
        const QStringList usage = command.usage.split(u' ');
        if (usage.first() != name)
            continue;
        QStringList words;
        // VALUE keeps its blanks and quotes, as JSON needs: set a {"b": 1} gives the words a and
        // {"b": 1}. Taking it also empties the rest, so the check below finds nothing left over.
        for (const QString& argument : usage.mid(1))
            words.append(argument == "VALUE" ? std::exchange(rest, {}) : TakeWord(rest));
        // Text left over means too many arguments, and an empty word means too few: "tap A B"
        // leaves B, and "hold A" gives A and an empty word. An argument given as an empty pair of
        // quotes is refused in the same way.
        if (!rest.isEmpty() || words.contains(QString()))
            throw PlayerError("usage: " + command.usage);
        return command.run(player, words);
    }
    throw PlayerError(Format("there is no command {0}", name));
}

QString DescribeCommands() {
    QString text;
    // The padding does not cut, so a usage of 20 characters or more would run into its purpose.
    // The longest now, swipe NAME PIXELS, has 17.
    for (const Command& command : Commands())
        text += "\n  " + command.usage.leftJustified(20) + command.purpose;
    return text;
}
