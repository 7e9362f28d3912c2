// The app as a Wayland client, the way the phone shells run it: under a
// weston of its own (tests/wayland/under_weston.py starts it, at a desktop's
// or a phone's screen size, and runs this program on Qt's Wayland platform).
// Under the kiosk shell, which fills the screen with the window as a phone's
// shell does, what the compositor shows is captured and the sign-in field is
// typed into through the compositor's seat; on a compositor without a seat
// the app stays alive and draws its sign-in screen.

#include "app/routes/app_route.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

// The sign-in screens' parts that move for ever (the logo's animation, the clip).
const QStringList kLooping{QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")};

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

// Runs a helper program to its end (a capture, a key or a click through the seat).
bool runTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             const QString &folder = {})
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        tool.setWorkingDirectory(folder);
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// What the compositor shows on its output now, through its screenshooter
// (a null image when it has none or the capture failed).
QImage captureOutput()
{
    const QString screenshooter = qEnvironmentVariable("KESTRUM_WAYLAND_SCREENSHOOTER");
    QTemporaryDir folder;
    if (screenshooter.isEmpty() || !folder.isValid()
        || !runTool(screenshooter, {}, QProcessEnvironment::systemEnvironment(), folder.path()))
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    return shots.size() == 1 ? QImage(QDir(folder.path()).filePath(shots.first())).convertToFormat(QImage::Format_RGB32)
                             : QImage();
}

// xdotool on the X display whose keyboard and pointer are the compositor's seat.
bool throughSeat(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("KESTRUM_WAYLAND_SEAT_DISPLAY"));
    return runTool(QStringLiteral("xdotool"), arguments, environment);
}

// The share of `area`'s pixels that the capture shows as the window drew
// them (a text caret or the pointer may differ).
double sameShare(const QImage &capture, const QImage &drawn, const QRect &area)
{
    const QRect inside = area & capture.rect() & drawn.rect();
    if (inside.isEmpty())
        return 0;
    qsizetype same = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb a = capture.pixel(x, y), b = drawn.pixel(x, y);
            same += std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8
                    && std::abs(qBlue(a) - qBlue(b)) <= 8;
        }
    }
    return double(same) / (double(inside.width()) * inside.height());
}

// The folder the grabs go to (as testing::grabScreenshot's).
QString screenshotPath(const QString &name)
{
    const QDir folder(qEnvironmentVariable("KESTRUM_SCREENSHOT_DIR", QDir::current().filePath(QStringLiteral("screenshots"))));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(name + QStringLiteral(".png"));
}

QRect areaOf(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

} // namespace

class TestWaylandWindow : public QObject {
    Q_OBJECT

    // From the splash to the sign-in screen `name`, its entrance ended and
    // nothing moving but what loops.
    static QQuickItem *openSignIn(testing::TestApp &app, const QString &name)
    {
        app.clock().advance(3000);
        if (!QTest::qWaitFor([&] {
                return app.container().get<AppRoute>().currentRoute() == AppRoute::kSignIn && app.find(name)
                       && app.navigatorSettled();
            }, 15000))
            return nullptr;
        QQuickItem *screen = app.find(name);
        const bool entered = QTest::qWaitFor(
            [&] {
                return std::ranges::all_of(screen->findChildren<QObject *>(QStringLiteral("signInEntrance")),
                                           [](QObject *entrance) { return entrance->property("finished").toBool(); });
            },
            15000);
        return entered && testing::waitUntilStill(app.window(), kLooping, 15000) ? screen : nullptr;
    }

    static void startApp(testing::TestApp &app)
    {
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
                 "runs as a Wayland client: tests/wayland/under_weston.py starts it");
        QVERIFY(outputSize().isValid());
    }

    // Both layouts under the kiosk shell: the window takes the whole output,
    // as the shell gives it, and draws its splash, then its layout's sign-in
    // screen there; the compositor shows that screen on its output, and the
    // e-mail field takes a tap and keys through the compositor's seat.
    void showsItsSignInScreenAndTakesKeys_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("signInScreen");
        QTest::newRow("desktop") << "desktop" << "signInDesktopScreen";
        QTest::newRow("handheld") << "mobile" << "signInScreen";
    }

    void showsItsSignInScreenAndTakesKeys()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, signInScreen);
        QVERIFY2(!qEnvironmentVariableIsEmpty("KESTRUM_WAYLAND_SEAT_DISPLAY"), "runs under the kiosk shell with a seat");
        const QSize output = outputSize();
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), deviceType);
        testing::TestApp app(environment);
        startApp(app);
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
        QQuickItem *screen = openSignIn(app, signInScreen);
        QVERIFY(screen);
        QCOMPARE(QSizeF(screen->width(), screen->height()), QSizeF(output));
        const QImage signIn = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        QVERIFY(coloursIn(signIn) > 1);
        QVERIFY(!testing::grabScreenshot(window, name + QStringLiteral("-sign-in")).isEmpty());

        // What the compositor shows on its output: the sign-in form where the
        // window drew it (the pointer kept off it).
        QQuickItem *form = screen->findChild<QQuickItem *>(QStringLiteral("signInForm"));
        QVERIFY(form);
        const QRect formArea = areaOf(form);
        QVERIFY(throughSeat({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
        QImage shown;
        QTRY_VERIFY2_WITH_TIMEOUT((shown = captureOutput()).size() == output && sameShare(shown, signIn, formArea) > 0.98,
                                  "the compositor's output does not show the sign-in form", 30000);
        QVERIFY(shown.save(screenshotPath(name + QStringLiteral("-output"))));

        // A tap on the e-mail field and keys on the seat's keyboard type into it.
        QQuickItem *field = form->findChild<QQuickItem *>(QStringLiteral("emailField"));
        QQuickItem *input = field ? field->findChild<QQuickItem *>(QStringLiteral("textFieldInput")) : nullptr;
        QVERIFY(input);
        const QPoint centre = areaOf(input).center();
        QVERIFY(throughSeat({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                             QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(input->hasActiveFocus());
        const QString address = QStringLiteral("minji.kim@kestrum-labs.example");
        QVERIFY(throughSeat({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), address}));
        QTRY_COMPARE(input->property("text").toString(), address);

        // And the compositor shows the address in the field.
        QVERIFY(throughSeat({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
        const QRect fieldArea = areaOf(field);
        QTRY_VERIFY2_WITH_TIMEOUT((shown = captureOutput()).size() == output
                                      && sameShare(shown, signIn, fieldArea) < 0.98
                                      && sameShare(shown, window.grabWindow().convertToFormat(QImage::Format_RGB32),
                                                   formArea) > 0.98,
                                  "the compositor's output does not show the typed address", 30000);
        QVERIFY(shown.save(screenshotPath(name + QStringLiteral("-output-typed"))));
    }

    // A compositor that offers text input but no seat (weston's desktop
    // shell on its headless backend; a phone's shell before its input
    // devices come up): the sign-in screen's text fields are made and drawn,
    // and the app lives on.
    void drawsItsSignInScreenWithoutASeat()
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
        testing::TestApp app(environment);
        startApp(app);
        QQuickWindow &window = app.window();
        QQuickItem *screen = openSignIn(app, QStringLiteral("signInScreen"));
        QVERIFY(screen);
        QVERIFY(screen->findChild<QQuickItem *>(QStringLiteral("emailField")));
        QVERIFY(window.isExposed());
        QVERIFY(coloursIn(window.grabWindow()) > 1);
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("wayland-mobile-seatless-sign-in")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestWaylandWindow)
#include "tst_wayland_window.moc"
