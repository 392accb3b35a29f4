#pragma once

#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

// Cursors into JSON being read or written. They keep the JSON library, which is slow to compile, out of every file
// that declares a record.

enum class JsonRules {
    // A saved document: unknown members are skipped.
    Saved,
    // The same, but nothing is stored: a trial, so that a bad document cannot half overwrite a good record.
    Trial,
    // Our own data: an unknown member is a mistake.
    Asset,
    // From outside: numbers and switches may also come as text, and names in any case.
    Lenient,
};

// What a trial of a saved document found. `errors` keep it from being read. `gaps` are what it lacks of what the game
// always writes, each by the path of its member as the member listing names it ("bricks", "buildings[].name"), so that
// two versions of a document can be compared: such a document reads, but cannot say all that it held.
struct JsonTrial {
    QStringList errors;
    QStringList gaps;
};

class JsonIn {
public:
    // Parses the text and gives its root to `read`. Returns what was wrong, each with the member it was found in.
    static QStringList Read(const QString& text, JsonRules rules, const std::function<void(const JsonIn&)>& read);
    // The same as a trial, which also gathers the gaps that the reader reports (Lack).
    static JsonTrial Try(const QString& text, const std::function<void(const JsonIn&)>& read);

    JsonRules Rules() const { return rules_; }
    bool IsNull() const;
    bool IsString() const;

    // Each of these reports a value of the wrong type or range as an error and then gives nothing.
    std::optional<bool> Bool() const;
    std::optional<qint64> Signed(qint64 min, qint64 max) const;
    std::optional<quint64> Unsigned(quint64 max) const;
    std::optional<double> Real() const;
    std::optional<QString> Text() const;
    bool ForEachElement(const std::function<void(const JsonIn&)>& read) const;
    bool ForEachMember(const std::function<void(const QString&, const JsonIn&)>& read) const;
    bool ExpectObject() const;

    std::optional<JsonIn> Member(const char* name) const;
    void Fail(const QString& problem) const;
    // The elements of a list; none for anything else.
    qsizetype Count() const;
    // In a trial, this object lacks its member `name`, or has it, but `what` is missing from it.
    void Lack(const char* name, const QString& what = {}) const;

private:
    JsonIn(const nlohmann::ordered_json& node, JsonRules rules, QStringList& errors, QStringList* gaps)
        : node_(&node), rules_(rules), errors_(&errors), gaps_(gaps) {}
    JsonIn Child(const nlohmann::ordered_json& node, const char* name, int index, bool mapValue = false) const;
    QString Path() const;
    // The path without the indices and the keys of maps, as the member listing names it.
    QString ListedPath() const;

    const nlohmann::ordered_json* node_;
    JsonRules rules_;
    QStringList* errors_;
    QStringList* gaps_;
    const JsonIn* parent_ = nullptr;
    const char* name_ = nullptr;
    int index_ = 0;
    bool mapValue_ = false;
};

class JsonOut {
public:
    // The compact text of what `write` puts into the root.
    static QString Write(const std::function<void(JsonOut)>& write);

    void Set(bool value) const;
    void Set(qint64 value) const;
    void Set(quint64 value) const;
    void Set(float value) const;
    void Set(double value) const;
    void Set(const QString& value) const;
    void MakeArray() const;
    void MakeObject() const;
    JsonOut Append() const;
    JsonOut Member(const char* name) const;

private:
    explicit JsonOut(nlohmann::ordered_json& node) : node_(&node) {}

    nlohmann::ordered_json* node_;
};
