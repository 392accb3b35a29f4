/*
 * Plays the reveal of a skin that has just been opened. The event from `SkinsProgress` picks the
 * skin, resets the flags that the popup draws from and starts one of two timed routines, each of
 * which ends by setting `skin`.
 */
#include "collections/skins/NewSkinPreview.h"

#include "collections/skinchest/SkinChestController.h"
#include "collections/skins/SkinsProgress.h"
#include "core/widgets/ImageFader.h"
#include "engine/Audio.h"
#include "ui/Toasts.h"

namespace {

constexpr double kChestRattles = 1.5;
constexpr double kChestStandsOpen = 1;
constexpr double kChestSkinRises = 1.5;
constexpr double kRewardedSkinRises = 2;

} // namespace

void NewSkinPreview::Start() {
    SkinsProgress::OnSkinOpened.Add(this, &NewSkinPreview::UpdatePreview);
}

void NewSkinPreview::UpdatePreview(int id, SkinStatus /*status*/, bool force) {
    if (force)
        return;
    SetSkinId(id);
    // `chest` goes off when the skin comes out; `bg` keeps its value for the whole reveal.
    bg = chest = Preset().Type == SkinType::Chest;
    chestOpenEffect = skinOpenEffect = skin = false;
    // The flags above are set without `Publish`, so this signal reports them together.
    Q_EMIT changed();
    panel->Show();
    // A reveal that still runs would go on setting flags in the new one.
    animation_.Stop();
    animation_ = StartRoutine(chest ? StartChestAnimation() : StartRewardedAnimation());
}

// The skin is named 1.5 + 1 + 1.5 = 4 seconds after the start, against 2 for a rewarded one.
Routine NewSkinPreview::StartChestAnimation() {
    Audio::Play("skin_chest");
    co_await Seconds(kChestRattles);
    Publish(chestOpenEffect, true);
    Publish(skinOpenEffect, true);
    co_await Seconds(kChestStandsOpen);
    Publish(chest, false);
    Q_EMIT particles();
    co_await Seconds(kChestSkinRises);
    Publish(chestOpenEffect, false);
    Publish(skin, true);
}

Routine NewSkinPreview::StartRewardedAnimation() {
    Audio::Play("reward");
    Publish(skinOpenEffect, true);
    Q_EMIT particles();
    co_await Seconds(kRewardedSkinRises);
    Publish(skin, true);
}

void NewSkinPreview::OnClick() {
    for (ImageFader* fader : Scene::FindAll<ImageFader>(panel))
        fader->Fade();
    panel->Hide();
    Toasts::Instance()->Resume();
    SkinChestController::Instance()->ClosePopup();
}
