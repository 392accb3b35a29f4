#pragma once

#include "engine/Behaviour.h"
#include "ui/Lettering.h"

// Components that put a translation into a label each time they are enabled.

class AssignText : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Lettering* text MEMBER text)
    Q_PROPERTY(QString term MEMBER term)

public:
    Q_INVOKABLE void OnLocalizationChanged();

    Lettering* text = nullptr;
    QString term;

protected:
    void OnEnable() override { OnLocalizationChanged(); }
};

class SetGlyphtextRTL : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Lettering* targetTextLabel MEMBER targetTextLabel)
    Q_PROPERTY(QString term MEMBER term)

public:
    Q_INVOKABLE void Apply();

    Lettering* targetTextLabel = nullptr;
    QString term;

protected:
    void OnEnable() override { Apply(); }
    // What fills the translation's {0}, {1}, ...
    virtual QStringList Values() const { return {}; }
};

// Fills the translation with the values bound to `varboxVariables`. An amount of goods includes the village's bonus.
class SetGlyphtextWithVarbox : public SetGlyphtextRTL {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FieldType fieldType MEMBER fieldType)
    Q_PROPERTY(QVariantList varboxVariables MEMBER varboxVariables)

public:
    enum class FieldType { None, Goods };
    Q_ENUM(FieldType)

    FieldType fieldType = FieldType::None;
    QVariantList varboxVariables;

protected:
    QStringList Values() const override;
};
