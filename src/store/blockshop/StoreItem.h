#pragma once

#include "engine/Event.h"

#include <QtQml/qqmlregistration.h>

struct MergePreset;

// One rung of the block shop. It outlives its row, which exists only while it is in view.
class StoreItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the StorePanel")
    Q_PROPERTY(int level MEMBER id CONSTANT)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString price READ PriceText NOTIFY changed)
    Q_PROPERTY(bool affordable MEMBER affordable_ NOTIFY changed)
    Q_PROPERTY(bool alert MEMBER alert_ NOTIFY changed)
    Q_PROPERTY(bool buyEnabled MEMBER buyEnabled_ NOTIFY changed)

public:
    static inline const QString defaultName = QStringLiteral("????");

    StoreItem(int level, QObject* parent);

    // None while the rung is locked.
    MergePreset* Preset() const { return preset; }
    void SetPreset(MergePreset* rung);
    quint64 Price() const { return price_; }
    void UpdatePreview();
    void HighlightItem(bool highlighted) { Show(alert_, highlighted); }
    // For a walkthrough: a button that is switched off ignores presses, whatever the player can afford.
    void SetBuyEnabled(bool enabled) { Show(buyEnabled_, enabled); }

    Q_INVOKABLE void OnBuyClick();

    int id;
    Event<MergePreset*> OnPurchase;

Q_SIGNALS:
    void changed();

private:
    template <class T> void Show(T& field, T value) {
        if (std::exchange(field, value) != value)
            Q_EMIT changed();
    }

    bool IsUnlocked() const { return preset != nullptr; }
    QString Icon() const;
    QString Name() const;
    QString PriceText() const;

    MergePreset* preset = nullptr;
    quint64 price_ = 0;
    bool affordable_ = false;
    bool alert_ = false;
    bool buyEnabled_ = true;
};
