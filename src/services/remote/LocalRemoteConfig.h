#pragma once

#include "engine/Single.h"
#include "services/remote/RemoteConfigService.h"

// Takes the remote values from the JSON object in the file given by --remote-config, read anew at every fetch. A table
// may be written there as it is, or as text. Without the option a fetch succeeds and brings nothing.
class LocalRemoteConfig : public Lazy<LocalRemoteConfig>, public RemoteConfigService {
public:
    void CheckReadiness(Reply<Readiness> reply) override;
    void Configure(const QMap<QString, QString>& defaults, FetchSettings settings, Reply<> reply) override;
    void Fetch(double cacheSeconds, Reply<RequestOutcome> reply) override;
    FetchInfo LastFetch() const override { return lastFetch_; }
    void Activate(Reply<> reply) override;

    std::optional<QString> Value(const QString& key) const override;
    QStringList Keys() const override { return values_.keys(); }

    void RequestInstallationId(Reply<RequestOutcome, QString> reply) override;
    void RequestInstallationToken(bool forceRefresh, Reply<RequestOutcome, QString> reply) override;

    // Tests can take the service away.
    Readiness readiness = Readiness::Available;

private:
    QMap<QString, QString> values_;
    QMap<QString, QString> fetched_;
    FetchInfo lastFetch_;
    QString token_;
};
