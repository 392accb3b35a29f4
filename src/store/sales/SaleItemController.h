/*
 * Holds what a sale cell displays as bindable QML properties, and passes the press of its button
 * on as an event. Activating sets the kind of sale and its picture and nothing else, so the title,
 * timer and price of the previous sale stay until their own setters are called. Buy raises OnBuy
 * and makes no purchase itself.
 */
#pragma once

#include "engine/Behaviour.h"

// The store's sale cell. The SaleController tells it what to show, and takes its button.
class SaleItemController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool superSale MEMBER superSale_ NOTIFY changed)
    Q_PROPERTY(QString bgImage MEMBER bgImage_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString discount MEMBER discount_ NOTIFY changed)
    Q_PROPERTY(QString price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(bool emeraldsPriceIcon MEMBER emeraldsPriceIcon_ NOTIFY changed)
    Q_PROPERTY(QString timer MEMBER timer_ NOTIFY changed)

public:
    void ActivateSale(const QString& picture) { Activate(false, picture); }
    void ActivateSuperSale(const QString& picture) { Activate(true, picture); }
    void SetTitle(const QString& title) { Publish(title_, title); }
    void SetTimer(const QString& text) { Publish(timer_, text); }
    // The amount, its currency icon and the discount come in one call, so that a caller cannot
    // change one and forget the others.
    void SetPrice(const QString& price, bool inEmeralds, const QString& discount) {
        Publish(price_, price);
        Publish(emeraldsPriceIcon_, inEmeralds);
        Publish(discount_, discount);
    }

    Q_INVOKABLE void Buy() { OnBuy.Raise(); }

    Event<> OnBuy;

private:
    void Activate(bool superSale, const QString& picture) {
        Publish(superSale_, superSale);
        Publish(bgImage_, picture);
    }

    bool superSale_ = false;
    QString bgImage_;
    QString title_;
    QString discount_;
    QString price_;
    bool emeraldsPriceIcon_ = false;
    QString timer_;
};
