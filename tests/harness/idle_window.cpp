#include "harness/idle_window.h"

#include "harness/fake_clock.h"
#include "harness/fast_animations.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace kestrum::testing {

namespace {

bool derivesFrom(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

// A type as its QML file or Qt Quick names it.
QString qmlTypeOf(const QObject *object)
{
    static const QRegularExpression suffix(QStringLiteral("_QMLTYPE_\\d+$|_QML_\\d+$"));
    QString name = QString::fromLatin1(object->metaObject()->className()).remove(suffix);
    if (name.startsWith(QLatin1String("QQuick")) || name.startsWith(QLatin1String("QQml")))
        name = name.mid(name.startsWith(QLatin1String("QQuick")) ? 6 : 4);
    return name;
}

QObject *enclosingOf(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

// `object` by its type and name, the file it is declared in and the named
// items around it.
QString describePlace(QObject *object)
{
    QString out = qmlTypeOf(object);
    if (!object->objectName().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(object->objectName());
    if (const QQmlContext *context = qmlContext(object))
        out += QStringLiteral(" in ") + context->baseUrl().fileName();
    QStringList around;
    for (QObject *at = enclosingOf(object); at && around.size() < 4; at = enclosingOf(at)) {
        if (!at->objectName().isEmpty())
            around << at->objectName();
    }
    if (!around.isEmpty())
        out += QStringLiteral(" (under ") + around.join(QStringLiteral(" < ")) + QLatin1Char(')');
    return out;
}

// What of `object` runs on its own: a running animation, a repeating QML
// timer, or a repeating timer an item keeps (an animation player).
QString runningOf(QObject *object)
{
    if (derivesFrom(object, "QQuickAbstractAnimation")) {
        if (object->property("running").toBool() && !object->property("paused").toBool())
            return describePlace(object);
        return {};
    }
    if (derivesFrom(object, "QQmlTimer")) {
        if (object->property("running").toBool() && object->property("repeat").toBool())
            return describePlace(object);
        return {};
    }
    if (qobject_cast<QQuickItem *>(object)) {
        const QList<QTimer *> timers = object->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
        for (const QTimer *timer : timers) {
            if (timer->isActive() && !timer->isSingleShot())
                return QStringLiteral("a timer of ") + describePlace(object);
        }
    }
    return {};
}

// What of `object` is still loading: a loader making its item, a web view
// loading its page.
QString loadingOf(QObject *object)
{
    // Loader.Loading
    if (derivesFrom(object, "QQuickLoader") && object->property("status").toInt() == 2)
        return describePlace(object);
    if (derivesFrom(object, "QQuickWebEngineView") && object->property("loading").toBool())
        return describePlace(object);
    return {};
}

// The strings `of` gives for every object of `window`, sorted.
QStringList collectIn(QQuickWindow &window, QString (*of)(QObject *))
{
    QStringList found;
    QSet<QObject *> seen;
    QList<QObject *> open{&window};
    while (!open.isEmpty()) {
        QObject *object = open.takeLast();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        const QString what = of(object);
        if (!what.isEmpty())
            found << what;
        open += object->children();
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                open << child;
        }
    }
    found.sort();
    return found;
}

} // namespace

QString Idleness::describe() const
{
    QString out = QStringLiteral("%1 frames, %2 moves of the animations' clock").arg(frames).arg(animationTicks);
    if (!moving.isEmpty())
        out += QStringLiteral("; running: ") + moving.join(QStringLiteral("; "));
    return out;
}

QStringList movingIn(QQuickWindow &window)
{
    return collectIn(window, runningOf);
}

QStringList loadingIn(QQuickWindow &window)
{
    return collectIn(window, loadingOf);
}

QStringList waitUntilLoaded(QQuickWindow &window, int timeoutMs)
{
    QStringList loading;
    const bool loaded = QTest::qWaitFor([&] { return (loading = loadingIn(window)).isEmpty(); }, timeoutMs);
    return loaded ? QStringList() : loading;
}

Idleness watchIdle(QQuickWindow &window, FakeClock &clock, int ms)
{
    Idleness seen;
    QElapsedTimer wall;
    wall.start();
    const qint64 ticksBefore = ambientAnimationTicks();
    const QMetaObject::Connection counting =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&seen] { ++seen.frames; });
    qint64 moved = 0;
    while (wall.elapsed() < ms) {
        QTest::qWait(50);
        const qint64 now = qMin<qint64>(wall.elapsed(), ms);
        clock.advance(now - moved);
        moved = now;
    }
    QObject::disconnect(counting);
    seen.animationTicks = ambientAnimationTicks() - ticksBefore;
    seen.moving = movingIn(window);
    return seen;
}

} // namespace kestrum::testing
