/*
 * Opens and closes the base window before the melting grid, and passes clearing on to the grid
 * alone.
 */
#include "items/furnace/FurnaceManager.h"

#include "items/furnace/MeltingMenuGrid.h"

void FurnaceManager::OnOpen() {
    ChestWindow::OnOpen();
    MeltingMenuGrid::Instance()->OnOpen();
}

void FurnaceManager::OnClose() {
    ChestWindow::OnClose();
    MeltingMenuGrid::Instance()->OnClose();
}

void FurnaceManager::ClearGrid() {
    MeltingMenuGrid::Instance()->ClearGrid();
}
