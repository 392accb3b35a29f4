/*
 * Gives each test a player with a temporary profile, collects what the game logs, and checks at
 * the end that no warnings were left. Configuration and QML objects made here go through that same
 * player.
 */
#include "support/GameTest.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

// GoogleTest finds this overload by its name and prints readable text when a comparison fails.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The profile is declared before the player, so its folder exists by the time its path is passed
// on.
GameTest::GameTest(QSize screen) : player({.launch = {.profile = profile.path()}, .size = screen}) {
    Log::OnLine.Add(&player, [this](LogLevel, const QString& line) { log_.append(line); });
}

void GameTest::TearDown() {
    // The game is ended before the warnings are taken, so those raised while it ran are all
    // counted.
    if (player.IsRunning())
        player.Kill();
    EXPECT_THAT(player.TakeWarnings(), testing::IsEmpty());
}

QString GameTest::ProjectFile(const QString& path) {
    return QDir(PROJECT_FOLDER).filePath(path);
}

void GameTest::SetRemoteConfig(const QString& json) {
    QFile file(profile.filePath("remote.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json.toUtf8());
    // The path is kept in the launch options, so a game that is already running needs a restart to
    // read it.
    player.Launch().remoteConfig = file.fileName();
}

QQuickItem* GameTest::Make(const QString& qml) {
    if (!player.IsRunning())
        player.StartBare();
    ::Run& run = ::Run::Current();
    auto* component = new QQmlComponent(&run.Qml(), &run.GetStage());
    component->setData("import QtQuick\nimport Delvewick.Engine\n" + qml.toUtf8(), QUrl("qrc:/test.qml"));
    QQuickItem* object = Scene::Instantiate(component, run.GetStage().CurrentScene());
    // Broken QML gives no object, and the component's own error then says why.
    if (!object)
        throw PlayerError(component->errorString());
    return object;
}

bool GameTest::Logged(const QString& text) const {
    return std::ranges::any_of(log_, [&](const QString& line) { return line.contains(text); });
}
