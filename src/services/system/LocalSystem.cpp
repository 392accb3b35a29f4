#include "services/system/LocalSystem.h"

#include "engine/Log.h"
#include "engine/Run.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

void LocalSystem::OpenUrl(const QString& url) {
    Log::Info("Opening {0}", url);
    if (!Run::Options().headless && !QDesktopServices::openUrl(QUrl(url)))
        Log::Warning("No browser would open {0}", url);
}

void LocalSystem::SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString LocalSystem::Clipboard() const {
    return QGuiApplication::clipboard()->text();
}
