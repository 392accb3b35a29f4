#pragma once

#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/RemoteTables.h"
#include "engine/Behaviour.h"
#include "engine/Saturating.h"
#include "engine/Single.h"
#include "services/analytics/EventParameter.h"
#include "services/remote/RemoteConfigService.h"

struct PremiumStorePreset;

// The game's front to the remote configuration and to the second analytics service. The loader waits for its fetch, so
// the main screen reads final values; a key without a remote value answers with its built-in default.
class SkyconfInitializer : public Behaviour, public Single<SkyconfInitializer> {
    Q_OBJECT
    QML_ELEMENT

public:
    SkyconfInitializer();

    static int GetIntValue(const QString& key) { return Saturated<int>(GetLongValue(key)); }
    static quint8 GetByteValue(const QString& key) { return Saturated<quint8>(GetLongValue(key)); }
    static qint64 GetLongValue(const QString& key);
    static bool GetBoolValue(const QString& key);
    static double GetDoubleValue(const QString& key);
    static float GetFloatValue(const QString& key) { return static_cast<float>(GetDoubleValue(key)); }
    static QString GetStringValue(const QString& key);

    // Sends one event to the second analytics service; numbers stay numbers.
    static void LogEvent(const QString& name, const EventParameters& parameters = {});

    // Fills the six tables from the values that hold JSON.
    void PrepareData();
    int GetEmeraldsPrice(const PremiumStorePreset* preset) const;
    bool UseAlternativeIAP(const QString& id) const;
    int GetAlchemyChestPrizeWeight(const QString& name) const;
    int GetArcheryChestPrizeWeight(const QString& name) const;
    int GetCraftChestPrizeWeight(const QString& name) const;
    const QList<RwChestPrize>& GetRwChestPrizes() const { return rwChestPrizes; }

    void DisplayAllKeys() const;
    // Fetched in developer builds only.
    const QString& Token() const { return token; }
    const QString& InstallationId() const { return installation_id; }

    bool initialized = false;
    bool fetchFailed = false;
    const bool isDevBuild;

    QMap<QString, QString> alternativePrices;
    QMap<QString, int> emeraldsPrices;
    QMap<QString, int> alchemyChestPrizes;
    QMap<QString, int> archeryChestPrizes;
    QMap<QString, int> craftChestPrizes;
    QList<RwChestPrize> rwChestPrizes;

protected:
    void Start() override;

private:
    void InitializeSkyconf();
    void FetchDataAsync();
    void FetchComplete(RequestOutcome outcome);
    void ActivateFetched(DateTime fetchTime);
    Reply<RequestOutcome, QString> StoreIn(QString& identifier);
    void GetToken();
    void GetInstallationId();
    void OnTokenReceived();
    void OnMessageReceived(const QString& sender);

    RemoteConfigService::Readiness dependencyStatus = RemoteConfigService::Readiness::Unavailable;
    double _cacheTimespan = 0;
    QString token;
    QString installation_id;
};
