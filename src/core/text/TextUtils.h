#pragma once

#include "engine/Format.h"
#include "engine/Localization.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Translations and percentages as labels show them. In a right-to-left language the plus and percent signs change
// sides, so that they still read as they should.
class TextUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString GetTranslationForGlyphmesh(const QString& term);
    // With the signs left where the translator put them.
    Q_INVOKABLE static QString GetTranslation(const QString& term);
    Q_INVOKABLE static QString GetTranslationForSale(const QString& term, const QString& discount);
    Q_INVOKABLE static QString GetPercentageValue(int value);
    Q_INVOKABLE static QString GetPercentageValueWithMinus(int value);
    // An amount with its sign, "+5" or "-120", which in a right-to-left language goes after it as a percentage's
    // minus does.
    Q_INVOKABLE static QString GetSignedValue(const QString& sign, const QString& amount);

    // "+5" becomes "5+", and then "50%" becomes "%50".
    static QString MirrorSigns(QString text);
};

// A term as a label shows it, with {0}, {1}, ... filled in. The signs change sides once the amounts are in, so that
// "+{0}" and "{0}%" turn round as "+5" and "5%" written in the text do.
template <class... Values> QString Translated(const QString& term, const Values&... values) {
    const QString text = Format(Localization::Translate(term), values...);
    return Localization::IsRightToLeft() ? TextUtils::MirrorSigns(text) : text;
}
