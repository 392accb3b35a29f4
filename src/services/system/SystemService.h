/*
 * Lets callers open addresses and use the clipboard without knowing Qt's desktop classes.
 */
#pragma once

#include <QString>

// The browser and the clipboard.
class SystemService {
public:
    virtual ~SystemService() = default;

    virtual void OpenUrl(const QString& url) = 0;
    virtual void SetClipboard(const QString& text) = 0;
    virtual QString Clipboard() const = 0;
};
