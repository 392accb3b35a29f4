/*
 * Looks texts up by key in one table per language, read when first needed, and fills in their
 * values.
 */
#include "engine/Localization.h"

#include "engine/Assets.h"
#include "engine/Format.h"
#include "engine/Run.h"

#include <QLocale>

namespace {

// The texts never change, so each language is read once for the whole process.
const QMap<QString, QString>& TermsOf(const QString& language) {
    static QMap<QString, QMap<QString, QString>> byLanguage;
    // The index creates the table before it is read, so a language is read once even if nothing
    // comes of it.
    if (!byLanguage.contains(language))
        Assets::Read("text/" + language, byLanguage[language]);
    return byLanguage[language];
}

} // namespace

QStringList Localization::Languages() {
    // An asset "text/en" gives the code "en".
    return Assets::List("text").replaceInStrings("text/", "");
}

QString Localization::Language() {
    return Run::Options().language;
}

bool Localization::IsRightToLeft() {
    return QLocale(Language()).textDirection() == Qt::RightToLeft;
}

bool Localization::HasTerm(const QString& key) {
    return TermsOf(Language()).contains(key);
}

QString Localization::Translate(const QString& key) {
    if (!key.isEmpty() && !HasTerm(key))
        qWarning("data/text/%s.json has no text for %s", qUtf8Printable(Language()), qUtf8Printable(key));
    // The key doubles as the fallback, so an empty key gives an empty text.
    return TermsOf(Language()).value(key, key);
}

QMap<QString, QString> Localization::Terms(const QString& language) {
    return TermsOf(language);
}

QString Localization::Text(const QString& key, const QVariantList& values) {
    // Values go in after the translation, so each language can place {0} where its grammar needs
    // it.
    return FormatList(Translate(key), QVariant(values).toStringList());
}
