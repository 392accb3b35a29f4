/*
 * Writes a label's text from a format, a number or filled placeholders, and emits textSet with
 * each text written. The composer works on its own copy of the label's text: Replace starts again
 * from the original, while Compose builds on what earlier calls left.
 */
#include "core/text/TextComposer.h"

#include "core/text/CounterText.h"
#include "engine/Format.h"
#include "ui/Lettering.h"

void LabelWriter::SetTextOfComponent(const QString& newText) {
    Label().SetText(newText);
    Q_EMIT textSet(newText);
}

Lettering& LabelWriter::Label() const {
    return dynamic_cast<Lettering&>(*Object());
}

void SetText::SetTextValue(const QString& text) {
    SetTextOfComponent(Format(textFormat, text));
}

void SetText::SetTextValue(double value) {
    SetTextValue(CounterText::Short(value));
}

void SetGlyphtextPanelkit::SaveOriginalComponentText() {
    originalText_ = composedText_ = Label().Text();
    textSaved_ = true;
}

void SetGlyphtextPanelkit::Replace(const QString& oldValue, const QString& newValue) {
    // Before the first save both copies are empty, so this changes nothing and Compose then reads
    // the label.
    ResetComposedText();
    Compose(oldValue, newValue);
}

void SetGlyphtextPanelkit::Compose(const QString& oldValue, const QString& newValue) {
    if (!textSaved_)
        SaveOriginalComponentText();
    // The replacement changes `composedText_` itself, so fills add up: "{0}/{1}" becomes "3/{1}"
    // and then "3/5".
    SetTextOfComponent(composedText_.replace(oldValue, newValue));
}

void SetGlyphtextPanelkit::ReplaceTextWithValue(double value) {
    SetTextOfComponent(CounterText::Short(value));
}

void TextReplacerBehaviour::ReplaceTextValue(const QString& placeholder, const QString& text) {
    for (QObject* component : Object()->children()) {
        // The first child that is a composer takes the value; with none, the call does nothing.
        if (auto* composer = dynamic_cast<ITextComposer*>(component))
            return composer->Replace(placeholder, text);
    }
}
