#pragma once

#include "engine/Log.h"

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

// A saved document may name what this build of the game lacks: it was written by an older or a newer build of the
// data, or it was damaged. Whatever a document names by id, name or index is looked up before it is used. What the game
// does not have is left out, and an index beyond its table stands at its nearer end; either way the log says so, once
// for each value, where the document is taken into play.
namespace Saved {

// "The saved item Copper Spade is not in the game, and is left out"; a name left empty reads "".
template <class Value> void Unknown(const QString& what, const Value& value) {
    QString named = ToText(value);
    if (named.isEmpty())
        named = QStringLiteral(R"("")");
    Log::Warning("The saved {0} {1} is not in the game, and is left out", what, named);
}

// The value within [least, most]; outside it, the nearer end, said in the log.
template <std::integral T>
T Within(const QString& what, T value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
    if (value >= least && value <= most)
        return value;
    const T kept = std::clamp(value, least, most);
    Log::Warning("The saved {0} {1} is outside {2} to {3}, and {4} stands for it", what, value, least, most, kept);
    return kept;
}

// An index into a table of `count` entries, or -1, said in the log, when it points outside it.
template <std::integral T> int Index(const QString& what, T value, qsizetype count) {
    if (value >= 0 && std::cmp_less(value, count))
        return static_cast<int>(value);
    Log::Warning("The saved {0} {1} is outside a table of {2}, and is left out", what, value, count);
    return -1;
}

// What a member means beyond its type, given as the third argument of a record's member:
//
//     record("item", item, Saved::Id("item"));          // the name of one of the game's items
//     record("level", level, Saved::IndexOf("rung"));   // a rung of the block ladder, by its place
//     record("lastExitTime", lastExitTime, Saved::kTime);
//
// The tables are those that `SavedTables::Declare` fills (SavedDocument.h). In a list or a map it is said of each
// element; `keys` says what the keys of a map name. Reading and writing pay no heed to it: the developer tools that try
// every document at its edges read it. A trial of a saved document (TryReading) also reports each member that it lacks,
// unless it is `optional`, and each list whose number of elements is not its `length`.
struct Meaning {
    const char* names = nullptr;
    bool byIndex = false;
    // A text that holds a time stamp.
    bool time = false;
    const char* keys = nullptr;
    // A list that the game always writes with this many elements, and that says less with any other number.
    int length = 0;
    // A member that the game leaves out when it has nothing to say (nothing on a station). Every other member is always
    // written, so a document that lacks one cannot say all that it held.
    bool optional = false;
};

constexpr Meaning Id(const char* table) {
    return {.names = table};
}

constexpr Meaning IndexOf(const char* table) {
    return {.names = table, .byIndex = true};
}

inline constexpr Meaning kTime{.time = true};

inline constexpr Meaning kOptional{.optional = true};

// A list of `count` elements, each meaning `each`.
constexpr Meaning Length(int count, Meaning each = {}) {
    each.length = count;
    return each;
}

// A map whose keys name something of the game's, and whose values mean `values`.
constexpr Meaning Keys(const char* table, Meaning values = {}) {
    values.keys = table;
    return values;
}

} // namespace Saved
