/*
 * Swaps the main music for the window's and back as the popup opens and closes, one volume step
 * per frame. Both fades drive the same audio source and share one handle, so a running fade is
 * stopped before another starts; otherwise the two would pull the volume in opposite directions.
 * In the village the main source is left alone.
 */
#include "store/dragonslayer/DragonSlayerChest.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/AudioSource.h"
#include "engine/Clock.h"
#include "field/GameController.h"
#include "store/dragonslayer/DragonslayerSaleController.h"

namespace {

constexpr double kFadeOutTime = 0.5;
constexpr double kFadeInTime = 1;
constexpr float kAsGoodAsSilent = 0.1F;
constexpr float kAsGoodAsFull = 0.95F;

// The village has music of its own, which plays on.
bool IsQuarryHeard() {
    return !GameController::Instance()->IsInVillage();
}

} // namespace

void DragonSlayerChest::OnOpen() {
    if (!IsQuarryHeard())
        return;
    fade_.Stop();
    fade_ = StartRoutine(FadeOut());
    GameController::Instance()->windowAudioSource->Play();
}

void DragonSlayerChest::OnClose() {
    fade_.Stop();
    GameController::Instance()->windowAudioSource->Stop();
    if (IsQuarryHeard())
        fade_ = StartRoutine(FadeIn());
    // The active sale tells the places apart: while it is this one, the chest is being sold from
    // the store's corner.
    const bool inStore = UserProgress::Current()->ActiveSale() == DragonslayerSaleController::SaleId;
    SkyconfInitializer::LogEvent(SkyconfEventKeys::DragonChest,
                                 {{"Placement", inStore ? "Corner" : "Field"}, {"Action", "Watch"}});
}

Routine DragonSlayerChest::FadeOut() {
    AudioSource* mainAudioSource = GameController::Instance()->mainAudioSource;
    // From full volume the loop ends after about 0.45 seconds; a volume already under the
    // threshold pauses at once.
    while (mainAudioSource->Volume() >= kAsGoodAsSilent) {
        mainAudioSource->SetVolume(mainAudioSource->Volume() - static_cast<float>(Clock::DeltaTime() / kFadeOutTime));
        co_await NextFrame();
    }
    mainAudioSource->Pause();
    // Restored only after the pause, so the jump is not heard and the source is not left near
    // silence.
    mainAudioSource->SetVolume(1);
}

Routine DragonSlayerChest::FadeIn() {
    AudioSource* mainAudioSource = GameController::Instance()->mainAudioSource;
    mainAudioSource->SetVolume(0);
    mainAudioSource->UnPause();
    // If unpausing did not get the source playing, it is started here, still at volume 0.
    if (!mainAudioSource->IsPlaying())
        mainAudioSource->Play();
    while (mainAudioSource->Volume() <= kAsGoodAsFull) {
        co_await NextFrame();
        mainAudioSource->SetVolume(mainAudioSource->Volume() + static_cast<float>(Clock::DeltaTime() / kFadeInTime));
    }
    // Closes the gap above 0.95 and ends at exactly 1, whatever the last frame added.
    mainAudioSource->SetVolume(1);
}
