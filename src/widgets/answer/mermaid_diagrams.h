#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

namespace kestrum {

// Mermaid diagrams of answers, drawn in a web view that exists only while a
// diagram is shown: the browser engine's types are loaded, and its processes
// started, by the first diagram that is ready, never by an answer without
// one. The page runs Mermaid in its strict security level and refuses every
// navigation after its first load; its content security policy lets it load
// nothing but the application's own script and "data:" pictures, so a
// picture named in a diagram's text is never fetched. The page's title is
// the id of the last drawing it got through (drawn, or told why not).
class MermaidDiagrams : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The renderer's script is part of the application.
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    explicit MermaidDiagrams(QQmlEngine *engine, QObject *parent = nullptr);
    static MermaidDiagrams *create(QQmlEngine *engine, QJSEngine *);

    static bool available();
    // The web view for one diagram (made on first use).
    Q_INVOKABLE QQmlComponent *view();
    // The page the view loads, and the call that draws `source` in it; a
    // source that does not parse shows the renderer's message once
    // `finished` (while the answer streams the last drawing stays).
    Q_INVOKABLE static QString page();
    Q_INVOKABLE static QString drawScript(const QString &source, bool finished = true);
    Q_INVOKABLE static QUrl pageBase() { return QUrl(QStringLiteral("qrc:/mermaid/")); }
    // Only the first load of the page itself is allowed.
    Q_INVOKABLE static bool allowsNavigation(const QUrl &url, bool firstLoad);

private:
    QQmlEngine *m_engine = nullptr;
    QPointer<QQmlComponent> m_view;
};

} // namespace kestrum
