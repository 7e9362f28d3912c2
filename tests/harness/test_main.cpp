// The main of every test executable: runs each registered test class.
// `-class Name` (repeatable) runs only the named classes; every other
// argument goes to QTest (a test function name, -v2, -o file,format ...).

#include "harness/fast_animations.h"
#include "harness/qml_warnings.h"
#include "harness/test_registry.h"

#include "app/app_entry.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace kestrum::testing {

namespace {
struct Entry {
    const char *name;
    std::function<QObject *()> factory;
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}
} // namespace

bool registerTest(const char *name, std::function<QObject *()> factory)
{
    entries().push_back({name, std::move(factory)});
    return true;
}

} // namespace kestrum::testing

int main(int argc, char **argv)
{
    kestrum::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kestrum"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrum"));
    QGuiApplication::setOrganizationName(QStringLiteral("KestrumTests"));
    // Preferences that a test opens without a file of its own go to this
    // process's own folder, never to the person's settings nor to a file
    // the tests running beside it share.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    // The same for the cache: the app clears its folders there (the picked
    // images' at every start, the previews' at a sign-out), and tests running
    // beside one another would clear the files each other is using.
    QTemporaryDir cacheDir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir.path()));
    kestrum::testing::failOnQmlWarnings();
    // A blinking caret never lets a screen look still: on a slow machine the
    // grabs that wait for stillness can land on every other blink.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // Tests look at where transitions and entrances end, not at their
    // middle (those that do move the clock by hand): the animations' clock
    // runs eight times as fast.
    kestrum::testing::FastAnimations animations;
    animations.makeAmbient();

    QStringList only;
    QStringList passOn{QString::fromLocal8Bit(argv[0])};
    const QStringList arguments = application.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-class") && i + 1 < arguments.size())
            only << arguments[++i];
        else
            passOn << arguments[i];
    }

    int failed = 0;
    QStringList ran;
    for (const auto &entry : kestrum::testing::entries()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(entry.name)))
            continue;
        std::unique_ptr<QObject> test(entry.factory());
        failed += QTest::qExec(test.get(), passOn);
        ran << QLatin1String(entry.name);
    }
    // A class asked for by name that this executable does not have would
    // otherwise pass by running nothing.
    for (const QString &name : only) {
        if (!ran.contains(name)) {
            qCritical("no test class %s in this executable", qPrintable(name));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
