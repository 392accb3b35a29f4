/*
 * Polls the preferences for a trouble and publishes its translated message. The trouble is held
 * until the player dismisses it, and no other is taken meanwhile.
 */
#include "core/progress/SaveTroubleWatcher.h"

#include "engine/EnumName.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"

void SaveTroubleWatcher::Update() {
    if (shown_)
        return;
    shown_ = Preferences::Current().TakeTrouble();
    if (shown_)
        Publish(message_, Localization::Translate("SaveTrouble." + EnumName(*shown_)));
}

void SaveTroubleWatcher::Dismiss() {
    // The exchange empties shown_, so a second call dismisses nothing, and the next Update may
    // take the next trouble.
    if (const std::optional<SaveTrouble> read = std::exchange(shown_, std::nullopt))
        Preferences::Current().Dismiss(*read);
    Publish(message_, QString());
}
