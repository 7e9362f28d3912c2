// The memory probe of the application: starts it as the host does, signs a
// person in (in-memory secret store), shows the desktop shell with its home
// destination and no web content for a few seconds, and prints its resident
// memory. With KESTRUM_MEMORY_DETAILS set it also lists the largest
// mappings and the kinds of objects the window's scene holds.

#include "resident_memory.h"

#include "app/app_entry.h"
#include "app/application.h"
#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <tuple>

namespace {

// The kind of `object`: its class, or its QML type without the engine's
// numbering ("DesktopSidebar_QMLTYPE_12" is "DesktopSidebar").
QByteArray kindOf(const QObject *object)
{
    QByteArray kind = object->metaObject()->className();
    if (const qsizetype mark = kind.indexOf("_QML"); mark > 0)
        kind.truncate(mark);
    return kind;
}

struct SceneCount {
    QSet<const QObject *> seen;
    QHash<QByteArray, int> kinds;
    // Objects of at least `bulky` descendants: size, depth, name and kind.
    QList<std::tuple<int, int, QByteArray>> bulky;
    int threshold = 0;
};

// Counts `object` and what lies under it, object children and visual
// children (a popup's items lie in the overlay), each object once. Returns
// the size of its part of the scene.
int countObjects(const QObject *object, int depth, SceneCount &count)
{
    if (count.seen.contains(object))
        return 0;
    count.seen.insert(object);
    const int order = int(count.seen.size());
    ++count.kinds[kindOf(object)];
    int size = 1;
    for (const QObject *child : object->children())
        size += countObjects(child, depth + 1, count);
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        for (const QQuickItem *child : item->childItems())
            size += countObjects(child, depth + 1, count);
    }
    if (count.threshold > 0 && size >= count.threshold)
        count.bulky.append({order, depth,
                            QByteArray(depth * 2, ' ') + QByteArray::number(size) + "  " + kindOf(object) + " "
                                + object->objectName().toUtf8()});
    return size;
}

// The kinds of objects in the window's scene, the most frequent first, and
// the parts of the scene that hold at least 2 % of its objects.
void printScene(QQuickWindow &window, int kinds)
{
    SceneCount first;
    const int total = countObjects(window.contentItem(), 0, first);
    QList<QPair<int, QByteArray>> sorted;
    for (auto it = first.kinds.cbegin(); it != first.kinds.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, "  %d objects in the scene\n", total);
    for (int i = 0; i < std::min<int>(kinds, int(sorted.size())); ++i)
        std::fprintf(stderr, "  %7d  %s\n", sorted.at(i).first, sorted.at(i).second.constData());

    SceneCount parts;
    parts.threshold = std::max(1, total / 50);
    countObjects(window.contentItem(), 0, parts);
    // In the order of the walk's entry into each part: parents first.
    QList<std::tuple<int, int, QByteArray>> listed = parts.bulky;
    std::sort(listed.begin(), listed.end());
    std::fprintf(stderr, "  parts of the scene (objects):\n");
    for (const auto &[order, depth, line] : listed)
        std::fprintf(stderr, "  %s\n", line.constData());
}

} // namespace

int main(int argc, char **argv)
{
    kestrum::prepareProcess();
    QGuiApplication application(argc, argv);
    QTemporaryDir dir;
    QQuickWindow window;
    window.setMinimumSize(QSize(1366, 768));
    window.resize(1366, 768);
    window.show();

    kestrum::platform::PlatformServices services;
    services.add(std::make_unique<kestrum::platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
    services.add(std::make_unique<kestrum::testing::MemorySecretStore>());
    kestrum::Application app(window, services);
    // A returning person: signed in before the start, so the start goes
    // straight to the home as it does for them (the sign-in screen's video
    // never shows).
    auto &container = app.container();
    auto &auth = container.get<kestrum::CacheAuth>();
    auth.saveAuth(kestrum::testing::signInRecord(QStringLiteral("probe-token")));
    auth.saveOriginalWorkspace(kestrum::testing::workspaceRecord(QStringLiteral("org-probe"), QStringLiteral("Probe")),
                               false);
    QCoro::waitFor(app.start());

    // Read 4 s after the start, or after KESTRUM_PROBE_MS milliseconds.
    const int readAfter = qEnvironmentVariableIntValue("KESTRUM_PROBE_MS");
    QTimer::singleShot(readAfter > 0 ? readAfter : 4000, &application, [&container, &window] {
        const QString route = container.get<kestrum::AppRoute>().currentRoute();
        std::printf("shell_rss_kb=%ld shell_pss_kb=%ld route=%s\n", kestrum::bench::residentKb(),
                    kestrum::bench::proportionalKb(), qPrintable(route));
        if (qEnvironmentVariableIsSet("KESTRUM_MEMORY_DETAILS")) {
            kestrum::bench::printLargestMappings(15);
            printScene(window, 20);
        }
        // For a heap profiler: end here, so what is live now shows as kept.
        if (qEnvironmentVariableIsSet("KESTRUM_PROBE_EXIT_NOW")) {
            std::fflush(stdout);
            std::_Exit(0);
        }
        QGuiApplication::quit();
    });
    const int code = QGuiApplication::exec();
    app.finishPendingWork();
    return code;
}
