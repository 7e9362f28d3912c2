/*
 * Runs the analytics service against a fake sink that records what reaches it. The static cleaning
 * functions for names, values and parameter lists are checked on their own first, through the JSON
 * they produce where there is any. The remaining tests go through a fixture: they set consent,
 * raise events and read the sink's lists of events, user ids and collection switches. Consent
 * decides whether an event arrives at all, while switching consent and clearing the user reach the
 * sink either way.
 */
#include "core/container.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "os/platform_services.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/crash_reporting_service.h"

#include <QTest>

using namespace kestrum;
using kestrum::json::Json;

namespace {

// Member order matters: the container is declared after the services it points to, so it is
// destroyed first. The two raw pointers refer to objects held elsewhere and are not deleted here.
struct AnalyticsFixture {
    platform::PlatformServices services;
    core::Container container;
    platform::FakeAnalyticsSink *sink = nullptr;
    AnalyticsService *analytics = nullptr;

    explicit AnalyticsFixture(bool consent)
    {
        services.add(std::make_unique<platform::AnalyticsSink>());
        // add takes over the unique_ptr and returns a reference to the stored object, which is how
        // the tests keep a handle on the fake.
        sink = &services.add(std::make_unique<platform::FakeAnalyticsSink>());
        // The sinks are registered and the platform set before the service is first fetched, since
        // the container is the service's only way to them.
        container.setPlatform(&services);
        analytics = &container.get<AnalyticsService>();
        // This call already reaches the sink, so collectionSwitches starts with the constructor's
        // value in every test.
        analytics->setConsent(consent);
    }

    QStringList eventNames() const
    {
        QStringList names;
        for (const auto &event : sink->events)
            names << event.name;
        return names;
    }
};

// Sends every kind of event the app raises.
void sendEverything(AnalyticsService &analytics)
{
    // Each of the five calls leads to one event when consent is on. The tests compare names in
    // this order, so a call added or moved here changes the expected list too.
    analytics.logEvent(QStringLiteral("chat_message_sent"), {{QStringLiteral("file_count"), 2}});
    analytics.logScreen(QStringLiteral("HomeTab_Chat"));
    analytics.onScreenView(QStringLiteral("/home"));
    analytics.logLogin(QStringLiteral("email"));
    analytics.logSignUp();
}

} // namespace

