#pragma once

#include "engine/Scene.h"
#include "support/PlayingTest.h"

// A developer on the main screen.
class DevtoolsTest : public PlayingTest {
protected:
    static constexpr double kSettleSeconds = 0.5;

    DevtoolsTest() { player.Launch().developer = true; }

    // Taps, and waits for whatever opens or closes.
    void Choose(const QString& name) {
        player.Tap(name);
        player.Wait(kSettleSeconds);
    }
    void Open(const QString& tool) {
        Choose("DeveloperButton");
        Choose(tool + "Button");
    }
    template <class T> T& On(const QString& popup) { return *Scene::Component<T>(player.Object(popup)); }

    // Picks the row of a drop-down list without scrolling to it.
    void Pick(const QString& list, const QString& row) {
        QQuickItem* dropDown = player.Object(list);
        const auto index = static_cast<int>(dropDown->property("options").toStringList().indexOf(row));
        ASSERT_GE(index, 0) << row.toStdString();
        QMetaObject::invokeMethod(dropDown, "pick", Q_ARG(int, index));
    }
    void Type(const QString& input, const QString& digits) {
        player.Tap(input + "Field");
        for (const QChar digit : digits)
            player.Tap(QString("Key_") + digit);
        player.Tap("Key_Done");
    }
};
