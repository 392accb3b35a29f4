/*
 * Turns JSON texts into maps and lists in layers: `ReadTable` finds the named member and reports
 * failure, `ReadPrices` steps into the array around a price table, and small callbacks store the
 * entries. The callbacks fill containers owned by the public functions, so entries read before a
 * failure are kept.
 */
#include "core/remote/RemoteTables.h"

#include "engine/JsonNode.h"
#include "engine/Log.h"

#include <limits>

namespace {

using ReadEntry = std::function<void(const QString& id, const JsonIn& value)>;

// `readable` starts as false, so text for which the callback never runs is reported like a missing
// member or a failed `read`.
void ReadTable(const QString& json, const char* member, const std::function<bool(const JsonIn&)>& read) {
    bool readable = false;
    JsonIn::Read(json, JsonRules::Lenient, [&](const JsonIn& root) {
        const std::optional<JsonIn> table = root.ExpectObject() ? root.Member(member) : std::nullopt;
        readable = table && read(*table);
    });
    if (!readable)
        Log::Error("The remote table {0} cannot be read", member);
}

// A price table is the first element of an array.
void ReadPrices(const QString& json, const char* member, const ReadEntry& read) {
    ReadTable(json, member, [&](const JsonIn& tables) {
        // Unset means that no element has been seen. The first element sets it, later ones are
        // skipped, and an empty array ends as unreadable.
        std::optional<bool> readable;
        tables.ForEachElement([&](const JsonIn& table) {
            if (!readable.has_value())
                readable = table.ForEachMember(read);
        });
        return readable.value_or(false);
    });
}

// An absent member and a value that gives no integer both come back as nothing, so callers need
// one check.
std::optional<int> IntegerIn(const std::optional<JsonIn>& value) {
    return value ? value->Signed(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) : std::nullopt;
}

// The reader refers to `table`, which must outlive it, but copies `what`, which may be a temporary
// string.
ReadEntry IntegersInto(QMap<QString, int>& table, const QString& what) {
    return [&table, what](const QString& id, const JsonIn& value) {
        if (const std::optional<int> number = IntegerIn(value)) {
            table[id] = *number;
        } else {
            Log::Error("Exception while parsing {0} for {1}: {2}", what, id, "not an integer");
        }
    };
}

} // namespace

QMap<QString, QString> RemoteTables::PriceVariants(const QString& json) {
    QMap<QString, QString> variants;
    ReadPrices(json, "IAPs",
               [&](const QString& id, const JsonIn& value) { variants[id] = value.Text().value_or(QString()); });
    return variants;
}

QMap<QString, int> RemoteTables::EmeraldPrices(const QString& json) {
    QMap<QString, int> prices;
    ReadPrices(json, "PrimeShop", IntegersInto(prices, "emeralds price"));
    return prices;
}

// `member` must be the exact name in the JSON, while `chest` is used just for the log.
QMap<QString, int> RemoteTables::Weights(const QString& json, const char* member, const QString& chest) {
    QMap<QString, int> weights;
    ReadTable(json, member,
              [&](const JsonIn& table) { return table.ForEachMember(IntegersInto(weights, chest + " chest prizes")); });
    return weights;
}

QList<RwChestPrize> RemoteTables::RewardedChestPrizes(const QString& json) {
    QList<RwChestPrize> prizes;
    const auto readPrize = [&](const JsonIn& prize) {
        if (!prize.ExpectObject())
            return;
        const std::optional<JsonIn> reward = prize.Member("reward");
        const std::optional<int> amount = IntegerIn(prize.Member("amount"));
        const std::optional<int> weight = IntegerIn(prize.Member("probability"));
        // An incomplete prize is dropped whole, so no prize gets a made-up count or weight of 0.
        // The others keep their order.
        if (reward && amount && weight)
            prizes.append({reward->Text().value_or(QString()), *amount, *weight});
    };
    ReadTable(json, "RouletteGroups", [&](const JsonIn& table) { return table.ForEachElement(readPrize); });
    return prizes;
}
