#pragma once

#include "engine/DateTime.h"
#include "engine/EnumName.h"
#include "engine/JsonNode.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <vector>

// A numeric member of a record, by its path ("bricks[].level", "{}" for the values of a map), with the least and the
// most that it may hold, as JSON numbers.
struct SavedNumber {
    QString path;
    QString least;
    QString most;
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
    // Lists the numeric members, lists and maps through one element of each, without reading or writing anything.
    Record(QList<SavedNumber>& numbers, QString path) : numbers_(&numbers), path_(std::move(path)) {}

    template <class T> void operator()(const char* name, T& value);

    // In our own data, a member that the record does not list is reported.
    void RejectUnlisted() const;

private:
    const JsonIn* in_ = nullptr;
    std::optional<JsonOut> out_;
    QList<SavedNumber>* numbers_ = nullptr;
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
        if (!in.IsString())
            return Assign(value, in.Signed(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        const std::optional<T> named = EnumFromName<T>(*in.Text());
        named ? Assign(value, named) : in.Fail("unknown name " + *in.Text());
    } else if constexpr (std::is_unsigned_v<T>) {
        Assign(value, in.Unsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        Assign(value, in.Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> real = in.Real();
        if (real && std::abs(*real) > std::numeric_limits<T>::max())
            return in.Fail("beyond the range of its type");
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

// Every digit, so that the text reads back as the same number, even a float's as a double.
template <class T> QString NumberText(T number) {
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(double{number}, 'g', std::numeric_limits<double>::max_digits10);
    return QString::number(number);
}

// Mirrors ReadValue: what it reads as a number is listed, with the range of its type.
template <class T> void ListNumbers(QList<SavedNumber>& numbers, const QString& path, T& value) {
    if constexpr (IsRecord<T>) {
        Record record(numbers, path);
        value.Members(record);
    } else if constexpr (std::is_same_v<T, bool>) {
        return;
    } else if constexpr (std::is_enum_v<T>) {
        // Saved by number, and read by number over the whole of an int, whether or not it names a value.
        numbers.append(
            {path, NumberText(std::numeric_limits<int>::min()), NumberText(std::numeric_limits<int>::max())});
    } else if constexpr (std::is_arithmetic_v<T>) {
        numbers.append({path, NumberText(std::numeric_limits<T>::lowest()), NumberText(std::numeric_limits<T>::max())});
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, DateTime> || std::is_pointer_v<T>) {
        return;
    } else if constexpr (IsMap<T>) {
        typename T::mapped_type element{};
        ListNumbers(numbers, path + "{}", element);
    } else if constexpr (IsList<T>) {
        typename T::value_type element{};
        ListNumbers(numbers, path + "[]", element);
    } else {
        std::remove_cvref_t<decltype(*value)> element{};
        ListNumbers(numbers, path, element);
    }
}

template <class T> QList<SavedNumber> ListNumbers(T& value) {
    QList<SavedNumber> numbers;
    ListNumbers(numbers, QString(), value);
    return numbers;
}

// Reads into `value` and returns what was wrong with the text.
template <class T> QStringList Read(const QString& text, T& value, JsonRules rules = JsonRules::Saved) {
    return JsonIn::Read(text, rules, [&](const JsonIn& in) { ReadValue(in, value); });
}

template <class T> QString Write(const T& value) {
    // The one list of members serves both directions, so it cannot be const; writing changes nothing.
    return JsonOut::Write([&](JsonOut out) { WriteValue(out, const_cast<T&>(value)); });
}

} // namespace Json

template <class T> void Record::operator()(const char* name, T& value) {
    if (out_)
        return Json::WriteValue(out_->Member(name), value);
    if (numbers_)
        return Json::ListNumbers(*numbers_, path_.isEmpty() ? QString(name) : path_ + '.' + name, value);
    listed_.push_back(name);
    const std::optional<JsonIn> member = in_->Member(name);
    if (!member)
        return;
    if constexpr (!Json::IsRecord<T>) {
        if (in_->Rules() == JsonRules::Trial) {
            T scratch{};
            return Json::ReadValue(*member, scratch);
        }
    }
    Json::ReadValue(*member, value);
}
