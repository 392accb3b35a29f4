/*
 * Flattens a contract into the parameters of one event, with goals and rewards each written as a
 * list of one-pair JSON objects.
 */
#include "quests/contracts/ContractAnalytics.h"

#include "core/analytics/AnalyticsInitializer.h"

namespace {

// [{"plank":"4"}, {"stick":"2"}]
template <class Entry> QString Listed(const QList<Entry>& entries) {
    // One object per entry keeps two entries of the same name apart; a single map would keep only
    // the last. No entries give `[]`.
    QStringList texts;
    for (const Entry& entry : entries)
        texts.append(Json::Write(QMap<QString, QString>{{entry.Name(), ToText(entry.count)}}));
    return '[' + texts.join(", ") + ']';
}

} // namespace

void LogContract(const QString& eventName, const ContractPreset& contract, std::optional<ContractResult> result) {
    // Monetization contracts also go out as "Hard".
    EventParameters parameters{
        {"tasks", Listed(contract.ContractGoals)},
        {"rewards", Listed(contract.Reward)},
        {"type", contract.ContractType == ContractType::Simple ? "Easy" : "Hard"},
    };
    // Replaced is sent as 0, which differs from sending no result.
    if (result)
        parameters.append({"result", static_cast<int>(*result)});
    AnalyticsInitializer::SendEvent(eventName, parameters);
}
