#include "app/Launch.h"

#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <malloc.h>
#include <sys/mman.h>

extern "C" const uchar kEmbeddedData[];

namespace {

constexpr int kHeapBytes = 160 << 20;
constexpr size_t kHugePage = 2 << 20;

// Making a screen is thousands of small allocations, and much of its time went on the first touch of each new page.
// So all threads share one heap that grows by huge pages. Only the part in use takes up memory.
void ReserveHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapBytes);
    void* heap = std::aligned_alloc(kHugePage, kHeapBytes);
    madvise(heap, kHeapBytes, MADV_HUGEPAGE);
    std::free(heap);
}

} // namespace

void PrepareProcess() {
    ReserveHeap();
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

void ShowRefusal(Run& run, const ProfileError& error) {
    run.GetStage().ShowEmptyScene();
    // Paths and the file's own words run left to right, also in a sentence that runs the other way.
    QVariantList values;
    for (const QString& value : error.values)
        values.append(QChar(0x2066) + value + QChar(0x2069));
    const QString message = Localization::Text(error.key, values);
    Scene::Instantiate("RefusalScreen", run.GetStage().CurrentScene(), {{"message", message}});
}
