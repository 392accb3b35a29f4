/*
 * Opens a panel with the item's picture and title, and plays a sound, when either of two events
 * reports an item; a click closes it and resumes the toasts.
 */
#include "items/description/NewItemPreview.h"

#include "core/progress/UserProgress.h"
#include "core/text/TextUtils.h"
#include "engine/Audio.h"
#include "items/model/ItemSO.h"
#include "store/front/PremiumStoreInitializer.h"
#include "ui/Toasts.h"

void NewItemPreview::Awake() {
    UserProgress::OnNewItemSeen.Add(this, &NewItemPreview::UpdatePreview);
    PremiumStoreInitializer::Instance()->OnNewItemShow.Add(this, &NewItemPreview::UpdatePreview);
}

void NewItemPreview::UpdatePreview(const ItemSO* item) {
    // An item reported during the tutorial is dropped, not kept for later.
    if (!item || !UserProgress::Current()->TutorialPassed())
        return;
    Publish(icon_, item->itemSprite);
    Publish(title_, Translated(item->localizationKey));
    panel_->Show();
    Audio::Play("new_item");
}

void NewItemPreview::OnClick() {
    panel_->Hide();
    Toasts::Instance()->Resume();
}
