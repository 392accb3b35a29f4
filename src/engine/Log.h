#pragma once

#include "engine/Event.h"
#include "engine/Format.h"

enum class LogLevel { Info, Warning, Error };

// The game's log, on standard error. It reports what happens in play; a fault of ours (a missing text, a broken asset)
// goes to qWarning instead, which fails any test that meets it.
class Log {
public:
    template <class... Values> static void Info(const QString& pattern, const Values&... values) {
        Write(LogLevel::Info, Format(pattern, values...));
    }
    template <class... Values> static void Warning(const QString& pattern, const Values&... values) {
        Write(LogLevel::Warning, Format(pattern, values...));
    }
    template <class... Values> static void Error(const QString& pattern, const Values&... values) {
        Write(LogLevel::Error, Format(pattern, values...));
    }

    // Lines below this level are not printed.
    static void SetFilter(LogLevel lowest);

    // Every line, printed or not.
    static inline Event<LogLevel, const QString&> OnLine;

private:
    static void Write(LogLevel level, const QString& line);
};
