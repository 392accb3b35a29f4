/*
 * Presents a skin as a row of the picker and clears its "new" mark once the row is seen. When a
 * row with a new skin is enabled, a routine polls until its button is visible, then tells
 * `SkinsProgress` and later removes the dot.
 */
#include "collections/skins/SkinPickerItem.h"

#include "collections/skins/SkinsProgress.h"
#include "core/scene/Extensions.h"
#include "engine/Localization.h"

#include <QRegularExpression>

namespace {

constexpr double kVisibilityPeriod = 1;
constexpr double kAlertLingers = 1;

} // namespace

void SkinPickerItem::OnEnable() {
    SetAlert(SkinsProgress::Instance()->NewSkinsIds().contains(SkinId()));
    if (alert)
        StartRoutine(CheckVisibility());
}

void SkinPickerItem::PickSkin() {
    SkinsProgress::Instance()->EquipSkin(SkinId());
}

QString SkinPickerItem::FormatString(QString text) {
    // The lazy `.*?` stops at the first `>`: "<b>5</b> gold" becomes "5 gold", where a greedy
    // match would leave only " gold".
    static const QRegularExpression kTag("<.*?>");
    return text.remove(kTag);
}

QString SkinPickerItem::Image() const {
    return IsOwned() ? Preset().AvailableIcon : Preset().UnavailableIcon;
}

QString SkinPickerItem::SkinButtonTitle() const {
    if (!IsOwned())
        return Localization::Translate("SkinWindow.Title4");
    return Localization::Translate(IsWorn() ? "SkinWindow.Title2" : "SkinWindow.Title3");
}

bool SkinPickerItem::IsWorn() const {
    return Preset().Status == SkinStatus::Active;
}

Routine SkinPickerItem::CheckVisibility() {
    do {
        // The wait comes before the check, so a row that is scrolled past between two checks stays
        // new.
        co_await Seconds(kVisibilityPeriod);
    } while (!RectTransformExtension::IsVisibleFrom(skinButton));
    OnBecameVisible();
}

void SkinPickerItem::OnBecameVisible() {
    Log::Info("OnBecameVisible {0}", SkinId());
    // The skin counts as viewed from here on, while the dot stays for one more second.
    SkinsProgress::Instance()->OnNewSkinViewed(SkinId());
    After(kAlertLingers, [this] { SetAlert(false); });
}
