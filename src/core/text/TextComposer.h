#pragma once

#include "engine/Behaviour.h"

// Components that sit on a label and write its text from formats and placeholders.

class Lettering;

class ITextComposer {
public:
    // Fills a placeholder of the original text.
    virtual void Replace(const QString& oldValue, const QString& newValue) = 0;
    // Fills a placeholder of the text as composed so far.
    virtual void Compose(const QString& oldValue, const QString& newValue) = 0;
    virtual void ResetComposedText() = 0;

protected:
    ~ITextComposer() = default;
};

class LabelWriter : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void SetTextOfComponent(const QString& newText);

Q_SIGNALS:
    void textSet(const QString& text);

protected:
    Lettering& Label() const;
};

class SetText : public LabelWriter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textFormat MEMBER textFormat)

public:
    Q_INVOKABLE void SetTextValue(const QString& text);
    Q_INVOKABLE void SetTextValue(double value);

    QString textFormat = "{0}";
};

// The label's text at the first replacement is kept as the original.
class SetGlyphtextPanelkit : public LabelWriter, public ITextComposer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SaveOriginalComponentText();
    Q_INVOKABLE void Replace(const QString& oldValue, const QString& newValue) override;
    Q_INVOKABLE void Compose(const QString& oldValue, const QString& newValue) override;
    Q_INVOKABLE void ResetComposedText() override { composedText_ = originalText_; }
    Q_INVOKABLE void ReplaceTextWithValue(double value);

private:
    bool textSaved_ = false;
    QString originalText_;
    QString composedText_;
};

// Hands a value to the composer on the same object.
class TextReplacerBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern MEMBER pattern)

public:
    Q_INVOKABLE void ReplaceTextValue(const QString& placeholder, const QString& text);
    Q_INVOKABLE void ReplacePatternWith(const QString& text) { ReplaceTextValue(pattern, text); }

    QString pattern = "{0}";
};
