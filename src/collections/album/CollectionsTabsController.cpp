#include "collections/album/CollectionsTabsController.h"

#include "collections/album/CollectionViewer.h"
#include "collections/album/CollectionsController.h"
#include "core/progress/UserProgress.h"

namespace {

constexpr double kRiseSeconds = 0.3;

} // namespace

void CollectionsTabsController::Show() {
    popup->Show();
    const CollectionsType opening = OpeningTab();
    for (CollectionViewer* viewer : Scene::FindAll<CollectionViewer>(popup)) {
        viewer->SetAlert(CollectionsController::Instance()->IsAlertActive(viewer->Type()));
        if (viewer->Type() == opening)
            viewer->ShowAfterTheSheet();
    }
    SwitchTab(static_cast<int>(opening));
    StartRoutine(PrepareOtherTabs());
}

// A few cells a frame, once the sheet has risen: made in the frame of a switch, a long tab would make that frame late.
Routine CollectionsTabsController::PrepareOtherTabs() {
    co_await RealSeconds(kRiseSeconds);
    for (CollectionViewer* viewer : Scene::FindAll<CollectionViewer>(popup)) {
        do {
            co_await NextFrame();
        } while (!viewer->Prepare());
    }
}

CollectionsType CollectionsTabsController::OpeningTab() {
    if (!UserProgress::Current()->CollectionsTutorialPassed())
        return CollectionsType::Blocks;
    CollectionsController& album = *CollectionsController::Instance();
    for (const CollectionsType type : kCollectionsTypes) {
        if (album.IsAlertActive(type))
            return type;
    }
    for (const CollectionsType type : kCollectionsTypes) {
        // A gift on the very first entry may be the walkthrough's, and does not choose the tab.
        if (album.Collection(type).FirstUncollected() > 0)
            return type;
    }
    return CollectionsType::Blocks;
}
