/*
 * Prepares the headless screen before the application is built, because Qt chooses its platform at
 * that moment, then runs every test.
 */
#include "app/Launch.h"
#include "drive/HeadlessScreen.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    HeadlessScreen::PrepareEnvironment();
    const QGuiApplication application(argc, argv);
    PrepareProcess();
    return RUN_ALL_TESTS();
}
