#pragma once

#include "core/pools/ObjectPool.h"

#include <QColor>

// What a FloatingText says. Being switched off hides its object, which gives it back to its pool.
class UITextEffect : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(float size MEMBER size_ NOTIFY changed)

public:
    Q_INVOKABLE void Initialize(const QString& text, const QColor& color, float size);
    void SetText(const QString& text) { Publish(text_, text); }
    void SetColor(const QColor& color) { Publish(color_, color); }
    void SetSize(float size) { Publish(size_, size); }

protected:
    void OnDisable() override { Object()->setVisible(false); }

private:
    QString text_;
    QColor color_ = Qt::white;
    float size_ = 48;
};

// A pool whose objects each carry a UITextEffect.
class UITextObjectPool : public ObjectPool {
    Q_OBJECT
    QML_ELEMENT

public:
    // None when all are in use.
    UITextEffect* GetPooledObject() const;
};
