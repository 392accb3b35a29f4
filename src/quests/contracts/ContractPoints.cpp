/*
 * Holds the ways to split each point total, in three tables keyed by total: one for rewards and
 * two for goals. The generator picks a total, looks it up and buys one entry for each value of the
 * split it draws. The tables copy the lists above them during static initialization, so the lists
 * have to stay defined first. A new total needs a row in all three tables, as the lookup is not
 * checked.
 */
#include "quests/contracts/ContractPoints.h"

namespace ContractPoints {
namespace {

// The order within a reward split does not show, because the finished rewards are sorted by count.
const QList<Split> _20pointsRewards{{20}, {15, 5}, {10, 10}, {10, 5, 5}};
const QList<Split> _25pointsRewards{{25}, {20, 5}, {15, 10}, {15, 5, 5}, {10, 10, 5}};
const QList<Split> _30pointsRewards{{30}, {25, 5}, {20, 10}, {20, 5, 5}, {15, 10, 5}, {10, 10, 10}};
const QList<Split> _50pointsRewards{
    {30, 20},    {25, 25},         {30, 15, 5},     {30, 10, 10},        {25, 15, 10},
    {25, 20, 5}, {15, 15, 10, 10}, {20, 15, 10, 5}, {15, 10, 10, 10, 5}, {20, 10, 10, 5, 5}};
// {15, 15, 10, 10, 5} fills two of the ten places, so it comes up in 2 draws out of 10.
const QList<Split> _55pointsRewards{{30, 25},           {30, 20, 5},        {30, 15, 10},     {25, 15, 15},
                                    {20, 20, 15},       {15, 15, 15, 10},   {20, 15, 10, 10}, {15, 15, 10, 10, 5},
                                    {20, 15, 10, 5, 5}, {15, 15, 10, 10, 5}};
// The last split adds up to 75, ten more than its total.
const QList<Split> _65pointsRewards{{30, 25, 10},       {30, 20, 15},       {25, 25, 15},    {30, 25, 5, 5},
                                    {25, 20, 10, 10},   {30, 20, 10, 5},    {25, 20, 15, 5}, {25, 15, 10, 10, 5},
                                    {30, 15, 10, 5, 5}, {20, 20, 15, 15, 5}};
// Order matters in the goal splits up to 30, because a simple contract spends the first value on a
// monster: {15, 5} looks for a 15-point monster, {5, 15} for a 5-point one.
const QList<Split> _20pointsGoals{{20}, {15, 5}, {5, 15}, {10, 10}, {10, 5, 5}, {5, 5, 10}};
const QList<Split> _25pointsGoals{{20, 5}, {15, 10}, {10, 15}, {15, 5, 5}, {10, 10, 5}, {5, 10, 10}, {5, 5, 15}};
const QList<Split> _30pointsGoals{{20, 10}, {15, 15}, {20, 5, 5}, {15, 10, 5}, {5, 10, 15}, {10, 10, 10}, {10, 5, 15}};
// For complex contracts made of monsters alone. Values reach 20 and the longest splits have six
// goals, so the pool needs at least six different monsters.
const QList<Split> _50pointsMonstersGoals{{20, 20, 10},    {20, 15, 15},           {15, 15, 10, 10},
                                          {15, 15, 15, 5}, {15, 15, 10, 10, 5, 5}, {15, 10, 10, 5, 5, 5}};
const QList<Split> _55pointsMonstersGoals{{20, 20, 15},        {20, 20, 10, 5},        {20, 15, 10, 10},
                                          {20, 15, 15, 5},     {20, 15, 10, 10, 5, 5}, {20, 10, 10, 5, 5, 5},
                                          {20, 10, 10, 10, 5}, {15, 10, 10, 10, 5, 5}};
const QList<Split> _65pointsMonstersGoals{{20, 20, 15, 10},      {20, 20, 15, 10},    {20, 20, 15, 5, 5},
                                          {20, 20, 10, 10, 5},   {20, 15, 15, 10, 5}, {15, 15, 10, 10, 10, 5},
                                          {20, 15, 10, 10, 5, 5}};
// For complex contracts made of items alone. Values stop at 15, and the longest split, under 65,
// has eight goals, each needing an item of its own.
const QList<Split> _50pointsBringGoals{{15, 15, 10, 10},       {15, 15, 15, 5},      {15, 10, 10, 10, 5},
                                       {10, 10, 10, 10, 5, 5}, {10, 10, 10, 10, 10}, {10, 10, 10, 5, 5, 5, 5}};
const QList<Split> _55pointsBringGoals{{15, 15, 15, 10},         {15, 15, 15, 5, 5},      {15, 10, 10, 10, 5, 5},
                                       {15, 10, 10, 5, 5, 5, 5}, {10, 10, 10, 10, 10, 5}, {15, 10, 10, 5, 5, 5, 5}};
const QList<Split> _65pointsBringGoals{{15, 15, 15, 10, 10},       {15, 15, 15, 10, 10},
                                       {15, 15, 15, 10, 5, 5},     {15, 15, 10, 10, 5, 5, 5},
                                       {15, 10, 10, 10, 10, 5, 5}, {15, 10, 10, 10, 5, 5, 5, 5}};

} // namespace

const QList<int> simplePoints{20, 25, 30};
const QList<int> complexPoints{50, 55, 65};

const Table rewardPoints{
    {20, _20pointsRewards}, {25, _25pointsRewards}, {30, _30pointsRewards},
    {50, _50pointsRewards}, {55, _55pointsRewards}, {65, _65pointsRewards},
};
// The rows up to 30 are the same as in goalsMonstersPoints, so a simple contract can mix both
// kinds of goal from either table.
const Table goalsBringPoints{
    {20, _20pointsGoals},      {25, _25pointsGoals},      {30, _30pointsGoals},
    {50, _50pointsBringGoals}, {55, _55pointsBringGoals}, {65, _65pointsBringGoals},
};
const Table goalsMonstersPoints{
    {20, _20pointsGoals},         {25, _25pointsGoals},         {30, _30pointsGoals},
    {50, _50pointsMonstersGoals}, {55, _55pointsMonstersGoals}, {65, _65pointsMonstersGoals},
};

} // namespace ContractPoints
