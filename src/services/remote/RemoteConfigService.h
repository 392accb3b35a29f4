#pragma once

#include "engine/DateTime.h"
#include "services/Reply.h"

#include <QMap>

enum class RequestOutcome { Completed, Canceled, Faulted };

// Values that can change without a new version of the game. All of them are text; fetched ones count once activated.
class RemoteConfigService {
public:
    enum class Readiness { Unavailable, Available };
    enum class FetchStatus { Pending, Failure, Success };

    struct FetchSettings {
        quint64 timeoutMilliseconds = 0;
        quint64 minimumIntervalMilliseconds = 0;
    };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        DateTime time;
        // Set when the fetch failed for coming too often.
        DateTime throttledUntil;
    };

    virtual ~RemoteConfigService() = default;

    virtual void CheckReadiness(Reply<Readiness> reply) = 0;
    virtual void Configure(const QMap<QString, QString>& defaults, FetchSettings settings, Reply<> reply) = 0;
    // Values fetched less than `cacheSeconds` ago may be used again.
    virtual void Fetch(double cacheSeconds, Reply<RequestOutcome> reply) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate(Reply<> reply) = 0;

    // The activated value, else the registered default, else none.
    virtual std::optional<QString> Value(const QString& key) const = 0;
    virtual QStringList Keys() const = 0;

    // What the service knows this copy of the game by.
    virtual void RequestInstallationId(Reply<RequestOutcome, QString> reply) = 0;
    virtual void RequestInstallationToken(bool forceRefresh, Reply<RequestOutcome, QString> reply) = 0;
};
