import QtQuick

// A packaged icon drawn at its box size.
Image {
    id: root

    required property string path

    source: root.path === "" ? "" : "qrc:/" + root.path
    sourceSize.width: root.width * 2
    sourceSize.height: root.height * 2
    fillMode: Image.PreserveAspectFit
}
