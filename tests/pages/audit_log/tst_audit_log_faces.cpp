// The audit log's shared state through both layouts' pages on the real
// shell: the activity log's first page at the layout's size, a search sent
// once typing has paused for the layout's delay, a failed page shown as an
// error and its Retry asking again with the same search.

#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/setting_page_type.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

const QString kAuditLogs = QStringLiteral("/v1/permissions/audit-logs");

class AuditPage : public testing::SignedInApp {
public:
    explicit AuditPage(DeviceType device)
        : SignedInApp({.deviceType = device, .locale = QStringLiteral("en_US")})
        , m_device(device)
    {
    }

    // The activity log as a person reaches it in each layout, its first
    // page in.
    bool openActivity()
    {
        if (m_device == DeviceType::Desktop) {
            if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
                return false;
            click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::AuditLog)));
            return waitFor(QStringLiteral("auditLogRow_0"));
        }
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        return tabs.size() == 5 && click(tabs.at(2)) && waitFor(QStringLiteral("settingMenuItem_auditLog"))
            && click(QStringLiteral("settingMenuItem_auditLog")) && waitFor(QStringLiteral("auditLogMenuItem_activityLogs"))
            && testing::waitUntilStill(window()) && click(QStringLiteral("auditLogMenuItem_activityLogs"))
            && waitFor(QStringLiteral("auditLogActivityItem")) && overlayGone();
    }
    QList<standin::Request> logRequests() { return standin().requests("GET", kAuditLogs); }
    // The app's loading overlay takes no clicks (the phone's loads show it).
    bool overlayGone()
    {
        return QTest::qWaitFor([this] {
            const auto blockers = testing::itemsNamed(window().contentItem(), QStringLiteral("appLoadingBlocker"));
            return std::none_of(blockers.cbegin(), blockers.cend(),
                                [](QQuickItem *item) { return item->isVisible() && item->isEnabled(); });
        }, 10000);
    }

private:
    DeviceType m_device;
};

} // namespace

class TestAuditLogFaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchAndRetry_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("take");
        QTest::addColumn<int>("searchDelayMs");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("retry");
        QTest::newRow("desktop") << DeviceType::Desktop << "10" << 600 << "auditLogError" << "auditLogRetry";
        QTest::newRow("handheld") << DeviceType::Mobile << "20" << 1000 << "auditLogActivityError"
                                  << "auditLogActivityRetry";
    }
    void searchAndRetry()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, take);
        QFETCH(int, searchDelayMs);
        QFETCH(QString, error);
        QFETCH(QString, retry);
        AuditPage f(deviceType);
        QVERIFY(f.openActivity());
        QTRY_COMPARE(f.logRequests().size(), 1);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("take")), take);

        QQuickItem *search = f.find(QStringLiteral("auditLogSearchField"));
        QVERIFY(f.click(search));
        QTRY_VERIFY(search->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Upl"));
        f.clock().advance(searchDelayMs - 1);
        testing::drainEvents();
        QCOMPARE(f.logRequests().size(), 1);
        f.clock().advance(1);
        QTRY_COMPARE(f.logRequests().size(), 2);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("keyword")), QStringLiteral("Upl"));
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));

        // The next search fails: the page says so, and its Retry asks again.
        f.standin().faults().failWith("GET", kAuditLogs, 500);
        testing::typeText(f.window(), QStringLiteral("o"));
        f.clock().advance(searchDelayMs);
        QTRY_COMPARE(f.logRequests().size(), 3);
        QVERIFY(f.waitFor(error));
        QVERIFY(f.overlayGone());
        QVERIFY(f.click(retry));
        QTRY_COMPARE(f.logRequests().size(), 4);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("keyword")), QStringLiteral("Uplo"));
        QTRY_VERIFY(!f.find(error));
    }
};

KESTRUM_REGISTER_TEST(TestAuditLogFaces)
#include "tst_audit_log_faces.moc"
