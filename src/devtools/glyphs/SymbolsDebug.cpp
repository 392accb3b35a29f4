/*
 * Gathers the distinct characters of each language's translations into one text and shows it in
 * the popup. For each language, ShowSymbols asks UpdateCharSets for a sorted string, which is
 * built by passing the translations one by one through AppendToCharSet. The set and the language
 * names stay in members after the run.
 */
#include "devtools/glyphs/SymbolsDebug.h"

#include "core/text/TextUtils.h"
#include "engine/Localization.h"

#include <QLocale>

namespace {

// Translators' marks, which are never drawn.
constexpr auto kParameterTag = "[param";
// The closing bracket is left out, so that a mark matches whatever follows its name.
constexpr auto kPluralTag = "[plural";

} // namespace

void SymbolsDebug::ShowSymbols() {
    QString text = CURRENCIES + "\n" + RTL_CURRENCIES;
    const QStringList codes = Localization::Languages();
    for (int index = 0; index < codes.size(); ++index) {
        const QString language = QLocale::languageToString(QLocale(codes[index]).language());
        mCharSetTool_Languages.append(language);
        text += "\n\n" + language + UpdateCharSets(index);
    }
    ShowViewer(text);
}

QString SymbolsDebug::UpdateCharSets(int index) {
    const QString code = Localization::Languages().at(index);
    const bool isRTL = QLocale(code).textDirection() == Qt::RightToLeft;
    CharSet set;
    for (const QString& translation : Localization::Terms(code))
        AppendToCharSet(set, translation, isRTL);
    mCharSet = QString::fromStdU32String({set.begin(), set.end()});
    return mCharSet;
}

void SymbolsDebug::AppendToCharSet(CharSet& set, QString text, bool isRTL) const {
    text = RemoveTagsPrefix(RemoveTagsPrefix(text, kParameterTag), kPluralTag);
    // The font joins the letters by itself, so the signs are all that a right-to-left text needs fixed.
    if (isRTL)
        text = TextUtils::MirrorSigns(text);
    // Going through UTF-32 keeps a character outside the basic plane whole, where UTF-16 would
    // give two surrogate halves.
    for (const char32_t character : text.toStdU32String()) {
        if (mCharSetTool_CaseSensitive)
            set.insert(character);
        else
            set.insert({QChar::toLower(character), QChar::toUpper(character)});
    }
}

// With the prefix "[param", the text "a[param1]b" has its start at 1 and its end at 8, so 8
// characters go and "ab" is left. A mark that is never closed ends the loop and stays in the text.
QString SymbolsDebug::RemoveTagsPrefix(QString text, const QString& tagPrefix) {
    while (true) {
        const qsizetype start = text.indexOf(tagPrefix);
        const qsizetype end = start < 0 ? -1 : text.indexOf(u']', start);
        if (end < 0)
            return text;
        text.remove(start, end - start + 1);
    }
}
