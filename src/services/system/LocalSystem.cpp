/*
 * Sends an address either to a popup of the game or to the browser, and passes clipboard text to
 * Qt.
 */
#include "services/system/LocalSystem.h"

#include "engine/Log.h"
#include "engine/Popups.h"
#include "engine/Run.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace {

constexpr auto kOwnScheme = "delvewick";

} // namespace

void LocalSystem::OpenUrl(const QString& url) {
    Log::Info("Opening {0}", url);
    const QUrl address(url);
    // "delvewick:HelpPopup" splits into the scheme "delvewick" and the path "HelpPopup", which
    // names the popup. A headless run stops at the second test, so it neither opens a browser nor
    // warns.
    if (address.scheme() == kOwnScheme)
        Popups::Show(address.path());
    else if (!Run::Options().headless && !QDesktopServices::openUrl(address))
        Log::Warning("No browser would open {0}", url);
}

void LocalSystem::SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString LocalSystem::Clipboard() const {
    return QGuiApplication::clipboard()->text();
}
