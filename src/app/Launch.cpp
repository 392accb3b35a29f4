#include "app/Launch.h"

#include "engine/Scene.h"
#include "engine/Stage.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

extern "C" const uchar kEmbeddedData[];

void PrepareProcess() {
    QGuiApplication::setApplicationName("Delvewick");
    QGuiApplication::setApplicationVersion(DELVEWICK_VERSION);
    QResource::registerResource(kEmbeddedData);
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(font.filePath());
}

std::unique_ptr<Run> CreateRun(QQuickWindow& window, const LaunchOptions& options) {
    auto run = std::make_unique<Run>(window, options);
    return run;
}

void StartGame(Run& run) {
    Scene::Instantiate("LastingObjects", run.GetStage().LastingLayer());
    run.GetStage().ShowScene("LoaderScreen");
}
