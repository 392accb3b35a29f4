/*
 * Copies the card's state from `LocalAdvertising` whenever the card changes, and forwards presses
 * to it.
 */
#include "services/ads/AdCardView.h"

#include "services/ads/LocalAdvertising.h"

int AdCardView::Seconds() {
    return LocalAdvertising::kSeconds;
}

void AdCardView::Click() {
    LocalAdvertising::Instance()->Click();
}

void AdCardView::Close() {
    LocalAdvertising::Instance()->Close();
}

void AdCardView::Awake() {
    LocalAdvertising::Instance()->OnCardChanged.Add(this, &AdCardView::Refresh);
}

void AdCardView::Refresh() {
    const LocalAdvertising* ads = LocalAdvertising::Instance();
    Publish(secondsLeft_, ads->SecondsLeft());
    Publish(rewarded_, ads->Showing() == AdKind::Rewarded);
    // Visibility is published last, so the countdown and kind are already current when the card
    // appears.
    Publish(showing_, ads->Showing().has_value());
}
