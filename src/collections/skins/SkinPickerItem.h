#pragma once

#include "collections/skins/SkinPresenter.h"

// One row of the skin picker. A new skin keeps its dot until the row has been on the screen for a moment.
class SkinPickerItem : public SkinPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* skinButton MEMBER skinButton REQUIRED)
    Q_PROPERTY(QString skinButtonTitle READ SkinButtonTitle NOTIFY changed)
    Q_PROPERTY(bool worn READ IsWorn NOTIFY changed)
    Q_PROPERTY(bool alert MEMBER alert NOTIFY changed)

public:
    Q_INVOKABLE void PickSkin();

    // The text without its tags.
    static QString FormatString(QString text);

protected:
    void OnEnable() override;

private:
    QString Description() const override { return FormatString(SkinPresenter::Description()); }
    QString Image() const override;
    QString SkinButtonTitle() const;
    bool IsWorn() const;
    void SetAlert(bool active) { Publish(alert, active); }
    Routine CheckVisibility();
    void OnBecameVisible();

    QQuickItem* skinButton = nullptr;
    bool alert = false;
};
