/*
 * Reads and writes JSON through cursors, small handles on the nodes of a parsed tree. Read and Try
 * parse a text and pass a root cursor to the callback; Child makes the deeper ones, handing on the
 * rules and the shared lists of errors and gaps. A reader that cannot use its value appends an
 * error and gives nothing, so reading goes on and one pass can gather several faults. Cursors
 * point into the tree and at their parents, so none may outlive the callback or the cursor it came
 * from. JsonOut fills a tree in the same manner.
 */
#include "engine/JsonNode.h"

#include "engine/Format.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

using Node = nlohmann::ordered_json;

namespace {

// Leniently read, "12" is the number 12 and "true" the switch.
Node Unquoted(const Node& node, JsonRules rules) {
    // A list or an object becomes null, which the callers refuse as a wrong type, and no subtree
    // is copied.
    if (rules != JsonRules::Lenient || !node.is_string())
        return node.is_structured() ? Node() : node;
    // Lower case lets "True" parse. Text that is not JSON, such as "abc", gives a discarded value
    // instead of an exception, and the caller then reports the wrong type.
    return Node::parse(QString::fromStdString(node.get<std::string>()).toLower().toStdString(), nullptr, false);
}

} // namespace

QStringList JsonIn::Read(const QString& text, JsonRules rules, const std::function<void(const JsonIn&)>& read) {
    Node root;
    try {
        // The last argument lets a lenient text contain comments.
        root = Node::parse(text.toStdString(), nullptr, true, rules == JsonRules::Lenient);
    } catch (const Node::exception& error) {
        return {Format("not JSON: {0}", error.what())};
    }
    QStringList errors;
    read(JsonIn(root, rules, errors, nullptr));
    return errors;
}

JsonTrial JsonIn::Try(const QString& text, const std::function<void(const JsonIn&)>& read) {
    Node root;
    try {
        root = Node::parse(text.toStdString());
    } catch (const Node::exception& error) {
        return {{Format("not JSON: {0}", error.what())}, {}};
    }
    JsonTrial trial;
    read(JsonIn(root, JsonRules::Trial, trial.errors, &trial.gaps));
    return trial;
}

bool JsonIn::IsNull() const {
    return node_->is_null();
}

bool JsonIn::IsString() const {
    return node_->is_string();
}

std::optional<bool> JsonIn::Bool() const {
    const Node value = Unquoted(*node_, rules_);
    if (value.is_boolean())
        return value.get<bool>();
    // Leniently, 0 and "0" are false and any other number is true.
    if (rules_ == JsonRules::Lenient && value.is_number())
        return value != 0;
    Fail("expected true or false");
    return std::nullopt;
}

namespace {

// A whole number of JSON as a signed or an unsigned 64-bit one, whichever holds it. A real number counts if it is
// whole, or leniently read.
std::optional<qint64> AsSigned(const Node& value, JsonRules rules) {
    // The parser stores whole numbers without a sign as unsigned, and is_number_integer holds for
    // those too, so this test must come first. 2^63 does not fit and gives nothing.
    if (value.is_number_unsigned())
        return std::in_range<qint64>(value.get<quint64>()) ? std::optional(value.get<qint64>()) : std::nullopt;
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // The upper bound is exclusive because 2^63 is a double but the largest qint64 is not. The
        // bounds also keep NaN and infinity from the cast. Leniently, 2.7 becomes 2; otherwise it
        // is refused.
        if (real >= -0x1p63 && real < 0x1p63 && (rules == JsonRules::Lenient || real == std::trunc(real)))
            return static_cast<qint64>(real);
    }
    return std::nullopt;
}

std::optional<quint64> AsUnsigned(const Node& value, JsonRules rules) {
    if (value.is_number_unsigned())
        return value.get<quint64>();
    if (value.is_number_float()) {
        const double real = value.get<double>();
        if (real >= 0 && real < 0x1p64 && (rules == JsonRules::Lenient || real == std::trunc(real)))
            return static_cast<quint64>(real);
    }
    // What is left are negative numbers and those that do not fit. Leniently, -0.5 is cut to 0 in
    // AsSigned and so passes as 0.
    const std::optional<qint64> number = AsSigned(value, rules);
    return number && *number >= 0 ? std::optional(static_cast<quint64>(*number)) : std::nullopt;
}

} // namespace

std::optional<qint64> JsonIn::Signed(qint64 min, qint64 max) const {
    // The range is checked after the cut, so a lenient 10.9 still fits a maximum of 10.
    const std::optional<qint64> number = AsSigned(Unquoted(*node_, rules_), rules_);
    if (number && *number >= min && *number <= max)
        return number;
    Fail(Format("expected a whole number from {0} to {1}", min, max));
    return std::nullopt;
}

std::optional<quint64> JsonIn::Unsigned(quint64 max) const {
    const std::optional<quint64> number = AsUnsigned(Unquoted(*node_, rules_), rules_);
    if (number && *number <= max)
        return number;
    Fail(Format("expected a whole number from 0 to {0}", max));
    return std::nullopt;
}

std::optional<double> JsonIn::Real() const {
    const Node value = Unquoted(*node_, rules_);
    if (value.is_number())
        return value.get<double>();
    Fail("expected a number");
    return std::nullopt;
}

