#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The texts of data/text in the launch's language. QML knows it as `Loc`.
class Localization : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Loc)
    QML_SINGLETON
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft CONSTANT)

public:
    // The codes of the languages we have, and the current one.
    static QStringList Languages();
    static QString Language();
    static bool IsRightToLeft();

    static bool HasTerm(const QString& key);
    // A key without a text is a fault of ours: it is reported, and shown as it is. An empty key gives no text.
    static QString Translate(const QString& key);
    // Every key and text of a language.
    static QMap<QString, QString> Terms(const QString& language);

    // For QML: the translation, with {0}, {1}, ... filled from `values`.
    Q_INVOKABLE static QString Text(const QString& key, const QVariantList& values = {});
};
