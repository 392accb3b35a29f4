import QtQuick
import Delvewick.Ui

// Splinters of an opened box.
BlockEffect {
    count: 10
    colors: [Style.amber, Style.parchment, Style.coral]
}
