#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/fetching_browser.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "os/loopback_google_sign_in.h"
#include "os/packaged_clip.h"
#include "standin/fault_switches.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kestrum;

namespace {

const QString kDemoEmail = QStringLiteral("minji.kim@kestrum-labs.example");
const QString kDemoToken = QStringLiteral("standin-access-minji");

// The item named `name` below `root` in the visual tree (delegates of a
// Repeater are not QObject children of the page).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return root->findChild<QQuickItem *>(name);
}

// What loops for ever on the sign-in screens: the logo's animation and the
// desktop clip.
const QStringList kLooping{QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")};

// Types `text` into the window's focused item, key by key.
void typeText(QWindow *window, const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// One run of the app against the stand-in, in the desktop or the handheld
// layout, with the loopback Google sign-in and a browser that follows the
// provider's redirect by itself.
struct SignInRun {
    explicit SignInRun(bool desktop)
        : desktop(desktop)
        , app(environmentFor(desktop))
    {
        secrets = &app.platform().add(std::make_unique<testing::MemorySecretStore>());
        browser = &app.platform().add<platform::UrlOpener>(std::make_unique<testing::FetchingBrowser>());
        app.platform().add<platform::GoogleSignIn>(std::make_unique<platform::LoopbackGoogleSignIn>());
        env = std::make_unique<testing::StandinEnvScope>(standin, app.container());
        app.start();
    }

    static QProcessEnvironment environmentFor(bool desktop)
    {
        QProcessEnvironment environment;
        if (!desktop)
            environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
        return environment;
    }

    AppRoute &routes() { return app.container().get<AppRoute>(); }
    CacheAuth &auth() { return app.container().get<CacheAuth>(); }
    QString signInName() const { return desktop ? QStringLiteral("signInDesktopScreen") : QStringLiteral("signInScreen"); }
    QString codeName() const { return desktop ? QStringLiteral("signInOTPDesktopScreen") : QStringLiteral("signInOTPScreen"); }

    QQuickItem *shown()
    {
        auto *navigator = app.find(QStringLiteral("appNavigator"));
        return navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QQuickItem *inShown(const QString &name)
    {
        return findItem(shown(), name);
    }

    // The splash decides: nobody is signed in, so the sign-in screen.
    bool openSignIn()
    {
        app.clock().advance(2400);
        return QTest::qWaitFor([&] { return shown() && shown()->objectName() == signInName(); }, 5000)
            && settle();
    }
    bool openCodeScreen(const QString &email)
    {
        routes().pushNamed(AppRoute::kSignInOtp, QVariantMap{{QStringLiteral("email"), email}});
        return QTest::qWaitFor([&] { return shown() && shown()->objectName() == codeName(); }, 5000) && settle();
    }
    // Lets the page transition and the entrance end, then whatever else
    // moves (the logo's animation and the clip loop for ever).
    bool settle()
    {
        const bool entered = QTest::qWaitFor(
            [&] {
                if (!app.navigatorSettled() || !shown())
                    return false;
                const QList<QObject *> entrances = shown()->findChildren<QObject *>(QStringLiteral("signInEntrance"));
                return std::all_of(entrances.begin(), entrances.end(),
                                   [](QObject *entrance) { return entrance->property("finished").toBool(); });
            },
            15000);
        // Generous limits: the clip decodes on the processor, which a busy
        // machine shares with the grabs.
        return entered && testing::waitUntilStill(app.window(), kLooping, 15000);
    }

    void click(QQuickItem *item) { QVERIFY2(testing::clickItem(app.window(), item), "no such item"); }
    void typeAddress(const QString &address)
    {
        QQuickItem *field = inShown(QStringLiteral("emailField"));
        QVERIFY(field);
        click(field->findChild<QQuickItem *>(QStringLiteral("textFieldInput")));
        typeText(&app.window(), address);
    }
    void typeCode(const QString &code)
    {
        click(inShown(QStringLiteral("otpDigit0")));
        typeText(&app.window(), code);
    }
    QStringList digits()
    {
        QQuickItem *page = shown();
        QObject *entry = page ? page->findChild<QObject *>(QStringLiteral("otpCodeEntry")) : nullptr;
        return entry ? entry->property("digits").toStringList() : QStringList();
    }
    QString errorLine()
    {
        QQuickItem *line = inShown(QStringLiteral("otpErrorLine"));
        return line && line->isVisible() ? line->property("text").toString() : QString();
    }
    // Ticks of the clipboard watch.
    void tick(int ms = 500) { app.clock().advance(ms); }

    // The token is in the secret store only.
    void checkStored(const QString &token)
    {
        QTRY_COMPARE(secrets->entries().value(CacheAuth::kAccessTokenEntry), token);
        QVERIFY(QCoro::waitFor(auth().settled(std::chrono::seconds(5))));
        app.container().get<CacheAuth>().preferences()->sync();
        QFile preferences(app.preferencesPath());
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        const QByteArray stored = preferences.readAll();
        QVERIFY(!token.isEmpty() && !stored.contains(token.toUtf8()));
    }
    void checkNothingStored()
    {
        QVERIFY(!auth().isLogged());
        QVERIFY(!secrets->entries().contains(CacheAuth::kAccessTokenEntry));
    }

    bool desktop;
    testing::StandinFixture standin;
    testing::TestApp app;
    testing::MemorySecretStore *secrets = nullptr;
    platform::UrlOpener *browser = nullptr;
    std::unique_ptr<testing::StandinEnvScope> env;
};

// Where `item`'s centre stands in the window (a scale about the centre
// leaves it in place).
QPointF scenePlace(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void addLayouts()
{
    QTest::addColumn<bool>("desktop");
    QTest::newRow("desktop") << true;
    QTest::newRow("handheld") << false;
}

} // namespace

class TestSignInScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QGuiApplication::clipboard()->clear(); }

    // Type the address, get the code screen, paste the mailed code from the
    // clipboard, continue: the person lands on the workspace choice.
    void emailCodeSignIn_data() { addLayouts(); }
    void emailCodeSignIn()
    {
        QFETCH(bool, desktop);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        run.typeAddress(QStringLiteral("minji.kim@"));
        QTRY_VERIFY(!run.inShown(QStringLiteral("emailSignInButton"))->property("active").toBool());
        run.typeAddress(QStringLiteral("kestrum-labs.example"));
        QTRY_VERIFY(run.inShown(QStringLiteral("emailSignInButton"))->property("active").toBool());
        if (desktop)
            QTest::keyClick(&run.app.window(), Qt::Key_Return); // Enter in the field signs in
        else
            run.click(run.inShown(QStringLiteral("emailSignInButton")));
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kSignInOtp);
        QTRY_COMPARE(run.shown()->objectName(), run.codeName());
        QCOMPARE(run.shown()->property("email").toString(), kDemoEmail);
        QCOMPARE(run.standin->requests("POST", QStringLiteral("/v1/otp/send")).size(), 1);
        run.settle();

        // A code copied before the screen opened is pasted by the handheld
        // screen only; the desktop takes it as its baseline.
        QGuiApplication::clipboard()->setText(QStringLiteral("Your code: 246810"));
        run.tick();
        QTRY_COMPARE(run.digits().join(QString()), desktop ? QString() : QStringLiteral("246810"));
        if (desktop) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Kestrum verification: 246810"));
            run.tick();
            QTRY_COMPARE(run.digits().join(QString()), QStringLiteral("246810"));
        }
        // The paste never verifies by itself.
        testing::drainEvents();
        QVERIFY(run.standin->requests("POST", QStringLiteral("/v1/otp/verify")).isEmpty());

        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kJoinWorkspace);
        run.checkStored(kDemoToken);
        QCOMPARE(run.auth().getEmail(), kDemoEmail);
    }

    // Only a rejected code says the code was wrong; a fault of the service
    // or of the connection says so instead. Nothing is stored.
    void failedVerification_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString incorrect = S::current().auth_error_verification_code_incorrect();
        for (const bool desktop : {true, false}) {
            const char *layout = desktop ? "desktop" : "handheld";
            QTest::addRow("%s, wrong code", layout) << desktop << "" << "111111" << incorrect;
            QTest::addRow("%s, expired code", layout) << desktop << "" << "135790" << incorrect;
            QTest::addRow("%s, service fails", layout) << desktop << "503" << "246810" << S::current().auth_error_server();
            QTest::addRow("%s, service down", layout) << desktop << "drop" << "246810" << S::current().auth_error_network();
        }
    }
    void failedVerification()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, fault);
        QFETCH(QString, code);
        QFETCH(QString, message);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        QVERIFY(run.openCodeScreen(kDemoEmail));
        if (fault == u"503")
            run.standin->faults().failWith("POST", QStringLiteral("/v1/otp/verify"), 503);
        else if (fault == u"drop")
            run.standin->faults().dropConnection("POST", QStringLiteral("/v1/otp/verify"), standin::FaultSwitches::kAlways);

        run.typeCode(code);
        QTRY_COMPARE(run.digits().join(QString()), code);
        if (desktop)
            QTest::keyClick(&run.app.window(), Qt::Key_Return);
        else
            run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_COMPARE(run.errorLine(), message);
        QCOMPARE(run.routes().currentRoute(), AppRoute::kSignInOtp);
        run.checkNothingStored();
        // The desktop empties the fields and focuses the first one 150 ms
        // later; the handheld keeps the digits.
        QTRY_COMPARE(run.digits().join(QString()), desktop ? QString() : code);
        if (desktop) {
            run.tick(150);
            QTRY_VERIFY(run.inShown(QStringLiteral("otpDigit0"))->hasActiveFocus());
        }
        // Typing a digit removes the message.
        if (!desktop)
            run.click(run.inShown(QStringLiteral("otpDigit5")));
        QTest::keyClick(&run.app.window(), Qt::Key_Backspace);
        typeText(&run.app.window(), QStringLiteral("2"));
        QTRY_COMPARE(run.errorLine(), QString());
    }

    // The desktop code screen takes the code as soon as it shows: the first
    // field has the focus, without a click.
    void desktopCodeScreenTakesTyping()
    {
        SignInRun run(true);
        QVERIFY(run.openSignIn());
        QVERIFY(run.openCodeScreen(kDemoEmail));
        QTRY_VERIFY(run.inShown(QStringLiteral("otpDigit0"))->hasActiveFocus());
        typeText(&run.app.window(), QStringLiteral("135790"));
        QTRY_COMPARE(run.digits().join(QString()), QStringLiteral("135790"));
    }

    // The countdown runs 60 seconds; then a new code can be asked for. A
    // failed request for one is told and the control stays tappable.
    void resendCountdown_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("fails");
        QTest::newRow("desktop, sent") << true << false;
        QTest::newRow("desktop, failed") << true << true;
        QTest::newRow("handheld, sent") << false << false;
        QTest::newRow("handheld, failed") << false << true;
    }
    void resendCountdown()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, fails);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        QVERIFY(run.openCodeScreen(kDemoEmail));
        QQuickItem *resend = run.inShown(QStringLiteral("otpResendText"));
        const QString waiting = desktop ? QStringLiteral("Resend in 60s") : S::current().msg_resend_in_with_seconds(60);
        QCOMPARE(resend->property("text").toString(), waiting);
        for (int second = 0; second < 60; ++second)
            run.tick(1000);
        QCOMPARE(resend->property("text").toString(),
                 desktop ? QStringLiteral("Resend in 0s") : S::current().msg_resend_in_with_seconds(0));
        run.tick(1000);
        const QString ready = desktop ? QStringLiteral("Resend verification code")
                                      : S::current().btn_resend_verification_code();
        QCOMPARE(resend->property("text").toString(), ready);

        run.typeCode(QStringLiteral("12"));
        if (fails)
            run.standin->faults().failWith("POST", QStringLiteral("/v1/otp/send"), 500);
        run.click(run.inShown(QStringLiteral("otpResendControl")));
        QTRY_COMPARE(run.standin->requests("POST", QStringLiteral("/v1/otp/send")).size(), 1);
        QTRY_COMPARE(run.digits().join(QString()), QString());
        if (fails) {
            QTRY_COMPARE(run.errorLine(), S::current().auth_error_server());
            QCOMPARE(resend->property("text").toString(), ready);
        } else {
            QTRY_COMPARE(resend->property("text").toString(), waiting);
            QCOMPARE(run.errorLine(), QString());
        }
    }

    // Covered by the workspace choice, the code screen neither ticks nor
    // watches the clipboard (a hidden text that changes still draws a
    // frame); shown again, its countdown has gone on meanwhile.
    void aCoveredCodeScreenHoldsStill_data() { addLayouts(); }
    void aCoveredCodeScreenHoldsStill()
    {
        QFETCH(bool, desktop);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        QVERIFY(run.openCodeScreen(kDemoEmail));
        QPointer<QQuickItem> code = run.shown();
        QQuickItem *resend = run.inShown(QStringLiteral("otpResendText"));
        QObject *entry = code->findChild<QObject *>(QStringLiteral("otpCodeEntry"));
        run.tick(10000);
        const QString after10 = desktop ? QStringLiteral("Resend in 50s") : S::current().msg_resend_in_with_seconds(50);
        QCOMPARE(resend->property("text").toString(), after10);
        run.typeCode(QStringLiteral("246810"));
        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kJoinWorkspace);
        QVERIFY(run.settle());
        QVERIFY(code && !code->isVisible());

        QGuiApplication::clipboard()->setText(QStringLiteral("Your code: 135790"));
        run.tick(25500);
        QCOMPARE(resend->property("text").toString(), after10);
        QCOMPARE(entry->property("digits").toStringList().join(QString()), QStringLiteral("246810"));

        QVERIFY(run.routes().pop());
        QTRY_COMPARE(run.shown(), code.data());
        const QString after35 = desktop ? QStringLiteral("Resend in 25s") : S::current().msg_resend_in_with_seconds(25);
        QCOMPARE(resend->property("text").toString(), after35);
        run.tick(1000);
        const QString after36 = desktop ? QStringLiteral("Resend in 24s") : S::current().msg_resend_in_with_seconds(24);
        QCOMPARE(resend->property("text").toString(), after36);
    }

    // A new account confirms its age and goes home, in the workspace the
    // service made for it.
    void newAccountConfirmsAge_data() { addLayouts(); }
    void newAccountConfirmsAge()
    {
        QFETCH(bool, desktop);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        QVERIFY(run.openCodeScreen(QStringLiteral("newcomer@example.com")));
        run.typeCode(QStringLiteral("246810"));
        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_VERIFY(run.inShown(QStringLiteral("confirmAgePanel")));
        run.settle();
        QQuickItem *error = run.inShown(QStringLiteral("confirmAgeError"));
        QVERIFY(error->isVisible());
        run.click(run.inShown(QStringLiteral("confirmAgeButton"))); // unticked: nothing
        testing::drainEvents();
        QCOMPARE(run.routes().currentRoute(), AppRoute::kSignInOtp);
        run.click(run.inShown(QStringLiteral("confirmAgeRow")));
        QTRY_VERIFY(!error->isVisible());
        run.click(run.inShown(QStringLiteral("confirmAgeButton")));
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kHome);
        QCOMPARE(run.auth().getEmail(), QStringLiteral("newcomer@example.com"));
        QVERIFY(!run.auth().xOrgId().isEmpty());
        QCOMPARE(run.auth().originalWorkspace().nameText(), QStringLiteral("newcomer's workspace"));
        run.checkStored(run.auth().auth().data->token->accessToken.value_or(QString()));
    }

    // Google: the browser shows the provider, which redirects to the
    // listener; the ID token is exchanged for a sign-in.
    void googleSignIn_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("declined");
        QTest::newRow("desktop, completed") << true << false;
        QTest::newRow("desktop, cancelled") << true << true;
        QTest::newRow("handheld, completed") << false << false;
        QTest::newRow("handheld, cancelled") << false << true;
    }
    void googleSignIn()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, declined);
        SignInRun run(desktop);
        run.standin->data()[QStringLiteral("sign_in")]["googleDecline"] = declined;
        QVERIFY(run.openSignIn());
        run.click(run.inShown(QStringLiteral("googleSignInButton")));
        if (declined) {
            QTRY_VERIFY(static_cast<testing::FetchingBrowser *>(run.browser)->finished);
            testing::drainEvents();
            QCOMPARE(run.routes().currentRoute(), AppRoute::kSignIn);
            QCOMPARE(run.inShown(QStringLiteral("emailField"))->property("errorText").toString(), QString());
            QVERIFY(run.standin->requests("POST", QStringLiteral("/v1/auth/:provider/token")).isEmpty());
            run.checkNothingStored();
            return;
        }
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kJoinWorkspace);
        run.checkStored(kDemoToken);
        const QList<standin::Request> calls = run.standin->requests("POST", QStringLiteral("/v1/auth/:provider/token"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(QString::fromStdString(calls.first().json().value("oidcToken", "")), QStringLiteral("google-id-token-minji"));
    }

    // The entrance, with its clocks held: at the start the content is
    // transparent, 30 % of its height below its place and the logo 30 % of
    // its width to the left; then each part comes in within its share of
    // the stagger, eased out; at the end everything stands in its place.
    void entrance_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("codeScreen");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<double>("stagger");
        QTest::addColumn<QList<double>>("shown");
        const QStringList signInParts{"googleRow", "emailRow", "signInRow", "termsRow"};
        const QStringList codeParts{"otpHeaderRow", "otpDigit0", "otpDigit5", "otpActions", "otpTermsLine"};
        for (const bool desktop : {true, false}) {
            const char *layout = desktop ? "desktop" : "handheld";
            QTest::addRow("%s sign-in, stagger 0.3", layout)
                << desktop << false << "signInLogoSection" << signInParts << 0.3
                << QList<double>{0.75, 1 - (5.0 / 6) * (5.0 / 6), 0, 0};
            QTest::addRow("%s sign-in, stagger 0.7", layout)
                << desktop << false << "signInLogoSection" << signInParts << 0.7
                << QList<double>{1, 1 - (1.0 / 6) * (1.0 / 6), 1 - (1.0 / 3) * (1.0 / 3), 0.75};
            QTest::addRow("%s code, stagger 0.35", layout)
                << desktop << true << "otpLogo" << codeParts << 0.35
                << QList<double>{1 - (0.25 / 0.6) * (0.25 / 0.6), 1 - (0.35 / 0.6) * (0.35 / 0.6), 0, 0.4375,
                                 1 - (0.55 / 0.6) * (0.55 / 0.6)};
        }
    }
    void entrance()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, codeScreen);
        QFETCH(QString, logo);
        QFETCH(QStringList, parts);
        QFETCH(double, stagger);
        QFETCH(QList<double>, shown);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        if (codeScreen)
            QVERIFY(run.openCodeScreen(kDemoEmail));
        QQuickItem *form = run.inShown(codeScreen ? QStringLiteral("otpForm") : QStringLiteral("signInForm"));
        QVERIFY(form);
        auto *clocks = form->property("entrance").value<QObject *>();
        QVERIFY(clocks);
        QTRY_VERIFY(clocks->property("finished").toBool());
        QQuickItem *logoItem = run.inShown(logo);
        QVERIFY(logoItem);
        const QPointF formAtRest = scenePlace(form);
        const QPointF logoAtRest = scenePlace(logoItem);
        QCOMPARE(form->opacity(), 1.0);
        QCOMPARE(run.inShown(codeScreen ? QStringLiteral("otpLogo") : QStringLiteral("signInLogo"))->scale(), 1.0);
        for (const QString &part : parts)
            QCOMPARE(run.inShown(part)->opacity(), 1.0);

        QVERIFY(QMetaObject::invokeMethod(clocks->property("clocks").value<QObject *>(), "stop"));
        clocks->setProperty("fade", 0.0);
        clocks->setProperty("slide", 0.0);
        clocks->setProperty("stagger", 0.0);
        QCOMPARE(form->opacity(), 0.0);
        // The scene graph places items in single precision.
        QVERIFY(qAbs(scenePlace(form).y() - (formAtRest.y() + 0.3 * form->height())) < 0.01);
        QVERIFY(qAbs(scenePlace(logoItem).x() - (logoAtRest.x() - 0.3 * logoItem->width())) < 0.01);
        // The logo itself grows in on the stagger.
        QCOMPARE(run.inShown(codeScreen ? QStringLiteral("otpLogo") : QStringLiteral("signInLogo"))->scale(), 0.0);

        clocks->setProperty("fade", 1.0);
        clocks->setProperty("slide", 1.0);
        clocks->setProperty("stagger", stagger);
        QVERIFY(qAbs(scenePlace(form).y() - formAtRest.y()) < 0.01);
        QList<double> opacities;
        for (const QString &part : parts) {
            QQuickItem *item = run.inShown(part);
            QVERIFY2(item, qPrintable(part));
            opacities << item->opacity();
        }
        QCOMPARE(opacities.size(), shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(qAbs(opacities[i] - shown[i]) < 1e-6,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(parts[i]).arg(opacities[i]).arg(shown[i])));
    }

    // The desktop screen plays our looping clip beside the logo, and holds
    // it while the screen is out of sight; a clip that cannot be played
    // leaves the logo alone and the screen working.
    void desktopVideo()
    {
        SignInRun run(true);
        QVERIFY(run.openSignIn());
        QQuickItem *box = run.inShown(QStringLiteral("signInVideoBox"));
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(box->property("ready").toBool(), 10000);
        QVERIFY(box->isVisible());
        QCOMPARE(box->size(), QSizeF(480, 260));
        QVERIFY(!run.inShown(QStringLiteral("signInAnimation"))->isVisible());
        // Its frames are drawn (no GPU here), and at its end it starts over.
        const QRect shown = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).toRect();
        const QImage frame = run.app.window().grabWindow().copy(shown);
        QVERIFY(frame.pixelColor(frame.rect().center()) != QColor(Qt::white));
        auto *player = run.inShown(QStringLiteral("signInVideoClip"))->findChild<platform::PackagedClip *>();
        QVERIFY(player);
        QSignalSpy startedOver(player, &platform::PackagedClip::startedOver);
        QTRY_VERIFY_WITH_TIMEOUT(!startedOver.isEmpty(), 10000);
        QVERIFY(!player->paused());
        QVERIFY(box->property("ready").toBool());
        // The clip plays without the media stack: neither our media module
        // nor Qt Multimedia is in the process.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("KestrumMedia"));
        QVERIFY(!mapped.contains("libQt6Multimedia"));

        // Out of sight under the code screen the clip waits on its frame;
        // back on the screen it goes on.
        QQuickItem *signIn = run.shown();
        QVERIFY(run.openCodeScreen(kDemoEmail));
        QVERIFY(!signIn->isVisible());
        QTRY_VERIFY(player->paused());
        QSignalSpy frames(player, &platform::VideoFrames::frameShown);
        QTest::qWait(200);
        QCOMPARE(frames.size(), 0);
        QVERIFY(run.routes().pop());
        QTRY_VERIFY(run.shown() == signIn && run.app.navigatorSettled());
        QTRY_VERIFY(!player->paused());
        QTRY_VERIFY(!frames.isEmpty());
        QVERIFY(box->property("ready").toBool());

        run.inShown(QStringLiteral("signInForm"))->setProperty("videoSource", QUrl(QStringLiteral("qrc:/no/such/clip.mp4")));
        QTRY_VERIFY(!box->property("ready").toBool());
        QVERIFY(!box->isVisible());
        QVERIFY(run.inShown(QStringLiteral("signInLogo"))->isVisible());
        run.typeAddress(kDemoEmail);
        QTRY_VERIFY(run.inShown(QStringLiteral("emailSignInButton"))->property("active").toBool());
    }

    // The clip's player lives while the sign-in can still be seen: the
    // handheld screen, which plays no clip, never makes one; the desktop's
    // goes once the person has signed in and gone on to the workspace
    // choice (the screen stays under it, out of sight for good).
    void theClipsPlayerGoesWithTheSignIn_data() { addLayouts(); }
    void theClipsPlayerGoesWithTheSignIn()
    {
        QFETCH(bool, desktop);
        SignInRun run(desktop);
        QVERIFY(run.openSignIn());
        QPointer<QQuickItem> signIn = run.shown();
        QPointer<QQuickItem> clip = run.inShown(QStringLiteral("signInVideoClip"));
        QVERIFY(clip);
        if (!desktop) {
            QVERIFY(!clip->findChild<platform::PackagedClip *>());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(run.inShown(QStringLiteral("signInVideoBox"))->property("ready").toBool(), 10000);
        QVERIFY(clip->findChild<platform::PackagedClip *>());

        run.typeAddress(kDemoEmail);
        QTRY_VERIFY(run.inShown(QStringLiteral("emailSignInButton"))->property("active").toBool());
        QTest::keyClick(&run.app.window(), Qt::Key_Return);
        QTRY_COMPARE(run.shown()->objectName(), run.codeName());
        QVERIFY(run.settle());
        // Under the code screen the clip only waits: the person may come back.
        QVERIFY(clip->findChild<platform::PackagedClip *>());
        run.typeCode(QStringLiteral("246810"));
        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kJoinWorkspace);
        QVERIFY(signIn && clip);
        QTRY_VERIFY(!clip->findChild<platform::PackagedClip *>());
        QVERIFY(!clip->property("ready").toBool());
    }

    // Once the clip's player has gone (and its frames with it), a sign-in
    // screen shown again later (after a sign-out) plays its clip anew.
    void theClipPlaysAgainAfterItsPlayerWent()
    {
        SignInRun run(true);
        QVERIFY(run.openSignIn());
        QPointer<QQuickItem> clip = run.inShown(QStringLiteral("signInVideoClip"));
        QVERIFY(clip);
        QTRY_VERIFY_WITH_TIMEOUT(run.inShown(QStringLiteral("signInVideoBox"))->property("ready").toBool(), 10000);
        run.typeAddress(kDemoEmail);
        QTRY_VERIFY(run.inShown(QStringLiteral("emailSignInButton"))->property("active").toBool());
        QTest::keyClick(&run.app.window(), Qt::Key_Return);
        QTRY_COMPARE(run.shown()->objectName(), run.codeName());
        QVERIFY(run.settle());
        run.typeCode(QStringLiteral("246810"));
        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_COMPARE(run.routes().currentRoute(), AppRoute::kJoinWorkspace);
        QTRY_VERIFY(clip && !clip->findChild<platform::PackagedClip *>());
        QVERIFY(run.settle());

        // Back at the sign-in (as a sign-out leaves the person).
        run.routes().clearToSignIn();
        QTRY_COMPARE_WITH_TIMEOUT(run.shown()->objectName(), run.signInName(), 5000);
        QPointer<QQuickItem> again = run.inShown(QStringLiteral("signInVideoClip"));
        QVERIFY(again && again != clip);
        QTRY_VERIFY_WITH_TIMEOUT(run.inShown(QStringLiteral("signInVideoBox"))->property("ready").toBool(), 10000);
        QVERIFY(again->findChild<platform::PackagedClip *>());
        QVERIFY(run.settle());
        QVERIFY(run.inShown(QStringLiteral("signInVideoBox"))->property("ready").toBool());
    }

    // A Google account that cannot be created in the app: the handheld
    // screen offers the web sign-in in a dialog; every way of closing it,
    // a tap beside it included, forgets the marker, and only "Open Web"
    // opens the web application. The failure stays under the field.
    void registerFailureDialog_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("opened");
        QTest::newRow("open web") << "dialogPrimary" << 1;
        QTest::newRow("cancel") << "dialogSecondary" << 0;
        QTest::newRow("tap beside it") << "" << 0;
    }
    void registerFailureDialog()
    {
        QFETCH(QString, close);
        QFETCH(int, opened);
        SignInRun run(false);
        auto *browser = static_cast<testing::FetchingBrowser *>(run.browser);
        run.standin->faults().failWith(
            "POST", QStringLiteral("/v1/auth/:provider/token"), 400,
            R"({"statusCode":400,"message":"error.can_not_create_account_in_app"})");
        QVERIFY(run.openSignIn());
        run.click(run.inShown(QStringLiteral("googleSignInButton")));
        QQuickItem *layer = run.app.find(QStringLiteral("dialogLayer"));
        QVERIFY(layer);
        QTRY_VERIFY(findItem(layer, QStringLiteral("dialogCard")));
        const int pagesBefore = browser->opened.size();
        QVERIFY(run.settle()); // the card has grown in
        if (close.isEmpty())
            QTest::mouseClick(&run.app.window(), Qt::LeftButton, {}, QPoint(20, 20));
        else
            run.click(findItem(layer, close));
        QTRY_VERIFY(!findItem(layer, QStringLiteral("dialogCard")));
        QTRY_COMPARE(browser->opened.size() - pagesBefore, opened);
        QCOMPARE(run.routes().currentRoute(), AppRoute::kSignIn);
        QCOMPARE(run.inShown(QStringLiteral("emailField"))->property("errorText").toString(),
                 S::current().auth_error_account_not_enabled());
        // Editing the field does not bring the dialog back.
        run.typeAddress(QStringLiteral("a"));
        testing::drainEvents();
        QVERIFY(!findItem(layer, QStringLiteral("dialogCard")));
        run.checkNothingStored();
    }

    // Every screen in English and Korean, at 1366 x 768 on the desktop and
    // The keyboard alone signs in on a phone: Tab goes from the address to
    // Sign in and on to the terms' links, Return presses what holds the
    // focus; on the code screen Tab reaches "Back to login".
    void keyboardAloneOnAPhone()
    {
        SignInRun run(false);
        QVERIFY(run.openSignIn());
        run.typeAddress(kDemoEmail);
        QTest::keyClick(&run.app.window(), Qt::Key_Tab);
        QQuickItem *signIn = run.inShown(QStringLiteral("emailSignInButton"));
        QVERIFY(signIn);
        QTRY_VERIFY(run.app.window().activeFocusItem() && signIn->isAncestorOf(run.app.window().activeFocusItem()));
        QTest::keyClick(&run.app.window(), Qt::Key_Tab);
        QTRY_COMPARE(run.app.window().activeFocusItem(), run.inShown(QStringLiteral("termsOfServiceLink")));
        QTest::keyClick(&run.app.window(), Qt::Key_Tab);
        QTRY_COMPARE(run.app.window().activeFocusItem(), run.inShown(QStringLiteral("privacyPolicyLink")));
        QTest::keyClick(&run.app.window(), Qt::Key_Backtab);
        QTest::keyClick(&run.app.window(), Qt::Key_Backtab);
        QTRY_VERIFY(signIn->isAncestorOf(run.app.window().activeFocusItem()));
        QTest::keyClick(&run.app.window(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return run.shown() && run.shown()->objectName() == run.codeName(); }, 5000));
        QVERIFY(run.settle());

        QQuickItem *back = run.inShown(QStringLiteral("otpBackToLogin"));
        QVERIFY(back);
        for (int i = 0; i < 12 && run.app.window().activeFocusItem() != back; ++i)
            QTest::keyClick(&run.app.window(), Qt::Key_Tab);
        QCOMPARE(run.app.window().activeFocusItem(), back);
        QTest::keyClick(&run.app.window(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return run.shown() && run.shown()->objectName() == run.signInName(); }, 5000));
    }

    // 390 x 844 on the handheld.
    void screens_data()
    {
        testing::addLayoutAndLocaleRows();
    }
    void screens()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, locale);
        SignInRun run(desktop);
        const testing::LocaleScope language(run.app.container(), locale);
        const QString suffix = QStringLiteral("-%1-%2").arg(desktop ? u"desktop" : u"handheld", locale.left(2));
        const auto shot = [&](const QString &screen) {
            return testing::grabScreenshot(run.app.window(), QStringLiteral("sign-in-") + screen + suffix);
        };
        QVERIFY(run.openSignIn());
        QCOMPARE(run.app.window().size(), desktop ? QSize(1366, 768) : QSize(390, 844));
        run.typeAddress(QStringLiteral("minji.kim@"));
        QVERIFY(run.settle());
        QVERIFY(!shot(QStringLiteral("email")).isEmpty());

        QVERIFY(run.openCodeScreen(kDemoEmail));
        run.typeCode(QStringLiteral("111111"));
        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_VERIFY(!run.errorLine().isEmpty());
        QVERIFY(run.settle());
        QVERIFY(!shot(QStringLiteral("code-rejected")).isEmpty());
        run.typeCode(QStringLiteral("1234"));
        QVERIFY(run.settle());
        QVERIFY(!shot(QStringLiteral("code")).isEmpty());

        QVERIFY(run.routes().pop());
        QVERIFY(run.openCodeScreen(QStringLiteral("newcomer@example.com")));
        run.typeCode(QStringLiteral("246810"));
        run.click(run.inShown(QStringLiteral("otpContinueButton")));
        QTRY_VERIFY(run.inShown(QStringLiteral("confirmAgePanel")));
        run.settle();
        QVERIFY(!shot(QStringLiteral("age")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestSignInScreens)
#include "tst_sign_in_screens.moc"
