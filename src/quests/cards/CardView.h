#pragma once

#include "engine/Assets.h"
#include "engine/Behaviour.h"

// The popup that shows one card full-size: a story's sticker, a card from the album, or that of a new block.
class CardView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(bool counter MEMBER counter_ NOTIFY changed)
    Q_PROPERTY(QString currentValueText MEMBER currentValueText_ NOTIFY changed)
    Q_PROPERTY(QString goalValueText MEMBER goalValueText_ NOTIFY changed)
    Q_PROPERTY(bool firstOpenEffect MEMBER firstOpenEffect_ NOTIFY changed)
    Q_PROPERTY(bool closable MEMBER closable_ NOTIFY changed)

public:
    static constexpr auto kPopupName = "CardView";
    static constexpr int kNoBlock = -1;

    // The view on the popup of that name; none when there is no such popup.
    static CardView* Get(const QString& popupName = kPopupName);

    // The counter shows only when both of its texts are given. A first opening cannot be closed for a moment.
    void Show(const Sprite& sprite, bool isFirstOpen, const QString& currentValue = {}, const QString& goalValue = {},
              int blockLvl = kNoBlock);
    Q_INVOKABLE void Hide();
    void ActivateButtons(bool isActive) { Publish(closable_, isActive); }

    // The block level whose card was just closed.
    static inline Event<int> OnCardShown;

Q_SIGNALS:
    void dealt();

protected:
    // Hiding ends the routine that would have unlocked them.
    void OnDisable() override { ActivateButtons(true); }

private:
    Sprite image_;
    QString currentValueText_;
    QString goalValueText_;
    int _blockLvl = kNoBlock;
    bool counter_ = false;
    bool firstOpenEffect_ = false;
    bool closable_ = true;
};
