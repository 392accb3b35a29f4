/*
 * Holds the controls of a screen for a chain of tutorial steps and gives them back at the end.
 * HoldButtons records what it switches off, and EnableButtons(true) empties those records and
 * frees what they contain. The records add up over several holds, so one release ends them all.
 * The cues go through the shared Spotlight, and the field's locks are flags on the GameController
 * and on its blocks.
 */
#include "tutorials/toolkit/Walkthrough.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "engine/Popup.h"
#include "engine/Scene.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/FieldGrid.h"
#include "tutorials/toolkit/Spotlight.h"
#include "ui/ScrollBar.h"

namespace {

// A station that is still locked disables its button; a window that is closing disables all of its own for a moment.
bool IsLocked(const Button& button) {
    const Popup* popup = Scene::FindAbove<Popup>(button.parentItem());
    return !button.isEnabled() && !(popup && popup->IsClosing());
}

void SetScrollable(ScrollBar& bar, bool scrollable) {
    bar.SetInteractable(scrollable);
    bar.SetScrolling(scrollable);
}

} // namespace

void Walkthrough::EnableButtons(bool interactible) {
    if (!interactible)
        return HoldButtons(screen);
    running_->remove(this);
    // The list is swapped for an empty one first, so a second release finds nothing left to free.
    for (Button* button : std::exchange(buttons, {})) {
        // A button destroyed since the hold reads as null here.
        if (button)
            button->SetInteractable(true);
    }
    for (ScrollBar* bar : std::exchange(scrollbars_, {})) {
        if (bar)
            SetScrollable(*bar, true);
    }
}

void Walkthrough::HoldButtons(QQuickItem* root) {
    running_->insert(this);
    // Names are gathered afresh at each hold: after a hold on a popup, Named() finds that popup's
    // buttons and no longer the screen's.
    namedButtons.clear();
    for (Button* button : Scene::FindAll<Button>(root)) {
        if (button == Spotlight::Instance()->tutorialButton)
            continue;
        if (!namedButtons.contains(button->objectName()))
            namedButtons.insert(button->objectName(), button);
        // A button that is already off is not recorded, so the release cannot unlock it.
        if (button->IsInteractable() && !IsLocked(*button)) {
            button->SetInteractable(false);
            buttons.append(button);
        }
    }
    for (ScrollBar* bar : Scene::FindAll<ScrollBar>(root)) {
        SetScrollable(*bar, false);
        scrollbars_.append(bar);
    }
}

void Walkthrough::Show(const Cue& cue) {
    Spotlight::Instance()->Show(this, cue);
}

void Walkthrough::HideCue() {
    Spotlight::Instance()->Hide(this);
}

void Walkthrough::Finish() {
    StopWaiting();
    HideCue();
    EnableButtons(true);
}

void Walkthrough::SendStage(int stage) {
    AnalyticsInitializer::SendTutorialEvent(QString::number(stage));
}

void Walkthrough::LockField(bool locked) {
    GameController* game = GameController::Instance();
    game->blockDragging = game->blockChestDragging = locked;
}

void Walkthrough::FreezeBlocks(bool frozen) {
    for (BrickController* block : GameController::Instance()->Grid().Blocks())
        block->SetBlockDragging(frozen);
}
