/*
 * Turns groups of remote settings into plain text and sends them to the popup, or copies an
 * identifier to the clipboard. Simple settings are read by key through the typed helpers, while
 * prices and prizes come from tables that the initializer already holds. The helpers return text
 * that begins with a line break, so a topic is just their results added together in display order.
 * The text is built when a handler is called and does not follow later changes.
 */
#include "devtools/viewers/RemoteConfigViewer.h"

#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Format.h"
#include "services/Services.h"
#include "services/system/SystemService.h"

#include <QJsonDocument>

namespace {

using Keys = RemoteConfigKeys;

// The instance is looked up at each call and not kept. It must exist by then, because it is
// dereferenced.
const SkyconfInitializer& Remote() {
    return *SkyconfInitializer::Instance();
}

// The break comes first, so lines can be joined without a separator: a key "a" with the value 3
// gives a break and then "a: 3".
template <class T> QString Line(const QString& key, const T& value) {
    return Format("\n{0}: {1}", key, value);
}

// The helper's name decides which getter reads the key, so a setting that changes its type must
// also change its helper in the topics below.
QString Int(const char* key) {
    return Line(key, SkyconfInitializer::GetIntValue(key));
}

QString Bool(const char* key) {
    return Line(key, SkyconfInitializer::GetBoolValue(key));
}

QString Float(const char* key) {
    return Line(key, SkyconfInitializer::GetFloatValue(key));
}

// The text is parsed only to print it again with indentation. Anything that does not parse to an
// object, an array or an empty text included, is shown raw after a note, so that a broken setting
// can still be read.
QString JsonObject(const char* key) {
    const QString text = SkyconfInitializer::GetStringValue(key);
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    return Line(key, json.isObject() ? QString::fromUtf8(json.toJson()) : "not a JSON object: " + text);
}

// A QMap is walked in the order of its keys, so the lines are sorted by key and not by value. An
// empty table gives an empty text.
template <class T> QString Lines(const QMap<QString, T>& table, const QString& indent = {}) {
    QString lines;
    // The indent is joined to the key because Line puts its break in front: a tab, "gold" and 5
    // give a break, a tab and "gold: 5".
    for (const auto& [key, value] : table.asKeyValueRange())
        lines += Line(indent + key, value);
    return lines;
}

// The empty value turns the first line into a heading for the weights indented under it. With no
// weights, the heading still appears.
QString Prizes(const char* key, const QMap<QString, int>& weights) {
    return Line(key, "") + Lines(weights, "\t");
}

} // namespace

// Since the second table begins with a break of its own, the one added here leaves a blank line
// between the two.
void RemoteConfigViewer::PremiumStorePrices() {
    ShowViewer(Lines(Remote().alternativePrices) + "\n" + Lines(Remote().emeraldsPrices));
}

void RemoteConfigViewer::GetAlchemyChestParams() {
    ShowViewer(Int(Keys::ALCHEMY_CHEST_OFFER_FQ) + Int(Keys::ALCHEMY_CHEST_OFFER_START) +
               Int(Keys::ALCHEMY_CHEST_LVL_START) + Bool(Keys::ALCHEMY_CHEST_ON) +
               Prizes(Keys::ALCHEMY_CHEST_LOOT, Remote().alchemyChestPrizes));
}

void RemoteConfigViewer::GetCraftChestParams() {
    ShowViewer(Int(Keys::CRAFT_CHEST_OFFER_FQ) + Int(Keys::CRAFT_CHEST_OFFER_START) + Int(Keys::CRAFT_CHEST_LVL_START) +
               Bool(Keys::CRAFT_CHEST_ON) + Prizes(Keys::CRAFT_CHEST_LOOT, Remote().craftChestPrizes));
}

void RemoteConfigViewer::GetArcheryChestParams() {
    ShowViewer(Bool(Keys::ARCHERY_CHEST_OFF) + Int(Keys::ARCHERY_CHEST_START) + Int(Keys::ARCHERY_CHEST_SALE_TIME) +
               Bool(Keys::ARCHERY_CHEST_SALE) + Int(Keys::ARCHERY_CHEST_MERGE_INTERVAL) +
               Prizes(Keys::ARCHERY_CHEST_LOOT, Remote().archeryChestPrizes));
}

