// The authorisation in the browser that returns by the application's URL
// scheme: what a redirect says, the state check, the time limit, one
// attempt at a time, nothing of the addresses in the log, and the desktop
// entry that routes the scheme to this program.

#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/metatypes.h"
#include "harness/recording_url_opener.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/scheme_authorization.h"
#include "os/scheme_handler_entry.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace kestrum;
using namespace kestrum::platform;
using SchemeOutcome = SchemeAuthorizationResult::Outcome;

namespace {

// Global because a Qt message handler is a plain function pointer and can't carry a capture.
// stateIsChecked() clears it before use, so only messages from its own attempt are searched.
QStringList g_schemeLog;

// Keeps the bare message text and drops its type and context. While it is installed it passes
// nothing on, so messages of the whole process end up in the list and not on the terminal.
void captureSchemeLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_schemeLog << message;
}

// Runs one attempt and stores its result in `out`, which stays empty while the attempt waits; the
// tests read that emptiness as "not finished yet". A QCoro task starts running at the call, up to
// its first suspension, so the caller needn't await it. The page is taken by value and lives in
// the coroutine; the references and `out` must outlive the attempt.
QCoro::Task<void> runSchemeAuthorization(SchemeAuthorization &authorization, QUrl page, UrlOpener &browser,
                                core::Clock &clock, std::optional<SchemeAuthorizationResult> *out)
{
    *out = co_await authorization.authorize(std::move(page), browser, clock);
}

// Reads the state from the page handed to the browser, which is how a test learns the fresh value
// it must put into a matching redirect.
QString schemeStateOf(const QUrl &opened)
{
    return QUrlQuery(opened).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
}

} // namespace

