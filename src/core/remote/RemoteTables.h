#pragma once

#include <QMap>
#include <QString>

// One prize on the rewarded chest's reel.
struct RwChestPrize {
    QString id;
    int count = 0;
    int weight = 0;
};

// Reads the remote values that hold JSON. Numbers may come as text. A bad entry is left out, and a table that cannot
// be read at all is logged and comes back empty.
namespace RemoteTables {

QMap<QString, QString> PriceVariants(const QString& json);
QMap<QString, int> EmeraldPrices(const QString& json);
QMap<QString, int> Weights(const QString& json, const char* member, const QString& chest);
QList<RwChestPrize> RewardedChestPrizes(const QString& json);

} // namespace RemoteTables
