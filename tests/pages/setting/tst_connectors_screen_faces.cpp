// The connectors page's shared state through both layouts' pages on the
// real shell: Slack disconnected from its settings menu, as the service
// accepts it or refuses it. Each page must tell each outcome: the notice
// and the row gone, or the failure and the row kept; and only the phone
// counts the disconnection in the analytics.

#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "pages/setting/setting_page_type.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

// One signed-in app per layout. The test drives both layouts through the same calls, and the
// methods below hide which item names belong to which device.
class ConnectorsPage : public testing::SignedInApp {
public:
    // The platform callback hands the fake sink to the services, which own it, and writes its
    // address through the caller's pointer. That pointer is null until the callback has run, and
    // the sink may be read only while this object lives.
    ConnectorsPage(DeviceType device, platform::FakeAnalyticsSink **sink)
        : SignedInApp({.deviceType = device,
                       .locale = QStringLiteral("en_US"),
                       .platform = [sink](platform::PlatformServices &services) {
                           *sink = &services.add(std::make_unique<platform::FakeAnalyticsSink>());
                       },
                       .analyticsConsent = true})
        , m_device(device)
    {
    }

    // The connectors page as a person reaches it in each layout, its list
    // loaded.
    bool open()
    {
        if (m_device == DeviceType::Desktop) {
            if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
                return false;
            // The desktop menu item's name ends in the enum's integer value, so it follows a
            // reordering of SettingPageType, while the phone's name is spelled out.
            click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::AiConnectors)));
        } else {
            if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
                return false;
            const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
            // The tab is picked by position, index 2 of five. The size check keeps the index in
            // range and fails here if a tab is added or removed.
            if (tabs.size() != 5 || !click(tabs.at(2)) || !waitFor(QStringLiteral("settingMenuItem_aiConnectors")))
                return false;
            click(QStringLiteral("settingMenuItem_aiConnectors"));
        }
        // The row comes first, then the provider must be done loading and the window still, so
        // that a later click does not land on an item about to move.
        return waitFor(QStringLiteral("connectorRow_slack")) && QTest::qWaitFor([this] {
                   return !container().get<connectors::AIConnectorsProvider>().isLoading() && testing::waitUntilStill(window());
               }, 10000);
    }
    // The question's yes, and the notice's button after a disconnection.
    QString confirmButton() const
    {
        return m_device == DeviceType::Desktop ? QStringLiteral("connectorDisconnectConfirm")
                                               : QStringLiteral("settingDialogPrimary");
    }
    // On the phone this is the same name as the question's button. Wait for noticeDialog() before
    // clicking it, or the click can reach the question instead.
    QString noticeButton() const
    {
        return m_device == DeviceType::Desktop ? QStringLiteral("connectorDisconnectedDone")
                                               : QStringLiteral("settingDialogPrimary");
    }
    QString noticeDialog() const
    {
        return m_device == DeviceType::Desktop ? QStringLiteral("connectorDisconnectedTitle")
                                               : QStringLiteral("connectorNoticeDialog");
    }
    // Compares the whole text with each message the helper holds at this moment. It does not wait,
    // so a toast still to come needs a retrying check around it.
    bool toastShown(const QString &text)
    {
        ToastHelper &toasts = container().get<ToastHelper>();
        for (int row = 0; row < toasts.count(); ++row) {
            if (toasts.messageAt(row) == text)
                return true;
        }
        return false;
    }

private:
    DeviceType m_device;
};

} // namespace

class TestConnectorsScreenFaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void disconnectIsTold_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("counted");
        // Only an accepted disconnection on the phone expects the event; the phone's refused row
        // shows that the request alone is not counted.
        QTest::newRow("desktop, accepted") << DeviceType::Desktop << false << false;
        QTest::newRow("desktop, refused") << DeviceType::Desktop << true << false;
        QTest::newRow("handheld, accepted") << DeviceType::Mobile << false << true;
        QTest::newRow("handheld, refused") << DeviceType::Mobile << true << false;
    }
    void disconnectIsTold()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, refused);
        QFETCH(bool, counted);
        platform::FakeAnalyticsSink *sink = nullptr;
        ConnectorsPage f(deviceType, &sink);
        QVERIFY(f.open());
        const QString deleted = QStringLiteral("/v1/connector/disconnect/cn-slack-labs");
        // The fault is set by route pattern, whereas the request is looked up below by its
        // concrete path. It is set after the page has loaded and before the disconnection is asked
        // for.
        if (refused)
            f.standin().faults().failWith("DELETE", QStringLiteral("/v1/connector/disconnect/:id"), 500);

        QVERIFY(f.click(QStringLiteral("connectorSettings_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.click(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.waitFor(f.confirmButton()));
        QVERIFY(f.click(f.confirmButton()));
        // Exactly one request must have arrived before either outcome is looked at.
        QTRY_COMPARE(f.standin().requests("DELETE", deleted).size(), 1);
        if (refused) {
            QTRY_VERIFY(f.toastShown(QStringLiteral("Failed to disconnect Slack")));
            // Pending events run first, so that a notice already queued would be on screen when
            // its absence is checked.
            testing::drainEvents();
            QVERIFY(!f.find(f.noticeDialog()));
            QVERIFY(f.find(QStringLiteral("connectorRow_slack")));
            // Another try is possible.
            QVERIFY(f.click(QStringLiteral("connectorSettings_slack")));
            QVERIFY(f.waitFor(QStringLiteral("connectorMenu_disconnect")));
        } else {
            QVERIFY(f.waitFor(f.noticeDialog()));
            QVERIFY(f.click(f.noticeButton()));
            // The row goes only after a retry loop, then Slack must be back as a card.
            QTRY_VERIFY(!f.find(QStringLiteral("connectorRow_slack")));
            QVERIFY(f.waitFor(QStringLiteral("connectorCard_slack")));
            QVERIFY(!f.toastShown(QStringLiteral("Failed to disconnect Slack")));
        }
        // Matches by name alone: it tells whether the event was logged at all, not how often.
        const bool logged = std::any_of(sink->events.cbegin(), sink->events.cend(), [](const auto &event) {
            return event.name == QLatin1String("connector_disconnected");
        });
        QCOMPARE(logged, counted);
    }
};

KESTRUM_REGISTER_TEST(TestConnectorsScreenFaces)
#include "tst_connectors_screen_faces.moc"