// These prizes carry a count as well as a weight, which the table taken by Prizes has no room for,
// so the heading and the indented lines are put together here in the same layout. A prize of 2
// with a weight of 10 ends in "2 (weight=10)".
void RemoteConfigViewer::GetEnigmaChestParams() {
    QString prizes = Line(Keys::RW_CHEST_PRIZES, "");
    for (const RwChestPrize& prize : Remote().GetRwChestPrizes())
        prizes += Format("\n\t{0}: {1} (weight={2})", prize.id, prize.count, prize.weight);
    ShowViewer(Int(Keys::RW_CHEST_START_LVL) + Int(Keys::RW_CHEST_CAP) + Int(Keys::RW_CHEST_FREQ) + prizes);
}

void RemoteConfigViewer::GetEnergyParams() {
    ShowViewer(Bool(Keys::ENERGY_ON) + Int(Keys::ENERGY_MAX_VALUE) + Int(Keys::ENERGY_START_POINT) +
               Int(Keys::ENERGY_RESTORE_COUNT) + Int(Keys::ENERGY_RESTORE_INTERVAL));
}

void RemoteConfigViewer::GetDragonChestParams() {
    ShowViewer(Int(Keys::DRAGON_CHEST_SPAWN_LVL) + Int(Keys::DRAGON_CHEST_ONFIELD_DURATION) +
               Int(Keys::DRAGON_CHEST_OUTFIELD_DURATION));
}

void RemoteConfigViewer::GetFurnaceBrewingParams() {
    ShowViewer(Int(Keys::IMPR_BREWING_FREQ) + Int(Keys::IMPR_BREWING_START) + Int(Keys::IMPR_FURNACE_FREQ) +
               Int(Keys::IMPR_FURNACE_START));
}

void RemoteConfigViewer::GetInterstitialParams() {
    ShowViewer(Bool(Keys::INT_BOSS_WIN) + Bool(Keys::INT_CRAFT_BUTTON) + Bool(Keys::INT_DRAGON_CHEST) +
               Bool(Keys::INT_GAME_RETURN) + Int(Keys::INT_LEVEL_START) + Bool(Keys::INT_MENU_BUTTON) +
               Int(Keys::INT_MIN_INTERVAL));
}

// The two intervals are read as fractional numbers, and the parameters are one JSON text, which is
// laid out over several lines.
void RemoteConfigViewer::GetOffersParams() {
    ShowViewer(Float(Keys::OFFER_MIN_INTERVAL) + Float(Keys::OFFER_INACTIVITY_INTERVAL) +
               JsonObject(Keys::OFFER_PARAMS));
}

// Settings from several features share this topic. They appear in the order written here, so a new
// one can go wherever it reads best.
void RemoteConfigViewer::GetOtherParams() {
    ShowViewer(Int(Keys::BOOSTER_POPUP_LVL) + Int(Keys::BOOSTER_POPUP_FREQ) + Int(Keys::RV_RETURN_INTERVAL) +
               Int(Keys::RV_RETURN_X2) + Int(Keys::TASK_X2_BLOCK) + Bool(Keys::CLCTBL_ORDER_FORCE_ON) +
               Bool(Keys::CLCTBL_ORDER_ON) + Int(Keys::IAP_EMERALD_COLOR) + Bool(Keys::PREMIUM_ISLANDS_ON) +
               Bool(Keys::PREMIUM_ISLANDS_FORCE_OFF) + Int(Keys::IAP_SHOP_MODE) + Int(Keys::SUPERSALE_START) +
               Bool(Keys::IDFA_ASK) + Int(Keys::IDFA_PLACEMENT));
}

// The token goes to the clipboard alone; the popup is not opened and its text stays as it was.
void RemoteConfigViewer::OnCopyTokenButtonClick() {
    Services::System().SetClipboard(Remote().Token());
}

void RemoteConfigViewer::OnCopyIdButtonClick() {
    Services::System().SetClipboard(Remote().InstallationId());
}
