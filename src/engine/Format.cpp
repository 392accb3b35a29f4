/*
 * Fills one-digit placeholders such as `{0}` from a list in a single pass, so braces inside an
 * inserted value are not expanded again.
 */
#include "engine/Format.h"

QString FormatList(const QString& pattern, const QStringList& values) {
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const int index = braced ? pattern[i + 1].digitValue() : -1;
        // A placeholder without a value stays in the text as written.
        if (index >= 0 && index < values.size()) {
            text += values[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
