/*
 * The base's closing already empties the grid and saves the chest, so the stand's own OnClose runs
 * after both.
 */
#include "items/brewing/BrewingManager.h"

#include "items/brewing/BrewingMenu.h"

void BrewingManager::OnOpen() {
    ChestWindow::OnOpen();
    BrewingMenu::Instance()->OnOpen();
}

void BrewingManager::OnClose() {
    ChestWindow::OnClose();
    BrewingMenu::Instance()->OnClose();
}

void BrewingManager::ClearGrid() {
    BrewingMenu::Instance()->ClearGrid();
}
