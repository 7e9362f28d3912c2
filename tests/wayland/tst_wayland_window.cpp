// The app as a Wayland client, the way the phone shells run it: under a
// headless weston whose kiosk shell fills its output with the window
// (tests/wayland/under_weston.py starts it, at a desktop's or a phone's
// screen size, and runs this program on Qt's Wayland platform).

#include "app/routes/app_route.h"
#include "harness/memory_secret_store.h"
#include "harness/screenshot.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

// The compositor's output, "WIDTHxHEIGHT".
QSize outputSize()
{
    const QStringList parts = qEnvironmentVariable("KESTRUM_WAYLAND_OUTPUT").split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize();
}

// The colours of a grab's pixels on a coarse grid: a window that drew
// nothing has one.
int coloursIn(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

} // namespace

class TestWaylandWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
                 "runs as a Wayland client: tests/wayland/under_weston.py starts it");
        QVERIFY(outputSize().isValid());
    }

    // Both layouts: the window takes the whole output, as the shell gives
    // it, and what it draws there is its own (the splash, then the sign-in
    // screen of its layout), at that size.
    void fillsTheOutputAndDrawsItsFirstScreen_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("signInScreen");
        QTest::newRow("desktop") << "desktop" << "signInDesktopScreen";
        QTest::newRow("handheld") << "mobile" << "signInScreen";
    }

    void fillsTheOutputAndDrawsItsFirstScreen()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, signInScreen);
        const QSize output = outputSize();
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), deviceType);
        testing::TestApp app(environment);
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        QQuickWindow &window = app.window();
        QVERIFY(window.isExposed());
        QCOMPARE(window.screen()->size(), output);
        // The shell's first configure already has the output's size.
        QTRY_COMPARE(window.size(), output);
        QTRY_COMPARE(app.find(QStringLiteral("appRoot"))->size(), QSizeF(output));

        const QString name = QStringLiteral("wayland-%1-%2x%3").arg(deviceType).arg(output.width()).arg(output.height());
        const QImage splash = window.grabWindow();
        QCOMPARE(splash.size() / splash.devicePixelRatio(), output);
        QVERIFY2(coloursIn(splash) > 1, "the splash screen drew nothing");
        QVERIFY(!testing::grabScreenshot(window, name + QStringLiteral("-splash")).isEmpty());

        // The next screen lays out in the same window.
        app.clock().advance(3000);
        QTRY_COMPARE(app.container().get<AppRoute>().currentRoute(), AppRoute::kSignIn);
        QTRY_VERIFY(app.find(signInScreen) && app.navigatorSettled());
        QQuickItem *screen = app.find(signInScreen);
        // Its entrance ends before the grab.
        QTRY_VERIFY_WITH_TIMEOUT(std::ranges::all_of(screen->findChildren<QObject *>(QStringLiteral("signInEntrance")),
                                                     [](QObject *entrance) { return entrance->property("finished").toBool(); }),
                                 15000);
        QCOMPARE(QSizeF(screen->width(), screen->height()), QSizeF(output));
        const QImage signIn = window.grabWindow();
        QVERIFY(coloursIn(signIn) > 1);
        QVERIFY(!testing::grabScreenshot(window, name + QStringLiteral("-sign-in")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestWaylandWindow)
#include "tst_wayland_window.moc"
