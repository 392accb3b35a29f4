#pragma once

#include "engine/Behaviour.h"
#include "ui/Lettering.h"
#include "ui/Picture.h"

#include <QQmlListProperty>

// Components that copy one text or picture into others.

class CopyText : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Lettering* sourceText MEMBER sourceText)
    Q_PROPERTY(Lettering* destText MEMBER destText)

public:
    Q_INVOKABLE void Init();

    Lettering* sourceText = nullptr;
    Lettering* destText = nullptr;
};

// The source label is read only when no `sourceString` is given.
class SetTextToCollection : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Lettering> textFields READ TextFields)
    Q_PROPERTY(Lettering* sourceTextField MEMBER sourceTextField)
    Q_PROPERTY(QString sourceString MEMBER sourceString)

public:
    Q_INVOKABLE void SetTextForAllFields();
    QQmlListProperty<Lettering> TextFields() { return {this, &textFields}; }

    QList<Lettering*> textFields;
    Lettering* sourceTextField = nullptr;
    QString sourceString;

protected:
    void Awake() override { SetTextForAllFields(); }
};

// The source image is read only when no `sprite` is given.
class SetSpriteToCollection : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Picture> images READ Images)
    Q_PROPERTY(Picture* sourceImage MEMBER sourceImage)
    Q_PROPERTY(QString sprite MEMBER sprite)

public:
    Q_INVOKABLE void SetSpriteForAllImages();
    QQmlListProperty<Picture> Images() { return {this, &images}; }

    QList<Picture*> images;
    Picture* sourceImage = nullptr;
    QString sprite;

protected:
    void Awake() override { SetSpriteForAllImages(); }
};
