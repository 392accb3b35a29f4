/*
 * Prints lines from the filter's level upwards and raises OnLine for all.
 */
#include "engine/Log.h"

#include "engine/RunLocal.h"

#include <cstdio>

namespace {
RunLocal<LogLevel> filter{LogLevel::Warning};
}

void Log::SetFilter(LogLevel lowest) {
    filter = lowest;
}

void Log::Write(LogLevel level, const QString& line) {
    // Indexed by LogLevel, so both must keep the same order.
    static constexpr std::array kLabels{"info", "warning", "error"};
    if (level >= *filter)
        std::fprintf(stderr, "%s: %s\n", kLabels.at(static_cast<size_t>(level)), qUtf8Printable(line));
    OnLine.Raise(level, line);
}
