#pragma once

// The floor of the start-up measurements (bench_startup and
// scripts/measure-first-frame): one white rectangle filling the window, made
// by the given engine. Null when it could not be made.
//
// scripts/measure-first-frame also starts a second yardstick: the same
// rectangle with the splash screen's logo over it, laid out and played as
// the splash plays it (makeLogoScene), so that what the first screen shows
// is counted on both sides.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace kestrum::bench {

inline std::unique_ptr<QObject> makeScene(QQmlEngine &engine, QQuickWindow &window, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Minimal.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item)
        return nullptr;
    item->setParentItem(window.contentItem());
    return root;
}

inline std::unique_ptr<QObject> makeMinimalScene(QQmlEngine &engine, QQuickWindow &window)
{
    return makeScene(engine, window, "import QtQuick\nRectangle { anchors.fill: parent; color: \"white\" }\n");
}

// The rectangle with the logo animation in `logoFile` (the packaged one) as
// the splash screen shows it: its frame fitted to cover the window, at half
// size, centred, the player at the frame's size stretched to that box and
// painting into a buffer of the box's size on screen. Null when the file
// cannot be read or the scene made.
inline std::unique_ptr<QObject> makeLogoScene(QQmlEngine &engine, QQuickWindow &window, const QString &logoFile)
{
    QFile file(logoFile);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QJsonObject animation = QJsonDocument::fromJson(file.readAll()).object();
    const int frameWidth = animation.value(QLatin1String("w")).toInt();
    const int frameHeight = animation.value(QLatin1String("h")).toInt();
    if (frameWidth <= 0 || frameHeight <= 0)
        return nullptr;
    const QString qml = QStringLiteral(R"(import QtQuick
import Qt.labs.lottieqt
Rectangle {
    anchors.fill: parent
    color: "white"
    Item {
        id: logo
        readonly property real cover: Math.max(parent.width / %1, parent.height / %2) * 0.5
        anchors.centerIn: parent
        width: %1 * logo.cover
        height: %2 * logo.cover
        clip: true
        LottieAnimation {
            width: %1
            height: %2
            source: "%3"
            loops: 1
            autoPlay: true
            textureSize: Qt.size(Math.ceil(logo.width * Screen.devicePixelRatio),
                                 Math.ceil(logo.height * Screen.devicePixelRatio))
            transform: Scale { xScale: logo.width / %1; yScale: logo.height / %2 }
        }
    }
}
)")
                            .arg(frameWidth)
                            .arg(frameHeight)
                            .arg(QUrl::fromLocalFile(logoFile).toString());
    return makeScene(engine, window, qml.toUtf8());
}

} // namespace kestrum::bench
