/*
 * Settles a bought chest with a spin that survives an interrupted session. Open notes the product
 * id under a saved key and shows the popup; Start draws the prize and spins; OnPrizeReady pays it
 * and removes the key. If the key is still there later, OpenUnpaid opens the chest again. Taking
 * the prize just closes the popup and marks the item as seen, since payment has already been made
 * by then.
 */
#include "store/offers/chests/ChestRoulettes.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"
#include "field/GameController.h"
#include "field/chests/CurrencyPrize.h"
#include "field/saving/SaveAll.h"
#include "items/model/ItemSO.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/offers/OffersState.h"
#include "store/offers/chests/ChestPrizes.h"
#include "store/purchase/ProductGrants.h"

namespace {

// Holds the id of a chest from its purchase until its reel stops.
const QString kUnpaidChestKey = QStringLiteral("UnpaidChest");
// Removed once the chest is paid.
const bool kDeclared = SavedDocuments::DeclareValue<QString>(kUnpaidChestKey, Saved::Id("product")) &&
                       (Preferences::DeclareRemovable(kUnpaidChestKey), true);

const QString alchemyChestPopup = QStringLiteral("AlchemyChestPopup");
const QString craftsmanChestPopupName = QStringLiteral("CraftsmanChestRoulettePopup");
const QString archeryChestPopupName = QStringLiteral("ArcheryChestRoulettePopup");

// Serves two purposes: it names the popup to open, and its empty result tells Pays that the
// product is not a roulette chest. A new chest has to be added here to be recognised.
QString PopupOf(const QString& productId) {
    if (productId == IAPProductId::alchemy_chest)
        return alchemyChestPopup;
    if (productId == IAPProductId::craftsman_chest)
        return craftsmanChestPopupName;
    return productId == IAPProductId::archery_chest ? archeryChestPopupName : QString();
}

} // namespace

bool ChestRoulette::Pays(const QString& productId) {
    return !PopupOf(productId).isEmpty();
}

void ChestRoulette::Open(const QString& productId) {
    // The debt is noted before the popup appears, so a session that ends during the spin still
    // leaves the id for OpenUnpaid. Just one id fits under the key, and a second chest opened
    // before the first is paid replaces it.
    Preferences::Current().SetString(kUnpaidChestKey, productId);
    Popups::Show(PopupOf(productId));
}

void ChestRoulette::OpenUnpaid() {
    const QString productId = Preferences::Current().GetString(kUnpaidChestKey);
    if (Pays(productId)) {
        Open(productId);
    } else if (!productId.isEmpty()) {
        // An id that no longer names a chest is reported and forgotten, or it would turn up again
        // at every call.
        Saved::Unknown("unpaid chest", productId);
        Preferences::Current().DeleteKey(kUnpaidChestKey);
    }
}

void ChestRoulette::Start() {
    Present(*PremiumShopUtils::Instance()->GetPresetById(productId_));
    // The controller receives a pointer to the table, which works because Of returns the loaded
    // asset and not a temporary.
    rouletteController->Init(&ChestPrizes::Of(productId_));
    // OnPrizeReady reads _prize, so the callback must come after this assignment and not from
    // within Run.
    _prize = rouletteController->Run([this] { OnPrizeReady(); });
}

void ChestRoulette::OnPrizeReady() {
    Publish(prizeReady_, true);
    // ItemSo is read for every prize, so currency prizes need an item too.
    Publish(description_, Localization::Translate(_prize.ItemSo->localizationKey));
    Pay(_prize);
    // The key goes after the payment and before the save. Removed earlier, it could leave a chest
    // that is neither paid nor remembered.
    Preferences::Current().DeleteKey(kUnpaidChestKey);
    SaveAll();
    SkyconfInitializer::LogEvent(eventName_, {{"ID", _prize.Id}});
}

void ChestRoulette::Pay(const RoulettePrizePreset& prize) {
    ProductGrants::AddToChest(prize.ItemSo, prize.Count);
}

void ChestRoulette::OnPrizeTake() {
    Hide();
    if (!UserProgress::Current()->IsItemSeen(_prize.ItemSo->name))
        UserProgress::Current()->OnItemSeen(_prize.ItemSo, true, false);
}

AlchemyChestController::AlchemyChestController()
    : ChestRoulette(IAPProductId::alchemy_chest, SkyconfEventKeys::AlchemyChest) {}

CraftsmanChestRouletteController::CraftsmanChestRouletteController()
    : ChestRoulette(IAPProductId::craftsman_chest, SkyconfEventKeys::CraftChest) {}

ArcheryChestController::ArcheryChestController()
    : ChestRoulette(IAPProductId::archery_chest, SkyconfEventKeys::ArcheryChest) {}

// Differs from ArcheryChestController in its Pay override; the product and the event are the same.
ArcheryChestRouletteController::ArcheryChestRouletteController()
    : ChestRoulette(IAPProductId::archery_chest, SkyconfEventKeys::ArcheryChest) {}

void ArcheryChestRouletteController::Pay(const RoulettePrizePreset& prize) {
    // A prize that PayCurrencyPrize does not handle falls back to the base class, which puts the
    // item in the chest.
    if (!PayCurrencyPrize(prize))
        ChestRoulette::Pay(prize);
    // Tested however the prize was paid. OnPrizeReady saves after Pay returns, so the flag is set
    // before that save.
    if (prize.ItemSo->path == mainPrize)
        OffersState::Instance()->SetCrossbowReceived(true);
}
