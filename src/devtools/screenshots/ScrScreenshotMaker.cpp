/*
 * Fixes the file name at the moment of the call, then leaves the grabbing and saving of the window
 * to a queued call that logs how it went.
 */
#include "devtools/screenshots/ScrScreenshotMaker.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Run.h"
#include "engine/Stage.h"

#include <QDateTime>
#include <QDir>
#include <QQuickWindow>

void ScrScreenshotMaker::GetScreenShot(const QString& str) {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::Now().UnixMilliseconds(), Qt::UTC);
    // The milliseconds keep apart two shots taken within one second under the same `str`.
    const QString name = Format("scrShot_{0}_{1}.png", str, now.toString("yyyyMMdd_HH_mm_ss_zzz"));
    const QString file = QDir(Run::Options().profile).filePath(name);
    // The path is captured by value, since this runs after the function has returned.
    const auto capture = [file] {
        if (Run::Current().GetStage().window()->grabWindow().save(file))
            Log::Info("Saved the screenshot {0}", file);
        else
            Log::Error("Could not save the screenshot {0}", file);
    };
    QMetaObject::invokeMethod(&Run::Current().GetStage(), capture, Qt::QueuedConnection);
}
