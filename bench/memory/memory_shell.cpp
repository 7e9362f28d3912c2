// The memory probe of the application: starts it as the host does against
// the stand-in program (started here, so this process holds only the
// client), shows the desktop shell with its home destination and its
// content, and prints its resident memory.
//
//   memory_shell [first|returning] [--tour] [--phone] [path to kestrum-standin]
//
// "returning" (the default): a person whose token was kept, so the start
// goes straight to the home. "first": a first sign-in as a person makes it,
// with the pointer and the keys: the address, the mailed code, the
// workspace, then the home. Read 4 s after the home shows (or after
// KESTRUM_PROBE_MS milliseconds): "shell_rss_kb=... shell_pss_kb=...".
// With --tour it then visits every destination of the sidebar from the
// sidebar, comes back to the home and reads again: "tour_rss_kb=...
// tour_pss_kb=...". With KESTRUM_MEMORY_DETAILS set it also lists the
// largest mappings (15, or as many as it says) and the kinds of objects the
// window's scene holds. With --phone it shows the handheld layout in a
// phone's window (390 x 844) instead: the returning person's home only
// (the sign-in and the tour go by the desktop's screens).

#include "resident_memory.h"

#include "app/app_entry.h"
#include "app/application.h"
#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/sign_in_fixtures.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "start/start_module.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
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

// The stand-in's demo person, with the code it "mails", and the workspace a
// returning person had chosen.
const QString kEmail = QStringLiteral("minji.kim@kestrum-labs.example");
const QString kCode = QStringLiteral("246810");
const QString kToken = QStringLiteral("standin-access-minji");
const QString kWorkspace = QStringLiteral("org_01HX40A1KL");