// Tests that look at the sink build their own fixture inside the test function, so nothing
// recorded for one row carries over to the next.
class TestAnalyticsService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sanitizeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Names are trimmed, each character other than an ASCII letter, digit or underscore
        // becomes an underscore, a name that doesn't begin with a letter gets the prefix e_, and
        // the result is cut to 40 characters.
        QTest::newRow("vocabulary unchanged") << "knowledge_upload_completed" << "knowledge_upload_completed";
        QTest::newRow("outer blanks, inner blank and mark") << "  my event! " << "my_event_";
        QTest::newRow("each character on its own") << "a--b.c" << "a__b_c";
        // The accented letter, the blank and the Korean syllable give one underscore each.
        QTest::newRow("letters outside ASCII") << QStringLiteral("caf\u00e9 \ud55c") << "caf___";
        // The emoji takes two UTF-16 units in a QString, so replacing unit by unit would give two
        // underscores.
        QTest::newRow("a character outside the BMP is one") << QStringLiteral("a\U0001F600b") << "a_b";
        QTest::newRow("empty") << "" << "event";
        QTest::newRow("all blank") << " \t  " << "event";
        QTest::newRow("leading digit") << "1st_visit" << "e_1st_visit";
        QTest::newRow("leading underscore") << "_private" << "e__private";
        // Replacing comes before the check of the first character: /home turns into _home and then
        // gets its prefix, hence the double underscore.
        QTest::newRow("leading mark becomes underscore") << "/home" << "e__home";
        QTest::newRow("45 characters keep 40") << QString(45, QLatin1Char('a')) << QString(40, QLatin1Char('a'));
        QTest::newRow("exactly 40") << QString(40, QLatin1Char('b')) << QString(40, QLatin1Char('b'));
        // The cut comes last: the 46 characters grow to 48 with the prefix, and e_9 plus 37 more
        // makes 40.
        QTest::newRow("prefix counts towards 40")
            << QStringLiteral("9") + QString(45, QLatin1Char('x')) << QStringLiteral("e_9") + QString(37, QLatin1Char('x'));
    }
    void sanitizeName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(AnalyticsService::sanitizeName(name), expected);
    }

    void sanitizeValue_data()
    {
        QTest::addColumn<QVariant>("value");
        // Comparing JSON text makes the type visible: a number stands bare and a text has quotes.
        QTest::addColumn<QString>("expectedJson");
        QTest::newRow("integer stays") << QVariant(42) << "42";
        // 2 to the power of 40 doesn't fit in 32 bits, so a conversion to int on the way would
        // show.
        QTest::newRow("64-bit integer stays") << QVariant(qint64(1) << 40) << "1099511627776";
        QTest::newRow("real stays") << QVariant(2.5) << "2.5";
        QTest::newRow("true is 1") << QVariant(true) << "1";
        QTest::newRow("false is 0") << QVariant(false) << "0";
        QTest::newRow("text") << QVariant(QStringLiteral("gpt")) << "\"gpt\"";
        QTest::newRow("150 characters keep 100")
            << QVariant(QString(150, QLatin1Char('z'))) << "\"" + QString(100, QLatin1Char('z')) + "\"";
        // A true within a list is written out as a word; only a value that is itself a bool
        // becomes 1 or 0.
        QTest::newRow("list as text")
            << QVariant(QVariantList{QStringLiteral("a"), 1, true}) << "\"[a, 1, true]\"";
        QTest::newRow("text list as text") << QVariant(QStringList{QStringLiteral("x"), QStringLiteral("y")})
                                           << "\"[x, y]\"";
        // An invalid QVariant becomes the word null as text, not a JSON null.
        QTest::newRow("null") << QVariant() << "\"null\"";
        // 99 letters and an emoji are 101 UTF-16 units. A cut at 100 would leave half a surrogate
        // pair, so the whole emoji goes and 99 letters remain.
        QTest::newRow("cut keeps surrogate pairs whole")
            << QVariant(QString(99, QLatin1Char('a')) + QStringLiteral("\U0001F600")) << "\"" + QString(99, QLatin1Char('a')) + "\"";
    }
    void sanitizeValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expectedJson);
        QCOMPARE(QString::fromUtf8(json::dump(AnalyticsService::sanitizeValue(value))), expectedJson);
    }

    void sanitizeParamsKeepsOrderAndBounds()
    {
        // An empty list gives no object at all, not an empty one, so callers have to check before
        // dereferencing.
        QVERIFY(!AnalyticsService::sanitizeParams({}));

        AnalyticsParams thirty;
        for (int i = 0; i < 30; ++i)
            thirty << qMakePair(QStringLiteral("p%1").arg(i), QVariant(i));
        const Json first25 = *AnalyticsService::sanitizeParams(thirty);
        QCOMPARE(first25.size(), std::size_t(25));
        QCOMPARE(first25.begin().key(), std::string("p0"));
        // This also proves the order: with sorted keys p9 would come last, not p24.
        QCOMPARE(first25.back(), Json(24));
        QVERIFY(!first25.contains("p25"));

        // Keys are names; two keys that end up equal keep the later value
        // in the place of the first.
        const Json merged = *AnalyticsService::sanitizeParams({{QStringLiteral("file count"), 1},
                                                                {QStringLiteral("2nd"), 2},
                                                                {QStringLiteral("file-count"), 3}});
        // Both spellings turn into file_count, so the value 3 replaces 1 while the key stays ahead
        // of e_2nd. Sorted keys would come out the other way round.
        QCOMPARE(json::dump(merged), QByteArray(R"({"file_count":3,"e_2nd":2})"));
    }

    void consentGatesEveryEvent_data()
    {
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("off") << false << QStringList();
        QTest::newRow("on") << true
                            << QStringList{"chat_message_sent", "screen_view", "screen_view", "login", "sign_up"};
    }
    void consentGatesEveryEvent()
    {
        QFETCH(bool, consent);
        QFETCH(QStringList, expected);
        AnalyticsFixture f(consent);
        sendEverything(*f.analytics);
        QCOMPARE(f.eventNames(), expected);
        // Exactly one entry, from the fixture's constructor: sending events must not switch
        // collection again.
        QCOMPARE(f.sink->collectionSwitches, QList<bool>{consent});
        QCOMPARE(f.sink->isCollectionEnabled(), consent);

        // Clearing the user at sign-out is not gated.
        f.analytics->setUserId(std::nullopt);
        // The count comes first so that first() has an element to return. The entry itself is an
        // empty optional, which is the reset being passed on.
        QCOMPARE(f.sink->userIds.size(), 1);
        QVERIFY(!f.sink->userIds.first());
    }

    void eventsCarryCleanedNamesAndParameters()
    {
        AnalyticsFixture f(true);
        // Names and keys are cleaned alike, but a text value isn't held to the characters of a
        // name: gpt-4o keeps its hyphen.
        f.analytics->logEvent(QStringLiteral(" model picked! "), {{QStringLiteral("model name"), QStringLiteral("gpt-4o")},
                                                                  {QStringLiteral("streamed"), true}});
        f.analytics->logEvent(QStringLiteral("auth_sign_out"));
        f.analytics->logLogin(QStringLiteral("google"));
        f.analytics->logSignUp();
        QCOMPARE(f.sink->events.size(), 4);
        QCOMPARE(f.sink->events[0].name, QStringLiteral("model_picked_"));
        QCOMPARE(json::dump(*f.sink->events[0].params), QByteArray(R"({"model_name":"gpt-4o","streamed":1})"));
        QCOMPARE(f.sink->events[1].name, QStringLiteral("auth_sign_out"));
        // An event sent without parameters arrives with none, which matches what sanitizeParams
        // gives for an empty list.
        QVERIFY(!f.sink->events[1].params);
        QCOMPARE(json::dump(*f.sink->events[2].params), QByteArray(R"({"method":"google"})"));
        // Sign-up takes no argument, so its method is a fixed value, unlike login, which passes on
        // the one it was given.
        QCOMPARE(json::dump(*f.sink->events[3].params), QByteArray(R"({"method":"workspace"})"));
    }

    void screenViews_data()
    {
        QTest::addColumn<bool>("fromRoute");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // empty: no event
        // fromRoute picks the entry point. logScreen cleans its name like an event name, whereas
        // onScreenView keeps the slash of a route and cuts the text at the first ? or #, so that
        // addresses, titles and mail addresses in it aren't sent.
        QTest::newRow("tab name") << false << "HomeTab_Drive" << "HomeTab_Drive";
        QTest::newRow("settings page cleaned") << false << "Settings_Member Groups" << "Settings_Member_Groups";
        QTest::newRow("route under its name") << true << "/knowledge" << "/knowledge";
        QTest::newRow("route arguments stay out") << true << "/webview?url=https://intra.example/x&title=Payroll"
                                                  << "/webview";
        QTest::newRow("route fragment stays out") << true << "/sign-in-otp#someone@example.com" << "/sign-in-otp";
        QTest::newRow("unnamed route") << true << "" << "";
    }
    void screenViews()
    {
        QFETCH(bool, fromRoute);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        AnalyticsFixture f(true);
        if (fromRoute)
            f.analytics->onScreenView(name);
        else
            f.analytics->logScreen(name);
        // A route without a name sends nothing, so there is no first event to look at and the test
        // ends here.
        if (expected.isEmpty()) {
            QVERIFY(f.sink->events.isEmpty());
            return;
        }
        QCOMPARE(f.sink->events.size(), 1);
        QCOMPARE(f.sink->events[0].name, QStringLiteral("screen_view"));
        QCOMPARE(json::toQString((*f.sink->events[0].params)["screen_name"].get<std::string>()), expected);
    }

    void routeObserverFollowsConsentSwitch()
    {
        AnalyticsFixture f(false);
        f.analytics->onScreenView(QStringLiteral("/home"));
        f.analytics->setConsent(true);
        f.analytics->onScreenView(QStringLiteral("/knowledge"));
        f.analytics->setConsent(false);
        f.analytics->onScreenView(QStringLiteral("/canvas-list"));
        // The view made before consent is dropped, not held back and sent later: only the one
        // between the two switches arrives.
        QCOMPARE(f.sink->events.size(), 1);
        QCOMPARE((*f.sink->events[0].params)["screen_name"], Json("/knowledge"));
        QCOMPARE(f.sink->collectionSwitches, (QList<bool>{false, true, false}));
    }

    void failingSinkNeverReachesTheCaller()
    {
        AnalyticsFixture f(true);
        // The failure is set after the fixture is built, because its constructor already calls the
        // sink and would log an error that no ignoreMessage announces.
        f.sink->failure = QStringLiteral("disk full");
        // The message has to be announced before the call that logs it. Qt Test fails the test if
        // an announced message doesn't come, so each of these lines also proves that the error was
        // logged.
        QTest::ignoreMessage(QtCriticalMsg, "Analytics logEvent \"canvas_saved\" failed: disk full");
        f.analytics->logEvent(QStringLiteral("canvas_saved"));
        QTest::ignoreMessage(QtCriticalMsg, "Analytics setUserId failed: disk full");
        f.analytics->setUserId(std::nullopt);
        QTest::ignoreMessage(QtCriticalMsg, "Analytics setConsent failed: disk full");
        f.analytics->setConsent(false);
        // The service takes on the withdrawn consent even though the sink failed to, so its own
        // gate is closed.
        QVERIFY(!f.analytics->isEnabled());
    }

    void consentReachesCrashReportingToo()
    {
        AnalyticsFixture f(false);
        // applyConsent is static and finds both services through the container. The change shows
        // on f.analytics because the container hands out the same instance the fixture holds.
        AnalyticsService::applyConsent(f.container, true);
        QVERIFY(f.analytics->isEnabled());
        QVERIFY(f.container.get<CrashReportingService>().consent());
        AnalyticsService::applyConsent(f.container, false);
        QVERIFY(!f.container.get<CrashReportingService>().consent());
        // One switch from the constructor and one per applyConsent call.
        QCOMPARE(f.sink->collectionSwitches, (QList<bool>{false, true, false}));
    }
};

KESTRUM_REGISTER_TEST(TestAnalyticsService)
#include "tst_analytics_service.moc"
