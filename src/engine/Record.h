#pragma once

#include "engine/DateTime.h"
#include "engine/EnumName.h"
#include "engine/JsonNode.h"

#include <concepts>
#include <limits>
#include <memory>
#include <vector>

// The most that a saved count may hold. No game comes near it, and it stays so far below the top of an int that adding
// any one amount of the game to it cannot wrap.
constexpr int kMostSavedCount = 1'000'000'000;

// A record is a struct with one list of its members, from which both reading and writing follow:
//
//     void Members(Record& record) { record("level", level); record("open", open); }
//
// Members are written compactly in that order, and one missing from the text keeps its value. They may be switches,
// numbers, QString, DateTime (in its saved form), scoped enumerations (written by number, read by number or name),
// records, lists, maps from QString, std::optional or smart pointers (null for none), and pointers to assets.
//
// A number is read only within the range of its type. One that the game adds to, such as a count, is given a narrower
// range, so that no saved value can make the sum wrap; read beyond it, it is as wrong as a number beyond its type:
//
//     record("totalMerge", totalMerge, 0, kMostSavedCount);
class Record {
public:
    explicit Record(const JsonIn& in) : in_(&in) {}
    explicit Record(JsonOut out) : out_(out) {}

    template <class T> void operator()(const char* name, T& value);
    template <std::signed_integral T>
    void operator()(const char* name, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most);

    // In our own data, a member that the record does not list is reported.
    void RejectUnlisted() const;

private:
    const JsonIn* in_ = nullptr;
    std::optional<JsonOut> out_;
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
        Assign(value, in.Real());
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

template <std::signed_integral T>
void Record::operator()(const char* name, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
    if (out_)
        return Json::WriteValue(out_->Member(name), value);
    listed_.push_back(name);
    const std::optional<JsonIn> member = in_->Member(name);
    if (!member)
        return;
    const std::optional<qint64> number = member->Signed(least, most);
    if (in_->Rules() != JsonRules::Trial)
        Json::Assign(value, number);
}