// Starts the stand-in program on a free port, its answers at once; the
// address it listens on, or none.
QString startStandin(QProcess &standin, const QString &program)
{
    standin.start(program, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--pace"), QStringLiteral("0")});
    if (!standin.waitForStarted(10000))
        return {};
    QByteArray said;
    for (int i = 0; i < 100; ++i) {
        standin.waitForReadyRead(100);
        said += standin.readAllStandardOutput();
        const auto match = QRegularExpression(QStringLiteral("listening on (\\S+)")).match(QString::fromUtf8(said));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

// Waits, the events running, until `done`; false after `ms`.
template <typename Done>
bool waitUntil(Done done, int ms = 20000)
{
    return QTest::qWaitFor(done, ms);
}

// Lets the events run for `ms`.
void pass(int ms)
{
    QTest::qWait(ms);
}

bool fail(const char *what)
{
    std::fprintf(stderr, "memory_shell: %s\n", what);
    return false;
}

// Whether the screen shown has come in: the page transition and its
// entrances have ended (a person waits for the form to stand still).
bool settled(QQuickItem *root)
{
    QQuickItem *navigator = kestrum::testing::firstVisible(root, QStringLiteral("appNavigator"));
    if (!navigator || navigator->property("busy").toBool())
        return false;
    auto *shown = navigator->property("currentItem").value<QQuickItem *>();
    if (!shown)
        return false;
    const QList<QObject *> entrances = shown->findChildren<QObject *>(QStringLiteral("signInEntrance"));
    return std::all_of(entrances.begin(), entrances.end(),
                       [](QObject *entrance) { return entrance->property("finished").toBool(); });
}

// A first sign-in as a person makes it, from the sign-in screen to the
// home: the address and Return, the code and "Continue", the first of the
// person's own workspaces.
bool signIn(QQuickWindow &window, kestrum::AppRoute &routes)
{
    using namespace kestrum::testing;
    QQuickItem *root = window.contentItem();
    if (!waitUntil([&] { return routes.currentRoute() == kestrum::AppRoute::kSignIn && settled(root); }))
        return fail("the sign-in screen never showed");
    QQuickItem *field = nullptr;
    if (!waitUntil([&] { return (field = firstVisible(root, QStringLiteral("emailField"))) != nullptr; }))
        return fail("no address field");
    if (!clickItem(window, field->findChild<QQuickItem *>(QStringLiteral("textFieldInput"))))
        return fail("the address field cannot be clicked");
    typeText(window, kEmail);
    if (!waitUntil([&] {
            QQuickItem *button = firstVisible(root, QStringLiteral("emailSignInButton"));
            return button && button->property("active").toBool();
        }))
        return fail("the address was not taken");
    QTest::keyClick(&window, Qt::Key_Return);
    if (!waitUntil([&] { return routes.currentRoute() == kestrum::AppRoute::kSignInOtp && settled(root); }))
        return fail("the code screen never showed");
    if (!clickNamed(window, root, QStringLiteral("otpDigit0"), {}, Qt::LeftButton, 20000))
        return fail("no code field");
    typeText(window, kCode);
    if (!clickNamed(window, root, QStringLiteral("otpContinueButton"), {}, Qt::LeftButton, 20000))
        return fail("no continue button");
    if (!waitUntil([&] { return routes.currentRoute() == kestrum::AppRoute::kJoinWorkspace && settled(root); }))
        return fail("the workspace choice never showed");
    if (!clickNamed(window, root, QStringLiteral("desktopWorkspaceRow"), {}, Qt::LeftButton, 20000))
        return fail("no workspace to choose");
    if (!waitUntil([&] { return routes.currentRoute() == kestrum::AppRoute::kHome; }))
        return fail("the home never showed");
    return true;
}

// Every destination of the sidebar in its order, each given `ms` to load
// its content, then the home again.
bool tour(QQuickWindow &window, int ms)
{
    using namespace kestrum::testing;
    QQuickItem *root = window.contentItem();
    for (const char *key : {"chat", "canvas", "drive", "agents", "settings", "home"}) {
        if (!clickNamed(window, root, QStringLiteral("sidebarItem_") + QLatin1String(key), {}, Qt::LeftButton, 20000))
            return fail("a destination cannot be reached from the sidebar");
        waitUntil([&] {
            QQuickItem *stack = firstVisible(root, QStringLiteral("desktopShellContent"));
            return stack && !stack->property("busy").toBool();
        });
        pass(ms);
    }
    return true;
}

void report(const char *key, const QString &route)
{
    std::printf("%s_rss_kb=%ld %s_pss_kb=%ld route=%s\n", key, kestrum::bench::residentKb(), key,
                kestrum::bench::proportionalKb(), qPrintable(route));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    kestrum::prepareProcess();
    QGuiApplication application(argc, argv);
    bool first = false;
    bool touring = false;
    bool phone = false;
    QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/kestrum-standin");
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("first"))
            first = true;
        else if (argument == QLatin1String("--tour"))
            touring = true;
        else if (argument == QLatin1String("--phone"))
            phone = true;
        else if (argument != QLatin1String("returning"))
            program = argument;
    }
    if (phone && (first || touring)) {
        std::fprintf(stderr, "memory_shell: the phone's probe reads the returning person's home only\n");
        return 1;
    }
    QProcess standin;
    const QString base = startStandin(standin, program);
    if (base.isEmpty()) {
        std::fprintf(stderr, "memory_shell: the stand-in %s did not start\n", qPrintable(program));
        return 1;
    }

    QTemporaryDir dir;
    QQuickWindow window;
    const QSize size = phone ? QSize(390, 844) : QSize(1366, 768);
    window.setMinimumSize(size);
    window.resize(size);
    window.show();

    kestrum::platform::PlatformServices services;
    services.add(std::make_unique<kestrum::platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
    services.add(std::make_unique<kestrum::testing::MemorySecretStore>());
    kestrum::Application::Options options;
    options.rootView = kestrum::start::rootView();
    options.environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"),
                               phone ? QStringLiteral("mobile") : QStringLiteral("desktop"));
    options.environment.insert(QStringLiteral("KESTRUM_API_BASE"), base);
    options.environment.insert(QStringLiteral("KESTRUM_WEB_BASE"), base);
    options.environment.insert(QStringLiteral("KESTRUM_STORAGE_BASE"), base + QStringLiteral("/storage"));
    options.environment.insert(QStringLiteral("KESTRUM_FAVICON_BASE"), base);
    kestrum::Application app(window, services, options);
    auto &container = app.container();
    auto &routes = container.get<kestrum::AppRoute>();
    if (!first) {
        // A returning person: signed in before the start, so the start goes
        // straight to the home as it does for them (the sign-in screen's
        // clip never shows).
        auto &auth = container.get<kestrum::CacheAuth>();
        auth.saveAuth(kestrum::testing::signInRecord(kToken, kEmail));
        auth.saveOriginalWorkspace(kestrum::testing::workspaceRecord(kWorkspace, QStringLiteral("Kestrum Labs")), false);
    }
    QCoro::waitFor(app.start());

    int code = 0;
    if (first ? signIn(window, routes)
              : waitUntil([&] { return routes.currentRoute() == kestrum::AppRoute::kHome; })) {
        const int readAfter = qEnvironmentVariableIntValue("KESTRUM_PROBE_MS");
        // KESTRUM_MEMORY_DETAILS=N lists N mappings (15 unless it says).
        const int mappings = std::max(15, qEnvironmentVariableIntValue("KESTRUM_MEMORY_DETAILS"));
        pass(readAfter > 0 ? readAfter : 4000);
        report("shell", routes.currentRoute());
        if (qEnvironmentVariableIsSet("KESTRUM_MEMORY_DETAILS")) {
            kestrum::bench::printLargestMappings(mappings);
            printScene(window, 20);
        }
        // For a heap profiler: end here, so what is live now shows as kept.
        if (qEnvironmentVariableIsSet("KESTRUM_PROBE_EXIT_NOW")) {
            std::fflush(stdout);
            std::_Exit(0);
        }
        if (touring) {
            if (tour(window, 1500)) {
                pass(readAfter > 0 ? readAfter : 4000);
                report("tour", routes.currentRoute());
                if (qEnvironmentVariableIsSet("KESTRUM_MEMORY_DETAILS"))
                    kestrum::bench::printLargestMappings(mappings);
            } else {
                code = 1;
            }
        }
    } else {
        std::fprintf(stderr, "memory_shell: the home never showed (at %s)\n", qPrintable(routes.currentRoute()));
        code = 1;
    }
    app.finishPendingWork();
    standin.terminate();
    standin.waitForFinished(5000);
    return code;
}
