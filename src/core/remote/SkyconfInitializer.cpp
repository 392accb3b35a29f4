/*
 * Runs the remote configuration's start-up as a chain of callbacks: check readiness, configure the
 * defaults, fetch, then activate. The chain reports its end through `initialized` and
 * `fetchFailed`. The static getters read values as text and convert them on demand, falling back
 * to the built-in defaults. `PrepareData` parses the JSON values into tables, which the price and
 * weight lookups then use, so it must run before those lookups and after activation if they are to
 * see fetched values.
 */
#include "core/remote/SkyconfInitializer.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/remote/RemoteConfigValues.h"
#include "core/remote/RemoteTables.h"
#include "engine/EnumName.h"
#include "engine/Log.h"
#include "engine/Run.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"
#include "services/system/PushService.h"
#include "store/catalogue/PremiumStorePreset.h"

namespace {

constexpr quint64 kFetchTimeoutMilliseconds = 10'000;
constexpr double kCacheSeconds = 12 * 60 * 60;
// Just under the largest `qint64`, about 9.22e18, so a number that passes can be cast to it.
constexpr double kLargestWhole = 9e18;

// Accepts the words as well as numbers, whatever the case and outer spaces: " True " gives 1,
// "0.5" gives 0.5 and "abc" gives nothing.
std::optional<double> NumberIn(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == "true" || word == "false")
        return word == "true" ? 1 : 0;
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    return isNumber && std::abs(number) < kLargestWhole ? std::optional(number) : std::nullopt;
}

// A missing name gets weight 0.
int WeightIn(const QMap<QString, int>& table, const QString& chest, const QString& name) {
    if (!table.contains(name))
        Log::Warning("{0} chest prize weight for {1} not found", chest, name);
    return table.value(name);
}

void ReportFetch(const QString& status) {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::FbFetchFinish, {{"status", status}});
}

} // namespace

SkyconfInitializer::SkyconfInitializer() : isDevBuild(Run::Options().developer) {}

QString SkyconfInitializer::GetStringValue(const QString& key) {
    // A service that is unavailable was never given the defaults.
    return Services::RemoteConfig().Value(key).value_or(RemoteConfigValues::Defaults().value(key));
}

double SkyconfInitializer::GetDoubleValue(const QString& key) {
    // A remote value that is no number counts as absent.
    const std::optional<double> remote = NumberIn(GetStringValue(key));
    return remote ? *remote : NumberIn(RemoteConfigValues::Defaults().value(key)).value_or(0);
}

// Whole numbers are read directly because a double is exact only up to 2^53: 9007199254740993
// would lose its last unit. Other text goes through the double, so "2.9" gives 2 and "true" gives
// 1.
qint64 SkyconfInitializer::GetLongValue(const QString& key) {
    bool isWhole = false;
    const qint64 exact = GetStringValue(key).toLongLong(&isWhole);
    return isWhole ? exact : static_cast<qint64>(GetDoubleValue(key));
}

// Any number but 0 is true, so "2" is as good as "true".
bool SkyconfInitializer::GetBoolValue(const QString& key) {
    return GetDoubleValue(key) != 0;
}

