#pragma once

#include "engine/Single.h"
#include "services/system/SystemService.h"

// The browser and the clipboard of this device. The game has no web site, so its own pages are popups, with addresses
// such as "delvewick:HelpPopup". A headless run opens no browser, and has a clipboard of its own.
class LocalSystem : public Lazy<LocalSystem>, public SystemService {
public:
    void OpenUrl(const QString& url) override;
    void SetClipboard(const QString& text) override;
    QString Clipboard() const override;
};
