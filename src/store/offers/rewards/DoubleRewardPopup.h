#pragma once

#include "store/purchase/ProductPopup.h"

// The choice between a task's coins and twice as many for a video.
class DoubleRewardPopup : public ProductPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(DoubleRewardContent)
    Q_PROPERTY(QString usualRewardText MEMBER usualRewardText_ NOTIFY changed)
    Q_PROPERTY(QString doubleRewardText MEMBER doubleRewardText_ NOTIFY changed)

public:
    void Show(quint64 reward, const std::function<void()>& shownCallback);
    Q_INVOKABLE void OnDoubleRewardClick();
    Q_INVOKABLE void OnCloseClick();

private:
    QString usualRewardText_;
    QString doubleRewardText_;
};
