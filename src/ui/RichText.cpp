/*
 * Splits tagged text into plain characters and a list of spans that cover them end to end, each
 * with its own style. Parse walks the tags from left to right with a stack of open styles, and
 * Words joins the spans again without pictures or direction marks. "Win <color=red>5</color>!"
 * becomes "Win 5!" with spans of 4, 1 and 1 characters.
 */
#include "ui/RichText.h"

#include "ui/InlineSprites.h"

#include <QRegularExpression>

namespace {

constexpr QChar kLeftToRightIsolate = u'\u2066';
constexpr QChar kPopDirectionalIsolate = u'\u2069';

// Among Arabic words an amount's signs would be moved about by the words' direction, so that "%50" would read "50%",
// "22-" read "-22" and the store's "$4.99" read "4.99$": each amount with its signs is kept in the order that the text
// gives it.
QString KeepAmountsInOrder(QString words) {
    // The first branch wants signs before the digits, the second only after them. A bare number
    // such as 30 matches neither and is left alone.
    static const QRegularExpression signed_(R"(([+\-%$]+\d+(?:[.,]\d+)*[+\-%$]*|\d+(?:[.,]\d+)*[+\-%$]+))",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return words.replace(signed_, QString(kLeftToRightIsolate) + "\\1" + kPopDirectionalIsolate);
}

} // namespace

bool RichText::HasArabic(const QString& text) {
    // DirAL is the class of Arabic letters; digits, signs and Hebrew letters have others.
    return std::ranges::any_of(text, [](QChar letter) { return letter.direction() == QChar::DirAL; });
}

RichText RichText::Parse(const QString& tagged) {
    static const QRegularExpression tags(
        R"re(<(?<closing>/?)(?<tag>color|font|link|sprite)(?:=(?:"(?<quoted>[^"]*)"|(?<bare>[^\s>]*)))?)re"
        R"re((?:\s+name="?(?<name>[^">]*)"?)?[^>]*>)re");

    RichText result;
    // The first, unstyled span is never removed, so open.last() always exists.
    QList<Span> open{Span{}};
    // Decided once for the whole text, so an amount alone inside a tag is treated like the words
    // around it.
    const bool arabic = HasArabic(tagged);
    const auto append = [&](QString words, Span span) {
        if (words.isEmpty())
            return;
        if (arabic && span.sprite.isEmpty())
            words = KeepAmountsInOrder(words);
        // Measured after the isolates were added, since they count as characters of plain.
        // Swapping line breaks is one for one and leaves the length right.
        span.start = static_cast<int>(result.plain.size());
        span.length = static_cast<int>(words.size());
        result.plain += words.replace(u'\n', QChar::LineSeparator);
        result.spans.append(span);
    };

    qsizetype position = 0;
    if (tagged.contains(u'<')) {
        for (const QRegularExpressionMatch& match : tags.globalMatch(tagged)) {
            // Words before a tag take the style that was open until then.
            append(tagged.mid(position, match.capturedStart() - position), open.last());
            position = match.capturedEnd();

            const QString tag = match.captured("tag");
            // At most one of the two groups has matched, so joining them gives whichever it was.
            const QString value = match.captured("quoted") + match.captured("bare");
            Span span = open.last();
            if (match.capturedLength("closing") > 0) {
                // Closes the innermost style whatever the tag's name, and ignores a closing tag
                // when nothing is open.
                if (open.size() > 1)
                    open.removeLast();
            } else if (tag == "sprite") {
                const InlineSprites::Entry entry = InlineSprites::Find(value, match.captured("name"));
                // A sprite inherits the open colour and link but is not pushed, as it encloses no
                // words. When no sprite is found, nothing is added.
                span.sprite = entry.sprite;
                span.caption = entry.caption;
                if (!span.sprite.isEmpty())
                    append(kPictureMark, span);
            } else {
                if (tag == "color")
                    span.color = QColor::fromString(value);
                if (tag == "link")
                    span.link = value;
                // Bright colours need the outline to be read on parchment.
                span.outlined = span.outlined || tag != "link";
                open.append(span);
            }
        }
    }
    // The rest after the last tag, or the entire text when it had none.
    append(tagged.mid(position), open.last());
    return result;
}

QString RichText::Words() const {
    QString words;
    for (const Span& span : spans) {
        if (span.sprite.isEmpty())
            words += plain.mid(span.start, span.length);
    }
    // Undoes what Parse put in, so callers get ordinary line breaks and no invisible marks.
    return words.replace(QChar::LineSeparator, u'\n').remove(kLeftToRightIsolate).remove(kPopDirectionalIsolate);
}
