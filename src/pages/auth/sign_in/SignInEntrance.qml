import QtQuick

// The screens' entrance: the content fades in over 1200 ms.
NumberAnimation {
    from: 0
    to: 1
    duration: 1200
    easing.type: Easing.InOutQuad
}
