/*
 * Opens and closes the base window before the enchanting table, and leaves clearing the grid to
 * the table alone.
 */
#include "items/enchanting/EnchantingManager.h"

#include "items/enchanting/EnchantingMenu.h"

void EnchantingManager::OnOpen() {
    ChestWindow::OnOpen();
    EnchantingMenu::Instance()->OnOpen();
}

void EnchantingManager::OnClose() {
    ChestWindow::OnClose();
    EnchantingMenu::Instance()->OnClose();
}

void EnchantingManager::ClearGrid() {
    EnchantingMenu::Instance()->ClearGrid();
}