// Runs the attempts against a fake clock and an opener that only records addresses, so no browser
// starts and no real time limit has to pass. The shared page carries a state of its own, so that a
// test can see it replaced and not merely joined by a second one.
class TestSchemeAuthorization : public QObject {
    Q_OBJECT
    const QUrl m_page{QStringLiteral("https://slack.example/oauth/v2/authorize?client_id=1.2&state=old")};

private Q_SLOTS:
    // Each row is read against the expected state "s1". In rows where `read` is false the
    // remaining columns are mere fillers, because the test returns before it compares them.
    void readRedirect_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("stateMatches");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        // The code comes back percent-decoded: "abc%2F1" in the address is "abc/1" in the result.
        QTest::newRow("code") << "kestrum://slack/callback?code=abc%2F1&state=s1" << true << true << "abc/1" << "";
        QTest::newRow("upper-case scheme") << "KESTRUM://slack/callback?code=c&state=s1" << true << true << "c" << "";
        QTest::newRow("error") << "kestrum://slack/callback?error=access_denied&state=s1" << true << true << "" << "access_denied";
        // A wrong or absent state doesn't make the redirect unreadable: it is returned with its
        // code and with stateMatches false, and refusing it is left to the attempt that waits.
        QTest::newRow("other state") << "kestrum://slack/callback?code=c&state=s2" << true << false << "c" << "";
        QTest::newRow("no state") << "kestrum://slack/callback?code=c" << true << false << "c" << "";
        // A repeated state is refused even when both values are the expected one, and a repeated
        // code likewise, so there is no question of which of the two counts.
        QTest::newRow("state twice") << "kestrum://slack/callback?code=c&state=s1&state=s1" << false << false << "" << "";
        QTest::newRow("code twice") << "kestrum://slack/callback?code=a&code=b&state=s1" << false << false << "" << "";
        QTest::newRow("no query") << "kestrum://slack/callback" << false << false << "" << "";
        QTest::newRow("other scheme") << "https://example.com/?code=c&state=s1" << false << false << "" << "";
        // The scheme must match as a whole; a comparison of the first letters alone would let this
        // row through.
        QTest::newRow("scheme as prefix only") << "kestrumx://a?code=c&state=s1" << false << false << "" << "";
    }
    void readRedirect()
    {
        QFETCH(QString, address);
        QFETCH(bool, read);
        QFETCH(bool, stateMatches);
        QFETCH(QString, code);
        QFETCH(QString, error);
        const auto redirect = readSchemeRedirect(address, QStringLiteral("s1"));
        QCOMPARE(redirect.has_value(), read);
        // An empty result is right for the rows that can't be read, and the comparisons below
        // would dereference it.
        if (!redirect)
            return;
        QCOMPARE(redirect->stateMatches, stateMatches);
        QCOMPARE(redirect->code, code);
        QCOMPARE(redirect->error, error);
    }

    // A fresh state replaces the page's own; a forged redirect is refused
    // and the wait goes on; the right one ends it. Nothing of the page's
    // address, the state or the code reaches the log.
    void stateIsChecked()
    {
        g_schemeLog.clear();
        // The handler is process-wide. It is installed before the attempt starts, so that messages
        // logged while the page is being opened are caught too.
        const QtMessageHandler previous = qInstallMessageHandler(captureSchemeLog);
        testing::FakeClock clock;
        testing::RecordingUrlOpener browser;
        SchemeAuthorization authorization;
        std::optional<SchemeAuthorizationResult> result;
        auto task = runSchemeAuthorization(authorization, m_page, browser, clock, &result);
        // The state can be read only once the page has reached the opener, so the event loop runs
        // until one address is recorded.
        QTRY_COMPARE(browser.opened.size(), 1);
        const QString state = schemeStateOf(browser.opened.first());
        QCOMPARE(state.size(), 43);
        // schemeStateOf() returns just the first state in the query, so a leftover "old" behind
        // the fresh one would go unnoticed without this count.
        QCOMPARE(QUrlQuery(browser.opened.first()).allQueryItemValues(QStringLiteral("state")).size(), 1);
        QVERIFY(authorization.isWaiting());

        // The return value says whether the address was a redirect of the application's scheme,
        // not whether it was accepted: the forged one gives true and is dropped, while the web
        // address gives false.
        QVERIFY(authorization.deliver(QStringLiteral("kestrum://slack/callback?code=stolen&state=guess")));
        QVERIFY(!authorization.deliver(QStringLiteral("https://example.com/?code=x")));
        // Lets anything the forged redirect might have set off run to its end; without this, the
        // empty result would prove nothing.
        testing::drainEvents();
        QVERIFY(!result);
        QVERIFY(authorization.deliver(QStringLiteral("kestrum://slack/callback?code=secret-code&state=") + state));
        QTRY_VERIFY(result.has_value());
        // Put back once the attempt has ended and before the remaining checks, since a failing
        // check returns from the method at once.
        qInstallMessageHandler(previous);
        QCOMPARE(result->outcome, SchemeOutcome::Redirected);
        QCOMPARE(result->redirect.code, QStringLiteral("secret-code"));
        QVERIFY(!authorization.isWaiting());
        // as_const keeps the range loop from detaching the shared list, which would copy it.
        for (const QString &line : std::as_const(g_schemeLog)) {
            QVERIFY2(!line.contains(QLatin1String("secret-code")) && !line.contains(QLatin1String("stolen"))
                         && !line.contains(state) && !line.contains(QLatin1String("slack.example")),
                     qPrintable(line));
        }
        // A redirect after the end is taken and ignored.
        QVERIFY(authorization.deliver(QStringLiteral("kestrum://slack/callback?code=late&state=") + state));
    }

    // Pins the limit to the millisecond. The clock first moves to one below it, where the attempt
    // must still wait, and then by the last one. With a limit of five minutes the steps would be
    // 299,999 and 1.
    void timeLimit()
    {
        testing::FakeClock clock;
        testing::RecordingUrlOpener browser;
        SchemeAuthorization authorization;
        std::optional<SchemeAuthorizationResult> result;
        auto task = runSchemeAuthorization(authorization, m_page, browser, clock, &result);
        // Time is moved only after the page has been opened, so the attempt is under way when the
        // clock advances.
        QTRY_COMPARE(browser.opened.size(), 1);
        clock.advance(std::chrono::milliseconds(SchemeAuthorization::kTimeLimit).count() - 1);
        testing::drainEvents();
        QVERIFY(!result);
        clock.advance(1);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->outcome, SchemeOutcome::TimedOut);
        QVERIFY(!authorization.isWaiting());
    }

    // One attempt at a time: a new one ends the earlier, whose state no
    // longer counts.
    void oneAtATime()
    {
        testing::FakeClock clock;
        testing::RecordingUrlOpener browser;
        SchemeAuthorization authorization;
        std::optional<SchemeAuthorizationResult> first;
        std::optional<SchemeAuthorizationResult> second;
        // Both attempts go through the same SchemeAuthorization but write to separate results, so
        // the test can tell which of them ended and how.
        auto one = runSchemeAuthorization(authorization, m_page, browser, clock, &first);
        QTRY_COMPARE(browser.opened.size(), 1);
        auto two = runSchemeAuthorization(authorization, m_page, browser, clock, &second);
        // No redirect has been delivered and the clock hasn't moved, so only the start of the
        // second attempt can have ended the first.
        QTRY_VERIFY(first.has_value());
        QCOMPARE(first->outcome, SchemeOutcome::Replaced);
        QTRY_COMPARE(browser.opened.size(), 2);
        const QString oldState = schemeStateOf(browser.opened.first());
        const QString newState = schemeStateOf(browser.opened.last());
        QVERIFY(oldState != newState);
        // The replaced attempt's state is handled like a forged one: the redirect is taken, hence
        // true, but the second attempt goes on waiting. The host and path differ from the other
        // tests' redirects, and the state alone decides.
        QVERIFY(authorization.deliver(QStringLiteral("kestrum://cb?code=c&state=") + oldState));
        testing::drainEvents();
        QVERIFY(!second);
        QVERIFY(authorization.deliver(QStringLiteral("kestrum://cb?code=c&state=") + newState));
        QTRY_VERIFY(second.has_value());
        QCOMPARE(second->outcome, SchemeOutcome::Redirected);
    }

    // An empty page address fails by itself, without a redirect or any movement of the clock.
    // Nothing may reach the browser, and the object must not be left waiting.
    void unconfiguredPage()
    {
        testing::FakeClock clock;
        testing::RecordingUrlOpener browser;
        SchemeAuthorization authorization;
        const auto result = testing::waitForTask(authorization.authorize(QUrl(), browser, clock));
        QCOMPARE(result.outcome, SchemeOutcome::Failed);
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(!authorization.isWaiting());
    }

    // The expected lines show two layers of escaping. Inside the quotes of Exec, a quote, dollar
    // or backslash gets a backslash before it; then each backslash is doubled, as in any string of
    // a desktop entry. So a quote ends up behind two backslashes and a single backslash becomes
    // four. A per cent sign is doubled because it would otherwise open a field code such as %u.
    void desktopEntry_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/kestrum/bin/kestrum" << "Exec=\"/opt/kestrum/bin/kestrum\" %u";
        QTest::newRow("space and per cent") << "/home/mina/my apps/100%/kestrum" << "Exec=\"/home/mina/my apps/100%%/kestrum\" %u";
        QTest::newRow("quote, dollar, backslash") << "/a\"b$c\\d" << "Exec=\"/a\\\\\"b\\\\$c\\\\\\\\d\" %u";
    }
    void desktopEntry()
    {
        QFETCH(QString, executable);
        QFETCH(QString, exec);
        // The text is compared line by line, so an Exec line with anything before or after the
        // expected text doesn't count.
        const QStringList lines = QString::fromUtf8(schemeHandlerEntry(executable)).split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        QVERIFY(lines.contains(exec));
        QVERIFY(lines.contains(QStringLiteral("MimeType=x-scheme-handler/kestrum;")));
    }

    // The test program runs from the build folder, so it writes its own
    // entry: once, and again only when it differs.
    void buildFolderWritesItsOwnEntryOnce()
    {
        const QString executable = QCoreApplication::applicationFilePath();
        QVERIFY(runsFromBuildFolder(executable));
        QTemporaryDir dir;
        // This folder doesn't exist yet; the first registration has to create it, or the entry
        // below could not be opened.
        const QString applications = dir.filePath(QStringLiteral("share/applications"));
        QCOMPARE(registerSchemeHandler({applications}, applications, executable), kSchemeHandlerFile);
        QFile entry(applications + u'/' + kSchemeHandlerFile);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), schemeHandlerEntry(executable));
        entry.close();
        // Taken after the first registration. The second call finds the same content and must
        // leave the file alone, which shows as an unchanged modification time.
        const QDateTime written = QFileInfo(entry).lastModified();
        QCOMPARE(registerSchemeHandler({applications}, applications, executable), kSchemeHandlerFile);
        QCOMPARE(QFileInfo(entry).lastModified(), written);
        // Must come before the call that warns. It also makes the warning compulsory: Qt Test
        // fails the test if the message doesn't appear. With no folder to search and none to write
        // to, the handler's name is empty.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No desktop entry starts this program")));
        QCOMPARE(registerSchemeHandler({}, QString(), executable), QString());
    }

    // An installed entry, wherever the desktop finds it (the user's own
    // folder for a per-user prefix, a system folder otherwise), is used as
    // it is: it is never rewritten, and nothing else is written beside it,
    // whether the program is the installed one or a build folder's. An
    // entry a build folder's run wrote earlier gives way to it.
    void installedEntryIsUsedAsItIs_data()
    {
        QTest::addColumn<bool>("inUserFolder");
        QTest::addColumn<bool>("fromBuildFolder");
        QTest::addColumn<bool>("earlierOwnEntry");
        QTest::newRow("system entry, installed program") << false << false << false;
        QTest::newRow("system entry, build folder") << false << true << false;
        QTest::newRow("user's entry, installed program") << true << false << false;
        QTest::newRow("system entry, earlier entry of a build folder") << false << true << true;
        QTest::newRow("user's entry, earlier entry of a build folder") << true << false << true;
    }
    // Sets up an installed entry, and in some rows an older entry of a build folder, then
    // registers once and checks that the installed file alone remains, byte for byte.
    void installedEntryIsUsedAsItIs()
    {
        QFETCH(bool, inUserFolder);
        QFETCH(bool, fromBuildFolder);
        QFETCH(bool, earlierOwnEntry);
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("home/applications"));
        const QString system = dir.filePath(QStringLiteral("usr/share/applications"));
        QVERIFY(QDir().mkpath(user) && QDir().mkpath(system));
        // Differs on purpose from what schemeHandlerEntry() produces, with a bare Exec and no
        // MimeType line, so a rewrite would show in the final comparison.
        const QByteArray installedText = "[Desktop Entry]\nType=Application\nName=Kestrum\nExec=kestrum %u\n";
        QFile installed(QDir(inUserFolder ? user : system).filePath(kInstalledDesktopEntry));
        QVERIFY(installed.open(QIODevice::WriteOnly) && installed.write(installedText) == installedText.size());
        installed.close();
        QFile own(QDir(user).filePath(kSchemeHandlerFile));
        if (earlierOwnEntry) {
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write(schemeHandlerEntry(QStringLiteral("/home/mina/kestrum/build/ci/bin/kestrum")));
            own.close();
        }
        // The installed program is just a path inside the temporary folder, with no file behind
        // it; the check that follows confirms that each path falls on the side the row asks for.
        const QString executable = fromBuildFolder ? QCoreApplication::applicationFilePath()
                                                   : dir.filePath(QStringLiteral("usr/bin/kestrum"));
        QCOMPARE(runsFromBuildFolder(executable), fromBuildFolder);

        // The earlier entry's hand-over to the installed one stays inside
        // the test: no xdg-mime is found.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.filePath(QStringLiteral("no-programs")).toLocal8Bit());
        const QString handler = registerSchemeHandler({user, system}, user, executable);
        // Restored before the first check on the result, because a failing check would return and
        // leave the changed PATH to the tests that run later.
        qputenv("PATH", path);

        QCOMPARE(handler, kInstalledDesktopEntry);
        // Covers two cases: where an earlier entry was written it must have been removed, and
        // elsewhere none may have been created.
        QVERIFY(!own.exists());
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), installedText);
        QCOMPARE(QDir(user).entryList(QDir::Files),
                 inUserFolder ? QStringList{kInstalledDesktopEntry} : QStringList{});
    }

    // An installed program whose entry the desktop does not see writes no
    // entry of its own.
    void installedProgramWithoutVisibleEntryWritesNothing()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("home/applications"));
        const QString executable = dir.filePath(QStringLiteral("opt/kestrum/bin/kestrum"));
        QVERIFY(!runsFromBuildFolder(executable));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No desktop entry starts this program")));
        QCOMPARE(registerSchemeHandler({user}, user, executable), QString());
        // Not even the folder may be created, unlike in the build folder's case, where registering
        // makes it.
        QVERIFY(!QFileInfo::exists(user));
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it.
KESTRUM_REGISTER_TEST(TestSchemeAuthorization)
#include "tst_scheme_authorization.moc"
