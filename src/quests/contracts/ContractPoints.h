#pragma once

#include <QList>
#include <QMap>

// How the generator may split a contract's total of points. Each value of a split buys one goal or one reward. Splits
// are drawn evenly, so one that is listed twice comes twice as often; a few overshoot their total.
namespace ContractPoints {

using Split = QList<int>;
using Table = QMap<int, QList<Split>>;

extern const QList<int> simplePoints;
extern const QList<int> complexPoints;

extern const Table rewardPoints;
extern const Table goalsBringPoints;
extern const Table goalsMonstersPoints;

} // namespace ContractPoints
