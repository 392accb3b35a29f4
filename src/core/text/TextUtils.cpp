/*
 * Translates terms and puts signs on the side of a number that the language's direction asks for.
 * Bare numbers get a format with the sign already in place, while finished text goes through
 * MirrorSigns, which finds the signs by pattern.
 */
#include "core/text/TextUtils.h"

#include "engine/Format.h"
#include "engine/Localization.h"

#include <QRegularExpression>

QString TextUtils::GetTranslationForGlyphmesh(const QString& term) {
    const QString text = Localization::Translate(term);
    return Localization::IsRightToLeft() ? MirrorSigns(text) : text;
}

QString TextUtils::GetTranslation(const QString& term) {
    // Labels join and order Arabic letters themselves, so nothing is left to shape here.
    return Localization::Translate(term);
}

QString TextUtils::GetTranslationForSale(const QString& term, const QString& discount) {
    const QString text = Localization::Translate(term);
    // "+15%" reads "%15+", as every other signed percentage does.
    return Localization::IsRightToLeft() ? Format("{0} %{1}", text, MirrorSigns(discount).remove(u'%'))
                                         : Format("{0} {1}", text, discount);
}

QString TextUtils::GetPercentageValue(int value) {
    return Format(Localization::IsRightToLeft() ? "%{0}" : "{0}%", value);
}

QString TextUtils::GetPercentageValueWithMinus(int value) {
    // The minus comes from the format, so the value is a magnitude: 20 gives "-20%" or "%20-", and
    // a negative value would show two signs.
    return Format(Localization::IsRightToLeft() ? "%{0}-" : "-{0}%", value);
}

QString TextUtils::GetSignedValue(const QString& sign, const QString& amount) {
    return Localization::IsRightToLeft() ? amount + sign : sign + amount;
}

QString TextUtils::MirrorSigns(QString text) {
    // An amount keeps its fraction and its groups: "+0.25" becomes "0.25+", never "0+.25".
    static const QRegularExpression plus(R"(\+\s?(\d+(?:[.,]\d+)*))", QRegularExpression::UseUnicodePropertiesOption);
    // The optional space lies outside the group and is dropped, so "50 %" becomes "%50". With
    // Unicode properties, \d also matches digits such as the Arabic-Indic ones.
    static const QRegularExpression percent(R"((\d+(?:[.,]\d+)*)\s?%)", QRegularExpression::UseUnicodePropertiesOption);
    return text.replace(plus, R"(\1+)").replace(percent, R"(%\1)");
}
