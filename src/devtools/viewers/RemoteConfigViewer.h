/*
 * Declares the handlers that a QML scene calls by name, which is why they are invokable. Those for
 * a topic end in ShowViewer, while the two copying ones bypass the popup.
 */
#pragma once

#include "devtools/viewers/RemoteConfigDisplay.h"

// Shows the remote configuration that the game is running with, one topic at a time.
class RemoteConfigViewer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString popupName MEMBER popupName)

public:
    Q_INVOKABLE void PremiumStorePrices();
    Q_INVOKABLE void GetAlchemyChestParams();
    Q_INVOKABLE void GetCraftChestParams();
    Q_INVOKABLE void GetArcheryChestParams();
    Q_INVOKABLE void GetEnigmaChestParams();
    Q_INVOKABLE void GetEnergyParams();
    Q_INVOKABLE void GetDragonChestParams();
    Q_INVOKABLE void GetFurnaceBrewingParams();
    Q_INVOKABLE void GetInterstitialParams();
    Q_INVOKABLE void GetOffersParams();
    Q_INVOKABLE void GetOtherParams();

    Q_INVOKABLE void OnCopyTokenButtonClick();
    Q_INVOKABLE void OnCopyIdButtonClick();

    // Shows nothing when `popupName` leads to no display.
    void ShowViewer(const QString& text) const { RemoteConfigDisplay::ShowIn(popupName, text); }

    // A scene may set another name. Under the default one, the popup is shared with the glyph
    // lister, and a new text replaces the last.
    QString popupName = RemoteConfigDisplay::kPopupName;
};
