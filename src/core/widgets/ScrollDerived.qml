import QtQuick
import Delvewick.Ui

// A view that scrolls only by its bar or by code.
ScrollView {
    interactive: false
}
