#include "core/progress/SaveTroubleWatcher.h"

#include "engine/EnumName.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"

void SaveTroubleWatcher::Update() {
    if (!message_.isEmpty())
        return;
    if (const std::optional<SaveTrouble> trouble = Preferences::Current().TakeTrouble())
        Publish(message_, Localization::Translate("SaveTrouble." + EnumName(*trouble)));
}
