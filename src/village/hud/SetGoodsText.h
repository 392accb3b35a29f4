/*
 * Offers QML a goods text and a flag for a full store, which Show sets together.
 */
#pragma once

#include "engine/Behaviour.h"

// The goods in store, out of what the store can hold.
class SetGoodsText : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textFormat MEMBER _textFormat)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textSet)
    Q_PROPERTY(bool full MEMBER full_ NOTIFY textSet)

public:
    void SetGoodsValue(int goods);
    void SetGoodsLimitValue(int goodsLimit);

Q_SIGNALS:
    // Notifies for both text and full, so Show emits it once, after both are set.
    void textSet();

protected:
    void Awake() override;

private:
    void Show(int goods, int goodsLimit);

    // {0} is the goods and {1} the limit: 30 of 50 shows as 30/50.
    QString _textFormat = "{0}/{1}";
    QString text_;
    bool full_ = false;
};