void SkyconfInitializer::LogEvent(const QString& name, const EventParameters& parameters) {
    // A failure in analytics is logged here and does not reach the game code that sent the event.
    try {
        Services::Analytics().LogEvent(name, parameters);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

void SkyconfInitializer::Start() {
    // Set before the readiness check, since the chain that it starts passes this value to the
    // fetch.
    _cacheTimespan = isDevBuild ? 0 : kCacheSeconds;
    const auto answered = [this](RemoteConfigService::Readiness status) {
        dependencyStatus = status;
        if (dependencyStatus == RemoteConfigService::Readiness::Available)
            return InitializeSkyconf();
        // No fetch will follow, so the flag is set here for whoever waits for the outcome.
        fetchFailed = true;
        Log::Error("Could not resolve all Skyconf dependencies: {0}", EnumName(dependencyStatus));
    };
    Services::RemoteConfig().CheckReadiness({this, answered});
}

void SkyconfInitializer::InitializeSkyconf() {
    // The handlers are attached before registering, so that a token or message arriving at once is
    // not missed.
    Services::Push().OnTokenReceived.Add(this, &SkyconfInitializer::OnTokenReceived);
    Services::Push().OnMessageReceived.Add(this, &SkyconfInitializer::OnMessageReceived);
    Services::Push().Register();
    Services::Analytics().SetCollectionEnabled(true);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::FbFetchStart);
    const auto configured = [this] {
        Log::Info("RemoteConfig configured and ready!");
        FetchDataAsync();
    };
    // The fetch starts from the callback, after the defaults and the timeout of 10 seconds are in
    // place.
    Services::RemoteConfig().Configure(RemoteConfigValues::Defaults(),
                                       {.timeoutMilliseconds = kFetchTimeoutMilliseconds}, {this, configured});
}

void SkyconfInitializer::FetchDataAsync() {
    Log::Info("Fetching data...");
    Services::RemoteConfig().Fetch(_cacheTimespan, {this, [this](RequestOutcome outcome) { FetchComplete(outcome); }});
}

// Looks at two results: how this request ended, and what the service records about its last fetch.
// The second decides on activation, so a request that did not complete can set `fetchFailed` while
// a recorded success still leads to `initialized`; the flags do not exclude each other.
void SkyconfInitializer::FetchComplete(RequestOutcome outcome) {
    if (outcome == RequestOutcome::Completed) {
        Log::Info("Fetch completed successfully!");
    } else {
        fetchFailed = true;
        Log::Info(outcome == RequestOutcome::Canceled ? "Fetch canceled." : "Fetch encountered an error.");
    }

    const RemoteConfigService::FetchInfo fetch = Services::RemoteConfig().LastFetch();
    switch (fetch.status) {
    case RemoteConfigService::FetchStatus::Pending:
        // No later callback is awaited for a pending fetch, so it counts as failed.
        fetchFailed = true;
        ReportFetch("pending");
        Log::Info("Latest Fetch call still pending.");
        break;
    case RemoteConfigService::FetchStatus::Failure:
        Log::Info(fetch.throttledUntil.IsSet() ? "Fetch throttled until " + fetch.throttledUntil.ToString()
                                               : "Fetch failed for unknown reason");
        fetchFailed = true;
        ReportFetch("failure");
        break;
    case RemoteConfigService::FetchStatus::Success:
        ActivateFetched(fetch.time);
        break;
    }
    GetToken();
    GetInstallationId();
}

void SkyconfInitializer::ActivateFetched(DateTime fetchTime) {
    const auto activated = [this, fetchTime] {
        Log::Info("Remote data loaded and ready (last fetch time {0}).", fetchTime.ToString());
        // Set in the callback and not after the call, because the fetched values are not in use
        // until activation is done.
        initialized = true;
        ReportFetch("success");
    };
    Services::RemoteConfig().Activate({this, activated});
}

// The reply keeps a reference to `identifier` until the answer comes, so pass a member of this
// object and never a local. Any outcome but completion leaves the old text.
Reply<RequestOutcome, QString> SkyconfInitializer::StoreIn(QString& identifier) {
    const auto store = [&identifier](RequestOutcome outcome, const QString& text) {
        if (outcome == RequestOutcome::Completed)
            identifier = text;
    };
    return {this, store};
}

void SkyconfInitializer::GetToken() {
    if (isDevBuild)
        Services::RemoteConfig().RequestInstallationToken(true, StoreIn(token));
}

void SkyconfInitializer::GetInstallationId() {
    if (isDevBuild)
        Services::RemoteConfig().RequestInstallationId(StoreIn(installation_id));
}

void SkyconfInitializer::OnTokenReceived() {
    Log::Info("@@@ Received a registration token");
}

void SkyconfInitializer::OnMessageReceived(const QString& sender) {
    Log::Info("@@@ Received a new message from: {0}", sender);
}

void SkyconfInitializer::DisplayAllKeys() const {
    Log::Info("Current Keys:");
    // Walks the keys that the service knows, so a key known to the built-in defaults alone is not
    // listed.
    for (const QString& key : Services::RemoteConfig().Keys())
        Log::Info("    {0}: {1}", key, GetStringValue(key));
}

// Each call replaces the tables whole. A remote text that cannot be parsed leaves its table empty
// and does not bring back the default JSON, so the lookups below then use their own fallbacks.
void SkyconfInitializer::PrepareData() {
    using Keys = RemoteConfigKeys;
    alternativePrices = RemoteTables::PriceVariants(GetStringValue(Keys::IAP_ALTERNATIVES_KEY));
    emeraldsPrices = RemoteTables::EmeraldPrices(GetStringValue(Keys::EMERALDS_PRICES_KEY));
    alchemyChestPrizes = RemoteTables::Weights(GetStringValue(Keys::ALCHEMY_CHEST_LOOT), "AlchemyChest", "alchemy");
    craftChestPrizes = RemoteTables::Weights(GetStringValue(Keys::CRAFT_CHEST_LOOT), "CraftChest", "craftsman");
    rwChestPrizes = RemoteTables::RewardedChestPrizes(GetStringValue(Keys::RW_CHEST_PRIZES));
    archeryChestPrizes = RemoteTables::Weights(GetStringValue(Keys::ARCHERY_CHEST_LOOT), "ArcheryChest", "archery");
}

// `preset` must not be null. Without a table entry the preset's own `PriceRU` is used, limited to
// the range of an int.
int SkyconfInitializer::GetEmeraldsPrice(const PremiumStorePreset* preset) const {
    if (!emeraldsPrices.contains(preset->id))
        Log::Warning("Emeralds price for {0} not found", preset->id);
    return emeraldsPrices.value(preset->id, Saturated<int>(preset->PriceRU));
}

// The match is exact, so "B", or a product that is not listed, keeps the normal variant.
bool SkyconfInitializer::UseAlternativeIAP(const QString& id) const {
    if (!alternativePrices.contains(id))
        Log::Warning("Alternative price for {0} not found", id);
    return alternativePrices.value(id) == "b";
}

int SkyconfInitializer::GetAlchemyChestPrizeWeight(const QString& name) const {
    return WeightIn(alchemyChestPrizes, "Alchemy", name);
}

int SkyconfInitializer::GetArcheryChestPrizeWeight(const QString& name) const {
    return WeightIn(archeryChestPrizes, "Archery", name);
}

int SkyconfInitializer::GetCraftChestPrizeWeight(const QString& name) const {
    return WeightIn(craftChestPrizes, "Craftsman", name);
}
