#pragma once

#include "engine/DateTime.h"
#include "engine/EnumName.h"
#include "engine/JsonNode.h"
#include "engine/SavedNames.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <vector>

// A member of a record as it is saved, by its path ("bricks[].level", "{}" for the values of a map, "[]" for the
// elements of a list): its kind ("number", "switch", "text", "time", "list" or "map"), for a number the least and the
// most that it may hold, as JSON numbers, what it names, for a list the number of elements that the game always gives
// it, if any, and whether the game may leave it out (Saved::Meaning).
struct SavedMember {
    QString path;
    QString kind;
    QString least;
    QString most;
    QString names;
    bool byIndex = false;
    int length = 0;
    bool optional = false;
};

// A record is a struct with one list of its members, from which both reading and writing follow:
//
//     void Members(Record& record) { record("level", level); record("open", open); }
//
// Members are written compactly in that order, and one missing from the text keeps its value. They may be switches,
// numbers, QString, DateTime (in its saved form), scoped enumerations (written by number, read by number or name),
// records, lists, maps from QString, std::optional or smart pointers (null for none), and pointers to assets.
//
// A number is read only within the range of its type, and any value of it must be safe to play with: whatever adds to a
// saved number stops at the ends of its type (Saturating.h), and whatever needs a narrower range clamps the number
// where it uses it. So the game never writes a number that it would refuse to read.
class Record {
public:
    explicit Record(const JsonIn& in) : in_(&in) {}
    explicit Record(JsonOut out) : out_(out) {}
    // Lists the members, lists and maps through one element of each, without reading or writing anything.
    Record(QList<SavedMember>& members, QString path) : members_(&members), path_(std::move(path)) {}

    // `meaning` is only listed.
    template <class T> void operator()(const char* name, T& value, Saved::Meaning meaning = {});

    // In our own data, a member that the record does not list is reported.
    void RejectUnlisted() const;

private:
    const JsonIn* in_ = nullptr;
    std::optional<JsonOut> out_;
    QList<SavedMember>* members_ = nullptr;
    QString path_;
    std::vector<const char*> listed_;
};

namespace Json {

template <class T>
concept IsRecord = requires(T& value, Record& record) {
    value.Members(record);
};
template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};
template <class T>
concept IsList = requires(T& list) {
    list.emplace_back();
};
template <class T>
concept IsSmartPointer = requires {
    typename T::element_type;
};

// Defined in Assets.h.
template <class T> void ReadReference(const JsonIn& in, T*& asset);

template <class T, class Value> void Assign(T& target, const std::optional<Value>& value) {
    if (value)
        target = static_cast<T>(*value);
}

// Every digit, so that the text reads back as the same number, even a float's as a double.
template <class T> QString NumberText(T number) {
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(double{number}, 'g', std::numeric_limits<double>::max_digits10);
    return QString::number(number);
}

// The largest number that reads as a T. A float is written in its shortest form, and that of the largest float lies a
// little beyond it; whatever rounds to the largest float is read as it.
template <std::floating_point T> double RealLimit() {
    if constexpr (std::is_same_v<T, float>)
        return std::nextafter(double{std::numeric_limits<float>::max()} + 0x1p103, 0.0);
    return std::numeric_limits<double>::max();
}

