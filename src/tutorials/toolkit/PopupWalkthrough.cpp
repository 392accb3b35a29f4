/*
 * Fetches the named popup as the walkthrough's screen and runs OnPopupShown at each showing.
 */
#include "tutorials/toolkit/PopupWalkthrough.h"

#include "engine/Popup.h"
#include "engine/Popups.h"

void PopupWalkthrough::Start() {
    screen = popup = Popups::Get(popupName_);
    popup->OnShown.Add(this, &PopupWalkthrough::OnPopupShown);
}
