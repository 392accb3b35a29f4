/*
 * Keeps the album's button locked until the highest open level reaches UNLOCK_LVL, and then lets a
 * tap open the popup. The level is checked at the start and after each merge, until the unlock
 * drops the subscription.
 */
#include "collections/album/CollectionButton.h"

#include "collections/album/CollectionsController.h"
#include "collections/album/CollectionsTabsController.h"
#include "engine/Popups.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"

namespace {

constexpr double kNoticeSeconds = 3;

} // namespace

void CollectionButton::Start() {
    NewBlockPreview::OnBricksMerge.Add(this, &CollectionButton::OnNewLvlUnlocked);
    // Covers a player who is already far enough. It follows the subscription, so that an immediate
    // unlock can remove it again.
    OnNewLvlUnlocked();
}

void CollectionButton::OnNewLvlUnlocked() {
    if (MergeController::Instance()->MaxOpenLevel() < UNLOCK_LVL)
        return;
    ActivateButton();
    NewBlockPreview::OnBricksMerge.Remove(this);
}

void CollectionButton::ActivateButton() {
    Publish(_isActive, true);
    CollectionsController::Instance()->UpdateButtonAlert();
}

void CollectionButton::OnButtonClicked() {
    if (!_isActive) {
        Publish(notification, true);
        // A repeated tap starts the three seconds anew; otherwise the earlier wait would hide the
        // notice too soon.
        hideNotification_.Stop();
        hideNotification_ = After(kNoticeSeconds, [this] { Publish(notification, false); });
    } else if (Popup* popup = Popups::Get(POPUP_NAME)) {
        popup->Find<CollectionsTabsController>()->Show();
    }
}
