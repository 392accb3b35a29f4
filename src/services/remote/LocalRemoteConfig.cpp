/*
 * Plays a remote configuration service from a local JSON file. Values pass through two maps: a
 * fetch fills `fetched_`, and only Activate lays those over the defaults in `values_`, where Value
 * and Keys look. Replies go through Later rather than straight from the call. The ids are hashes
 * of the profile, so they need no server.
 */
#include "services/remote/LocalRemoteConfig.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Run.h"
#include "services/Later.h"

#include <QCryptographicHash>
#include <QFile>

#include <nlohmann/json.hpp>

namespace {

constexpr int kIdLength = 22;
// Our deepest table has seven levels; writing out one nested without end would overflow the stack.
constexpr int kDeepestNesting = 64;

// None means the file could not be read or parsed; an empty map is a success without values, as
// when no path is given.
std::optional<QMap<QString, QString>> ReadValues(const QString& path) {
    QMap<QString, QString> values;
    if (path.isEmpty())
        return values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("Cannot read the remote configuration {0}: {1}", path, file.errorString());
        return std::nullopt;
    }
    // The parser leaves out whatever the callback refuses, which bounds the depth that dump() must
    // walk below. The last argument turns a syntax error into a discarded value, not an exception,
    // and is_object() then rejects it.
    const auto shallow = [](int depth, auto /*event*/, const auto& /*value*/) { return depth < kDeepestNesting; };
    const auto root = nlohmann::ordered_json::parse(file.readAll().toStdString(), shallow, false);
    if (!root.is_object()) {
        Log::Error("The remote configuration {0} is not a JSON object", path);
        return std::nullopt;
    }
    for (const auto& [key, value] : root.items()) {
        // A null leaves its key out, so the default stands. Text goes in without its quotes, the
        // rest as compact JSON: 3 becomes "3" and [1, 2] becomes "[1,2]".
        if (!value.is_null())
            values[QString::fromStdString(key)] =
                QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
}

QString IdOf(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(kIdLength);
}

} // namespace

void LocalRemoteConfig::CheckReadiness(Reply<Readiness> reply) {
    Later([this, reply] { reply(readiness); });
}

void LocalRemoteConfig::Configure(const QMap<QString, QString>& defaults, FetchSettings /*settings*/, Reply<> reply) {
    values_ = defaults;
    Later(reply);
}

void LocalRemoteConfig::Fetch(double /*cacheSeconds*/, Reply<RequestOutcome> reply) {
    Later([this, reply] {
        const auto values = ReadValues(Run::Options().remoteConfig);
        // A failed read keeps the values of the last good fetch, which Activate can still apply.
        if (values)
            fetched_ = *values;
        // Set before the reply, so that its receiver already sees this fetch in LastFetch.
        lastFetch_ = {values ? FetchStatus::Success : FetchStatus::Failure, Clock::UtcNow()};
        reply(values ? RequestOutcome::Completed : RequestOutcome::Faulted);
    });
}

void LocalRemoteConfig::Activate(Reply<> reply) {
    // Fetched values replace defaults of the same key; keys that were not fetched stay as they
    // are.
    values_.insert(fetched_);
    Later(reply);
}

std::optional<QString> LocalRemoteConfig::Value(const QString& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(*found);
}

void LocalRemoteConfig::RequestInstallationId(Reply<RequestOutcome, QString> reply) {
    Later([reply] { reply(RequestOutcome::Completed, IdOf(Run::Options().profile)); });
}

void LocalRemoteConfig::RequestInstallationToken(bool forceRefresh, Reply<RequestOutcome, QString> reply) {
    // The time in the hash makes a new token differ from the last; without a forced refresh the
    // first one is kept.
    if (forceRefresh || token_.isEmpty())
        token_ = IdOf(Run::Options().profile + Clock::UtcNow().ToIsoString());
    Later([this, reply] { reply(RequestOutcome::Completed, token_); });
}
