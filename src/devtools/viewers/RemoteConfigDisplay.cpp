/*
 * Finds the display within a named popup and writes a text into it. The popup to open or close is
 * the one found above the display's own object, so a display has to be placed under one.
 */
#include "devtools/viewers/RemoteConfigDisplay.h"

#include "engine/Popup.h"
#include "engine/Popups.h"

void RemoteConfigDisplay::ShowIn(const QString& popupName, const QString& value) {
    if (auto* display = Scene::Component<RemoteConfigDisplay>(Popups::Get(popupName)))
        display->Show(value);
}

void RemoteConfigDisplay::Show(const QString& value) {
    Scene::FindAbove<Popup>(Object())->Show();
    Publish(text, value);
}

void RemoteConfigDisplay::Hide() {
    Scene::FindAbove<Popup>(Object())->Hide();
}
