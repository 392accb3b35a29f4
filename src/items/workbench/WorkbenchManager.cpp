#include "items/workbench/WorkbenchManager.h"

#include "items/workbench/CraftingMenuGrid.h"

void WorkbenchManager::OnOpen() {
    ChestWindow::OnOpen();
    // A full chest may have left things lying on the bench.
    CraftingMenuGrid::Instance()->CheckRecipes();
}

void WorkbenchManager::OnClose() {
    ChestWindow::OnClose();
    CraftingMenuGrid::Instance()->OnClose();
}

void WorkbenchManager::ClearGrid() {
    CraftingMenuGrid::Instance()->ClearGrid();
}
