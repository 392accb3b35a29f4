/*
 * Keeps the moment of the first start, read from the preferences once and then held in memory. The
 * getter loads it on demand, so no call to SetInstallDateTime is needed first.
 */
#include "core/progress/InstallData.h"

#include "engine/Clock.h"
#include "engine/SavedDocument.h"

namespace {

constexpr auto kKey = "InstallDate";
// Ticks in UTC.
const bool kDeclared = SavedDocuments::DeclareValue<qint64>(kKey);

} // namespace

void InstallData::SetInstallDateTime() {
    Preferences& store = Preferences::Current();
    // A missing entry reads as "0", and text that is not a number converts to 0 as well; both
    // count as unset and lead to a new date.
    installDate = DateTime::FromTicks(store.GetString(kKey, "0").toLongLong());
    if (installDate.IsSet())
        return;
    installDate = Clock::UtcNow();
    store.SetString(kKey, QString::number(installDate.Ticks()));
    store.Flush();
}

DateTime InstallData::GetInstallDateTime() {
    if (!installDate.IsSet())
        SetInstallDateTime();
    return installDate;
}
