// The in-app web page (the "/webview" route): which addresses it shows, in
// every configuration, its loading overlay as the page loads, and the page
// through the navigator: a refused address shows no browser, a page that
// cannot load hides the overlay, and the back button leaves either.

#include "app/app_config.h"
#include "app/routes/app_route.h"
#include "app/routes/web_view_data_model.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "pages/webview/webview_state.h"

#include <QQuickItem>
#include <QTcpServer>
#include <QTest>

using namespace kestrum;

namespace {

// QVERIFY returns from the function it stands in. A click that fails is recorded and leaves this
// helper only; the calling test runs on to its own next check.
void click(testing::TestApp &app, QQuickItem *item)
{
    QVERIFY(testing::clickItem(app.window(), item));
}

} // namespace

// The table-driven tests call WebviewState directly and start no app. The last two start a TestApp
// and reach the page through AppRoute, then look its items up by object name.
class TestWebviewPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void webPageAllowsOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.com/privacy" << true;
        QTest::newRow("http") << "http://127.0.0.1:8787/terms" << true;
        // QUrl lowers the case of a scheme while parsing, so this one reads as https.
        QTest::newRow("upper-case scheme") << "HTTPS://example.com" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("custom scheme") << "kestrum://callback?code=1" << false;
        // The third slash starts the path, which leaves the host empty although the scheme is
        // http.
        QTest::newRow("no host") << "http:///path" << false;
        QTest::newRow("empty") << "" << false;
        // Without a scheme QUrl takes the whole text as a relative path, so there is neither
        // scheme nor host to accept.
        QTest::newRow("no scheme") << "example.com" << false;
        QTest::newRow("http elsewhere") << "http://example.com/terms" << false;
        QTest::newRow("http to a neighbour") << "http://192.168.1.10/terms" << false;
        QTest::newRow("http to localhost") << "http://localhost:8787/terms" << true;
    }

    // The production profile shows https pages only, also from this machine.
    void productionWebPageTakesHttpsOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.com/privacy" << true;
        // The same address is allowed in the table above; only the installed profile differs.
        QTest::newRow("http on this machine") << "http://127.0.0.1:8787/terms" << false;
        QTest::newRow("http to localhost") << "http://localhost/terms" << false;
        QTest::newRow("http elsewhere") << "http://example.com/terms" << false;
    }
    void productionWebPageTakesHttpsOnly()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // The configuration is shared by the whole program, so a copy of the current one is kept
        // to put back.
        const Env saved = AppConfig::I().env();
        AppConfig::install(Env::prod());
        const bool shown = WebviewState::allowsNavigation(QUrl(address));
        // Restored before the comparison: a failing QCOMPARE returns at once and would leave the
        // production profile installed for the tests that follow.
        AppConfig::install(saved);
        QCOMPARE(shown, allowed);
    }

    void webPageAllowsOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(WebviewState::allowsNavigation(QUrl(address)), allowed);
        // The rule is checked a second time through a state object, since the page's own flags
        // have to agree with the static answer.
        WebviewState state;
        state.setUrl(address);
        QCOMPARE(state.showsWebView(), allowed);
        // Nothing loads for a refused address: no overlay is left behind.
        QCOMPARE(state.isLoading(), allowed);
    }

    void loadingOverlayFollowsThePage_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        const int started = WebviewState::LoadStarted;
        // No status has arrived yet: setting an allowed address is enough to count as loading.
        QTest::newRow("at creation") << QList<int>{} << true << false;
        QTest::newRow("started") << QList<int>{started} << true << false;
        QTest::newRow("finished") << QList<int>{started, int(WebviewState::LoadSucceeded)} << false << false;
        QTest::newRow("failed") << QList<int>{started, int(WebviewState::LoadFailed)} << false << true;
        // A stopped load ends the overlay just as a failed one does, but is not reported as a
        // failure.
        QTest::newRow("stopped") << QList<int>{started, int(WebviewState::LoadStopped)} << false << false;
        // Started, succeeded, started again: the last status decides, so the overlay returns for a
        // second page.
        QTest::newRow("next page") << QList<int>{started, int(WebviewState::LoadSucceeded), started}
                                   << true << false;
    }

    void loadingOverlayFollowsThePage()
    {
        QFETCH(QList<int>, statuses);
        WebviewState state;
        // The address has to be an allowed one. A refused address never counts as loading, and the
        // "at creation" row would then fail.
        state.setUrl(QStringLiteral("https://example.com"));
        for (int status : statuses)
            state.setLoadStatus(status);
        QTEST(state.isLoading(), "loading");
        QTEST(state.loadFailed(), "failed");
    }

    void webPageRefusesOtherAddresses()
    {
        testing::TestApp app;
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        AppRoute &routes = app.container().get<AppRoute>();
        // Puts a page beneath the web page, so that the back button has somewhere to return to.
        routes.navigateWithFade(AppRoute::kSignIn);
        // The arguments travel as a WebViewDataModel here and as a map with "url" and "title" in
        // the next test; the page takes both forms.
        routes.pushNamed(AppRoute::kWebview,
                         QVariant::fromValue(WebViewDataModel{QStringLiteral("file:///etc/passwd"),
                                                              QStringLiteral("Terms of service")}));
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("webviewPage"));
        QCOMPARE(app.find(QStringLiteral("webviewTitle"))->property("text").toString(),
                 QStringLiteral("Terms of service"));
        QVERIFY(!app.find(QStringLiteral("webviewBrowser"))); // no browser engine started
        // The overlay item exists even for a refused address, so its property is read rather than
        // its absence.
        QCOMPARE(app.find(QStringLiteral("webviewLoading"))->property("loading").toBool(), false);
        // The transition has to end first, so that the screenshot and the click meet the page at
        // rest.
        QTRY_VERIFY(app.navigatorSettled());
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("webview-refused")).isEmpty());

        click(app, app.find(QStringLiteral("webviewBackButton")));
        QTRY_COMPARE(routes.currentRoute(), AppRoute::kSignIn);
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("signInDesktopScreen"));
    }

    void webPageThatCannotLoadHidesTheOverlay()
    {
        // A port nobody listens on.
        QTcpServer closed;
        // No port is given, so the system picks a free one. It is read before close(), because a
        // server that no longer listens reports port 0.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        testing::TestApp app;
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        AppRoute &routes = app.container().get<AppRoute>();
        routes.navigateWithFade(AppRoute::kHome);
        routes.pushNamed(AppRoute::kWebview, QVariantMap{{"url", QStringLiteral("http://127.0.0.1:%1/privacy").arg(port)},
                                                         {"title", "Privacy policy"}});
        QTRY_VERIFY(app.find(QStringLiteral("webviewBrowser")));
        QQuickItem *overlay = app.find(QStringLiteral("webviewLoading"));
        // The overlay must be seen up first; otherwise the wait below would also pass for a page
        // that never began to load.
        QVERIFY(overlay->property("loading").toBool());
        // Allows 30 seconds instead of the usual 5 of QTRY_VERIFY for the browser to report that
        // the connection failed.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->property("loading").toBool(), 30000);
        // The back button works again.
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("webviewPage"));
        QTRY_VERIFY(app.navigatorSettled()); // the page's transitions end
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("webview-load-failed")).isEmpty());
        click(app, app.find(QStringLiteral("webviewBackButton")));
        QTRY_COMPARE(routes.currentRoute(), AppRoute::kHome);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output is included at the
// end, after the full declaration.
KESTRUM_REGISTER_TEST(TestWebviewPage)
#include "tst_webview_page.moc"
