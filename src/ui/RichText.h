#pragma once

#include <QColor>
#include <QList>
#include <QString>

// A text with its tags taken apart. The tags are <color=orange> or <color=#FF9C00>, <font=...> (outlined lettering),
// <link="url"> and <sprite=...> (see InlineSprites); anything else between angle brackets is ordinary text.
struct RichText {
    // Stands in `plain` where an inline picture goes.
    static constexpr QChar kPictureMark = u'•';

    struct Span {
        int start = 0;
        int length = 0;
        QColor color; // Invalid for the label's own colour.
        bool outlined = false;
        QString link;
        QString sprite;
        QString caption; // Written over the sprite.
    };

    static RichText Parse(const QString& tagged);
    // Only words decide the direction: "3 / 10" and "-50%" read the same way in every language.
    static bool HasArabic(const QString& text);

    // The words alone, with no marks for pictures.
    QString Words() const;

    QString plain;
    QList<Span> spans;
};
