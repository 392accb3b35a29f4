/*
 * Shows a popup looked up by name, and hides a whole list of popups in one call.
 */
#include "core/widgets/PopupOpeners.h"

#include "engine/Popups.h"
#include "engine/Run.h"

void OpenPopup::Open() {
    if (onlyDevMode && !Run::Options().developer)
        return;
    // Looked up again only while none is held; a QPointer empties itself when its popup is
    // destroyed.
    if (!popup_)
        popup_ = Popups::Get(popupName);
    if (popup_)
        popup_->Show();
}

void PopupsController::CloseInterruptedPopups() {
    for (Popup* popup : popups_)
        popup->HideAtOnce();
}
