/*
 * Decides which brick offer fits the moment and opens its popup. The remote value blocks_offer
 * selects the variant, and only that variant's settings are read. The village first notes a
 * building through OnBuildingBlocksRequired or OnBuildEnded, and Show then uses the name and brick
 * total noted last.
 */
#include "store/offers/bricks/BlocksOfferController.h"

#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "store/offers/bricks/BlocksOfferPopups.h"
#include "tutorials/WalkthroughFlags.h"

namespace {

const QString popup1Name = QStringLiteral("BlocksOfferPopup1");
const QString popup2Name = QStringLiteral("BlocksOfferPopup2");
constexpr int kSampleBuildingBricks = 100;

void ShowTiers(int totalBricks, const QString& name) {
    if (auto* popup = ProductPopup::Fetch<BlocksOfferPopup2>(popup2Name))
        popup->Show(totalBricks, name);
}

} // namespace

BlocksOfferController::BlocksOfferController()
    : blocks_offer(SkyconfInitializer::GetByteValue(RemoteConfigKeys::BLOCKS_OFFER)) {
    if (blocks_offer == kPack) {
        _offer1Mode = SkyconfInitializer::GetIntValue(RemoteConfigKeys::BLOCKS_OFFER1_MODE);
        _offer1Coef = SkyconfInitializer::GetDoubleValue(RemoteConfigKeys::BLOCKS_OFFER1_COEF);
    } else if (blocks_offer == kTiers) {
        // Under the other variants this stays at -1, which keeps BuildEndEnabled false.
        _offer2Buildend = SkyconfInitializer::GetIntValue(RemoteConfigKeys::BLOCKS_OFFER2_BUILDEND);
    }
}

bool BlocksOfferController::IsAvailable() const {
    return IsActive() && UserProgress::Current()->VillageTutorialPassed() && !CltblVillageTutorialInProgress.Value();
}

bool BlocksOfferController::OnBuildingBlocksRequired(int totalBricks, int requiredBricks, const QString& name) {
    _buildingName = name;
    _totalBricks = totalBricks;
    // The pack is offered for any shortage, the sizes only from 25 missing bricks: 24 gives false,
    // 25 gives true.
    return blocks_offer == kPack || (blocks_offer == kTiers && requiredBricks >= _requiredBricksTreshold);
}

void BlocksOfferController::OnBuildEnded(int totalBricks, const QString& name) {
    _buildingName = name;
    _totalBricks = totalBricks;
    // Feeds IsBuildEndAvailable: with a setting of 3 it holds after the third and the sixth
    // finished building.
    ++_buildEndedCounter;
}

void BlocksOfferController::Show(const QString& /*id*/, const Callback& callback, bool force) {
    if (IsActive()) {
        ShowOffer(blocks_offer);
    } else if (force) {
        // A forced showing works even with the offer switched off. No building need have been
        // noted, so it takes a sample one without a name.
        ShowTiers(kSampleBuildingBricks, {});
    }
    callback();
}

void BlocksOfferController::ShowOffer(int id) {
    // An id other than these two opens nothing.
    if (id == kTiers)
        return ShowTiers(_totalBricks, _buildingName);
    if (auto* popup = id == kPack ? ProductPopup::Fetch<BlocksOfferPopup1>(popup1Name) : nullptr)
        popup->Show(_offer1Coef, _offer1Mode, _buildingName);
}
