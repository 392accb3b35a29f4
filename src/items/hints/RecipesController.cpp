/*
 * Waits 0.3 seconds, then sets the scroll bars it finds from its object to 1, pausing 0.1 seconds
 * after each.
 */
#include "items/hints/RecipesController.h"

#include "engine/Scene.h"
#include "ui/ScrollBar.h"

constexpr double kOpeningSeconds = 0.3;
constexpr double kSecondsBetweenLists = 0.1;

Routine RecipesController::ResetScrollbars() {
    co_await Seconds(kOpeningSeconds);
    const QList<ScrollBar*> scrollbars = Scene::FindAll<ScrollBar>(Object());
    for (ScrollBar* bar : scrollbars) {
        bar->SetValue(1);
        co_await Seconds(kSecondsBetweenLists);
    }
}
