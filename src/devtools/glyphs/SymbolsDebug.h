#pragma once

#include "devtools/viewers/RemoteConfigDisplay.h"

#include <set>

// Lists every character that each language's texts use, which is what a font has to cover.
class SymbolsDebug : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString popupName MEMBER popupName)
    Q_PROPERTY(bool mCharSetTool_CaseSensitive MEMBER mCharSetTool_CaseSensitive)

public:
    using CharSet = std::set<char32_t>;

    // Prices come from the store, not from our texts.
    static inline const QString CURRENCIES = QStringLiteral("$₽€¥₩");
    static inline const QString RTL_CURRENCIES = QStringLiteral("د. إ");

    Q_INVOKABLE void ShowSymbols();
    // The characters of the language at this position, in the order of their codes.
    QString UpdateCharSets(int index);
    void AppendToCharSet(CharSet& set, QString text, bool isRTL) const;
    // Removes each stretch from the prefix to the next "]".
    static QString RemoveTagsPrefix(QString text, const QString& tagPrefix);
    void ShowViewer(const QString& text) const { RemoteConfigDisplay::ShowIn(popupName, text); }

    QString popupName = RemoteConfigDisplay::kPopupName;
    // The languages met, by every run so far.
    QStringList mCharSetTool_Languages;
    // The set built last.
    QString mCharSet;
    // When off, a letter brings both its cases.
    bool mCharSetTool_CaseSensitive = false;
};
