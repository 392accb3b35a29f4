import QtQuick

// The base of a toast's look: what its lane was asked to show.
Item {
    // The lane's loader, which has no type of its own to name.
    readonly property var toast: parent
    readonly property string text: toast?.text ?? ""
    readonly property string sprite: toast?.sprite ?? ""
    readonly property int variation: toast?.variation ?? 0
}
