#pragma once

#include <QMap>
#include <QString>

// The built-in defaults of the remote configuration.
struct RemoteConfigValues {
    // Every key with its default, as text.
    static const QMap<QString, QString>& Defaults();

    static const char* const IAP_ALTERNATIVES_VALUES;
    static const char* const EMERALD_PRICES;
    static const char* const BOOSTER_LIST_DEFAULTS;
    static const char* const ALCHEMY_CHEST_LOOT_DEAFULTS;
    static const char* const CRAFT_CHEST_LOOT_DEAFULTS;
    static const char* const ARCHERY_CHEST_LOOT_DEAFULTS;
    static const char* const RW_CHEST_PRIZES_DEFAULTS;
    static const char* const OFFER_PARAMS;
};
