import QtQuick
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    product: info
    accent: Style.sky

    PremiumInfoController { id: info }
}
