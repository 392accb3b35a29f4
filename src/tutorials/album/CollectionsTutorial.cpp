/*
 * Leads the player through the first gift of the blocks tab, the switch to the monsters tab and
 * the first gift there. Each step shows its cue and names the step that a later event starts. The
 * end clears CollectionTutorialInProgress and records the pass, after which Start no longer waits
 * for the album.
 */
#include "tutorials/album/CollectionsTutorial.h"

#include "collections/album/CollectionButton.h"
#include "collections/album/CollectionItem.h"
#include "collections/album/CollectionViewers.h"
#include "core/progress/UserProgress.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "tutorials/WalkthroughFlags.h"
#include "ui/ScrollBar.h"

void CollectionsTutorial::Start() {
    if (!UserProgress::Current()->CollectionsTutorialPassed())
        Await(BlocksCollectionViewer::OnViewRendered, &CollectionsTutorial::RunBlockRewardStep);
}

// Going back to Start waits for the next rendering of the blocks tab, or does nothing if the
// walkthrough has been passed.
void CollectionsTutorial::RunBlockRewardStep() {
    Popup* album = Popups::Visible(CollectionButton::POPUP_NAME);
    // It may have been closed before it was laid out.
    if (!album->IsOpen() || UserProgress::Current()->CollectionsTutorialPassed())
        return Start();
    // Has to be set before the later steps, since OnMonsterTabStep looks for its tab inside this
    // screen.
    screen = album;
    AskForFirstGift(*album->Find<BlocksCollectionViewer>(), "Tutorial.BlockGift",
                    &CollectionsTutorial::RunSwitchTabStep);
}

void CollectionsTutorial::RunSwitchTabStep() {
    EnableButtons(false);
    Button* tab = Named("MonstersTab");
    tab->SetInteractable(true);
    Show(Cue::Tap("Tutorial.AlbumMonsters", tab));
    Await(MonstersCollectionViewer::OnViewRendered, &CollectionsTutorial::OnMonsterTabStep);
}

void CollectionsTutorial::OnMonsterTabStep() {
    AskForFirstGift(*Scene::FindFirst<MonstersCollectionViewer>(screen), "Tutorial.MonsterGift",
                    &CollectionsTutorial::RunEndTutorialStep);
}

void CollectionsTutorial::RunEndTutorialStep() {
    Finish();
    CollectionTutorialInProgress.SetValue(false);
    UserProgress::Current()->SetCollectionsTutorialPassed(true);
}

void CollectionsTutorial::AskForFirstGift(const CollectionViewer& tab, const QString& text,
                                          void (CollectionsTutorial::*step)()) {
    const CollectionItem* cell = tab.Cells().first();
    // A gift that is already taken would bring no status change to wait for, so the next step runs
    // at once.
    if (cell->Status() != CollectionStatus::Uncollected)
        return (this->*step)();
    tab.scrollRect->SetValue(1);
    EnableButtons(false);
    cell->view->SetInteractable(true);
    Show(Cue::Tap(text, cell->view));
    Meanwhile(CollectionItem::OnStatusChanged,
              [this, step, wanted = tab.Type()](CollectionsType type, int id, const QString&, CollectionStatus) {
                  // The event also reports other cells and the other tab, so it is narrowed to
                  // this tab's type and to id 0, which stands for the first cell.
                  if (type == wanted && id == 0)
                      (this->*step)();
              });
}
