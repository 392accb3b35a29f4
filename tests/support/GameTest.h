#pragma once

#include "drive/Player.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out);

// A player with a new profile of its own. Any warning of Qt or QML fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(QSize screen = PlayerOptions().size);
    void TearDown() override;

    // A file of the project, by its path from the root.
    static QString ProjectFile(const QString& path);

    // The remote configuration of the launches from now on.
    void SetRemoteConfig(const QString& json);

    // Makes an object from QML text in the current scene, starting a bare launch if none is running. QtQuick and
    // Delvewick.Engine are already imported.
    QQuickItem* Make(const QString& qml);

    // Whether a line with this text was logged since the test began.
    bool Logged(const QString& text) const;

    QTemporaryDir profile;
    Player player;

private:
    QStringList log_;
};