std::optional<QString> JsonIn::Text() const {
    // The node is read directly and not through Unquoted, so that a text "12" stays a text. Null
    // gives a null QString and no error; leniently, anything else gives its JSON, such as 12 as
    // "12".
    if (node_->is_string())
        return QString::fromStdString(node_->get_ref<const std::string&>());
    if (node_->is_null())
        return QString();
    if (rules_ == JsonRules::Lenient)
        return QString::fromStdString(node_->dump());
    Fail("expected a text");
    return std::nullopt;
}

bool JsonIn::ForEachElement(const std::function<void(const JsonIn&)>& read) const {
    // Null passes for an empty list: the loop below finds no elements in it.
    if (!node_->is_array() && !node_->is_null()) {
        Fail("expected a list");
        return false;
    }
    int index = 0;
    for (const Node& element : *node_)
        read(Child(element, nullptr, index++));
    return true;
}

bool JsonIn::ForEachMember(const std::function<void(const QString&, const JsonIn&)>& read) const {
    if (!ExpectObject())
        return false;
    // Members come in the order of the document. The child keeps a pointer to the key inside the
    // tree, not a copy.
    for (const auto& [name, member] : node_->get_ref<const Node::object_t&>())
        read(QString::fromStdString(name), Child(member, name.c_str(), 0, true));
    return true;
}

bool JsonIn::ExpectObject() const {
    if (!node_->is_object())
        Fail("expected an object");
    return node_->is_object();
}

std::optional<JsonIn> JsonIn::Member(const char* name) const {
    if (!node_->is_object())
        return std::nullopt;
    // The first match in document order wins, which matters when lenient names differ only in
    // case. An absent member is no error here; the caller decides what it means.
    for (const auto& [key, member] : node_->get_ref<const Node::object_t&>()) {
        if (key == name || (rules_ == JsonRules::Lenient && qstricmp(key.c_str(), name) == 0))
            return Child(member, name, 0);
    }
    return std::nullopt;
}

void JsonIn::Fail(const QString& problem) const {
    errors_->append(parent_ ? Path() + ": " + problem : problem);
}

qsizetype JsonIn::Count() const {
    return node_->is_array() ? qsizetype(node_->size()) : 0;
}

void JsonIn::Lack(const char* name, const QString& what) const {
    // Only a trial gathers gaps.
    if (!gaps_)
        return;
    const QString above = ListedPath();
    const QString path = above.isEmpty() ? QString(name) : above + u'.' + name;
    // A gap shared by many elements has the same listed path in each, so "buildings[].name" is
    // entered once however many buildings lack it.
    if (!gaps_->contains(path + what))
        gaps_->append(path + what);
}

// A null name marks a list element, known by its index. The rules, errors and gaps are those of
// the whole reading.
JsonIn JsonIn::Child(const Node& node, const char* name, int index, bool mapValue) const {
    JsonIn child(node, rules_, *errors_, gaps_);
    child.parent_ = this;
    child.name_ = name;
    child.index_ = index;
    child.mapValue_ = mapValue;
    return child;
}

// For the member "count" under the key "wood" of a map "stock", this gives "stock{}.count", where
// Path gives "stock.wood.count".
QString JsonIn::ListedPath() const {
    if (!parent_)
        return {};
    const QString above = parent_->ListedPath();
    if (!name_)
        return above + "[]";
    if (mapValue_)
        return above + "{}";
    return above.isEmpty() ? QString(name_) : above + u'.' + name_;
}

// Built from the root down through the parents, for example "buildings[2].name". The root itself
// has no path.
QString JsonIn::Path() const {
    if (!parent_)
        return {};
    const QString above = parent_->Path();
    if (!name_)
        return Format("{0}[{1}]", above, index_);
    return above.isEmpty() ? QString(name_) : above + u'.' + name_;
}

QString JsonOut::Write(const std::function<void(JsonOut)>& write) {
    // The root starts as null, so a callback that writes nothing yields "null".
    Node root;
    write(JsonOut(root));
    return QString::fromStdString(root.dump());
}

void JsonOut::Set(bool value) const {
    *node_ = value;
}

void JsonOut::Set(qint64 value) const {
    *node_ = value;
}

void JsonOut::Set(quint64 value) const {
    *node_ = value;
}

void JsonOut::Set(float value) const {
    // Through its shortest decimal form, so that 0.1 is not written as 0.10000000149.
    std::array<char, 32> digits{};
    // Infinity and NaN also pass through their text form here, and Set(double) then turns them
    // into 0.
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double widened = 0;
    std::from_chars(digits.data(), end, widened);
    Set(widened);
}

// JSON has no infinity or NaN, so these are written as 0.
void JsonOut::Set(double value) const {
    *node_ = std::isfinite(value) ? value : 0.0;
}

void JsonOut::Set(const QString& value) const {
    *node_ = value.toStdString();
}

void JsonOut::MakeArray() const {
    *node_ = Node::array();
}

void JsonOut::MakeObject() const {
    *node_ = Node::object();
}

// A null node becomes a list by this. Adding another element may move the earlier ones in memory,
// so finish with one cursor before appending the next.
JsonOut JsonOut::Append() const {
    return JsonOut(node_->emplace_back());
}

// A null node becomes an object, and a name already there gives its present value. As with Append,
// a new member may move its siblings.
JsonOut JsonOut::Member(const char* name) const {
    return JsonOut((*node_)[name]);
}
