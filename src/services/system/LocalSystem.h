#pragma once

#include "engine/Single.h"
#include "services/system/SystemService.h"

// The browser and the clipboard of this device. A headless run opens nothing, and has a clipboard of its own.
class LocalSystem : public Lazy<LocalSystem>, public SystemService {
public:
    void OpenUrl(const QString& url) override;
    void SetClipboard(const QString& text) override;
    QString Clipboard() const override;
};