template <class T> void ReadValue(const JsonIn& in, T& value) {
    if constexpr (IsRecord<T>) {
        if (!in.ExpectObject())
            return;
        Record record(in);
        value.Members(record);
        record.RejectUnlisted();
    } else if constexpr (std::is_same_v<T, bool>) {
        Assign(value, in.Bool());
    } else if constexpr (std::is_enum_v<T>) {
        using Number = std::underlying_type_t<T>;
        if (!in.IsString())
            return Assign(value, in.Signed(std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
        const std::optional<T> named = EnumFromName<T>(*in.Text());
        named ? Assign(value, named) : in.Fail("unknown name " + *in.Text());
    } else if constexpr (std::is_unsigned_v<T>) {
        Assign(value, in.Unsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        Assign(value, in.Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> real = in.Real();
        if (real && std::abs(*real) > RealLimit<T>()) {
            return in.Fail("expected a number from " + NumberText(std::numeric_limits<T>::lowest()) + " to " +
                           NumberText(std::numeric_limits<T>::max()));
        }
        Assign(value, real);
    } else if constexpr (std::is_same_v<T, QString>) {
        Assign(value, in.Text());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime::Parse(in.Text().value_or(QString())).value_or(DateTime());
    } else if constexpr (std::is_pointer_v<T>) {
        ReadReference(in, value);
    } else if constexpr (IsMap<T>) {
        value.clear();
        in.ForEachMember([&](const QString& key, const JsonIn& member) { ReadValue(member, value[key]); });
    } else if constexpr (IsList<T>) {
        value.clear();
        in.ForEachElement([&](const JsonIn& element) { ReadValue(element, value.emplace_back()); });
    } else if (in.IsNull()) {
        value.reset();
    } else if constexpr (IsSmartPointer<T>) {
        value = std::make_unique<typename T::element_type>();
        ReadValue(in, *value);
    } else {
        ReadValue(in, value.emplace());
    }
}

template <class T> void WriteValue(JsonOut out, T& value) {
    if constexpr (IsRecord<T>) {
        out.MakeObject();
        Record record(out);
        value.Members(record);
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, QString>) {
        out.Set(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        out.Set(static_cast<quint64>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Set(static_cast<qint64>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out.Set(value.ToString());
    } else if constexpr (std::is_pointer_v<T>) {
        if (value)
            out.Set(value->path);
    } else if constexpr (IsMap<T>) {
        out.MakeObject();
        for (const QString& key : value.keys())
            WriteValue(out.Member(qUtf8Printable(key)), value[key]);
    } else if constexpr (IsList<T>) {
        out.MakeArray();
        for (auto& element : value)
            WriteValue(out.Append(), element);
    } else if (value) {
        WriteValue(out, *value);
    }
}

// Mirrors ReadValue: each member is listed with the kind of value that it reads, a number with the range of its type.
template <class T>
void ListMembers(QList<SavedMember>& members, const QString& path, T& value, Saved::Meaning meaning = {}) {
    const auto list = [&](const char* kind, QString least = {}, QString most = {}) {
        members.append({path, kind, std::move(least), std::move(most), meaning.names, meaning.byIndex, meaning.length,
                        meaning.optional});
    };
    // What is said of the elements of a list or a map; its length and whether it may be left out are its own.
    Saved::Meaning each = meaning;
    each.length = 0;
    each.optional = false;
    if constexpr (IsRecord<T>) {
        Record record(members, path);
        value.Members(record);
    } else if constexpr (std::is_same_v<T, bool>) {
        list("switch");
    } else if constexpr (std::is_enum_v<T>) {
        // Saved by number, and read by number over the whole of its type, whether or not it names a value.
        using Number = std::underlying_type_t<T>;
        list("number", NumberText(std::numeric_limits<Number>::min()), NumberText(std::numeric_limits<Number>::max()));
    } else if constexpr (std::is_arithmetic_v<T>) {
        list("number", NumberText(std::numeric_limits<T>::lowest()), NumberText(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, QString>) {
        list(meaning.time ? "time" : "text");
    } else if constexpr (std::is_same_v<T, DateTime>) {
        list("time");
    } else if constexpr (std::is_pointer_v<T>) {
        // An asset, by its path.
        list("text");
    } else if constexpr (IsMap<T>) {
        members.append({path, "map", {}, {}, meaning.keys, false, 0, meaning.optional});
        typename T::mapped_type element{};
        ListMembers(members, path + "{}", element, each);
    } else if constexpr (IsList<T>) {
        list("list");
        typename T::value_type element{};
        ListMembers(members, path + "[]", element, each);
    } else {
        std::remove_cvref_t<decltype(*value)> element{};
        ListMembers(members, path, element, meaning);
    }
}

template <class T> QList<SavedMember> ListMembers(T& value, Saved::Meaning meaning = {}) {
    QList<SavedMember> members;
    ListMembers(members, QString(), value, meaning);
    return members;
}

// Reads into `value` and returns what was wrong with the text.
template <class T> QStringList Read(const QString& text, T& value, JsonRules rules = JsonRules::Saved) {
    return JsonIn::Read(text, rules, [&](const JsonIn& in) { ReadValue(in, value); });
}

// Tries the text as a saved T, read into `scratch`: what keeps it from being read, and what it lacks.
template <class T> JsonTrial Try(const QString& text, T& scratch) {
    return JsonIn::Try(text, [&](const JsonIn& in) { ReadValue(in, scratch); });
}

template <class T> QString Write(const T& value) {
    // The one list of members serves both directions, so it cannot be const; writing changes nothing.
    return JsonOut::Write([&](JsonOut out) { WriteValue(out, const_cast<T&>(value)); });
}

} // namespace Json

template <class T> void Record::operator()(const char* name, T& value, Saved::Meaning meaning) {
    if (out_)
        return Json::WriteValue(out_->Member(name), value);
    if (members_)
        return Json::ListMembers(*members_, path_.isEmpty() ? QString(name) : path_ + '.' + name, value, meaning);
    listed_.push_back(name);
    const std::optional<JsonIn> member = in_->Member(name);
    if (!member) {
        if (!meaning.optional)
            in_->Lack(name);
        return;
    }
    if (meaning.length > 0 && member->Count() != meaning.length)
        in_->Lack(name, QString(" with %1 elements").arg(meaning.length));
    if constexpr (!Json::IsRecord<T>) {
        if (in_->Rules() == JsonRules::Trial) {
            T scratch{};
            return Json::ReadValue(*member, scratch);
        }
    }
    Json::ReadValue(*member, value);
}
