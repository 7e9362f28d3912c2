// Two lists of the phone's connectors page, through the real shell at
// 390 x 844 against the stand-in, as a finger works them: Slack's channel
// step, whose field opens and closes the channel list, with its refresh,
// its placeholder rows while the channels load and its padlock for a
// private channel; and Google Drive's "Manage drives", with its placeholder
// rows, the divider that closes the drives and its confirmation. Grabbed in
// English and Korean.

#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "app/assets/app_assets.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;
using standin::Json;

namespace connector_lists {

const QString kChannelsPath = QStringLiteral("/v1/connector/slack/channels");
const QString kDrivesPath = QStringLiteral("/v1/connector/list-drives");
// What moves for as long as something loads.
const QStringList kBusy{QStringLiteral("connectorFlowChannelsSpinner"), QStringLiteral("connectorFlowChannelPlaceholder"),
                        QStringLiteral("manageDrivesPlaceholder")};

class PhoneConnectors : public testing::SignedInApp {
public:
    explicit PhoneConnectors(const QString &locale)
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale})
        , m_lang(locale.left(2))
    {
    }

    // The connectors page from the settings tab, its list loaded.
    bool open()
    {
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        if (tabs.size() != 5 || !tap(tabs.at(2)) || !waitFor(QStringLiteral("settingMenuItem_aiConnectors")))
            return false;
        if (!testing::waitUntilStill(window()) || !tap(find(QStringLiteral("settingMenuItem_aiConnectors"))))
            return false;
        return waitFor(QStringLiteral("connectorRow_slack")) && QTest::qWaitFor([this] {
                   return !container().get<connectors::AIConnectorsProvider>().isLoading() && testing::waitUntilStill(window());
               }, 10000);
    }
    // A finger's tap at the item's centre, once the flow's page scrolled it
    // into view.
    bool tap(QQuickItem *item)
    {
        if (!item || !item->isVisible())
            return false;
        if (QQuickItem *page = find(QStringLiteral("connectorFlowBody")); page && page->isAncestorOf(item))
            testing::scrollIntoView(page, item);
        (void)testing::waitUntilStill(window(), kBusy, 3000);
        window().grabWindow();
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    bool tapWhenShown(const QString &name) { return waitFor(name) && tap(find(name)); }
    // The shown items called `name`.
    QList<QQuickItem *> shown(const QString &name)
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                out.append(item);
        }
        return out;
    }
    bool listOpen()
    {
        QQuickItem *list = testing::itemsNamed(window().contentItem(), QStringLiteral("connectorFlowChannelList")).value(0);
        return list && list->isVisible();
    }
    // The field's arrow's turn: 0 pointing down, 180 up (-1: no arrow).
    qreal arrowTurn()
    {
        QQuickItem *arrow = find(QStringLiteral("connectorFlowChannelFieldArrow"));
        return arrow ? arrow->rotation() : -1;
    }
    // A property of the mark of a channel's row ("<none>" without one).
    static QString markOf(QQuickItem *row, const QString &part, const char *property)
    {
        QQuickItem *item = testing::itemsNamed(row, part).value(0);
        return item ? item->property(property).toString() : QStringLiteral("<none>");
    }
    void look(const QString &what)
    {
        (void)testing::waitUntilStill(window(), kBusy, 3000);
        QVERIFY(!testing::grabScreenshot(window(), QStringLiteral("settings-%1-handheld-%2").arg(what, m_lang)).isEmpty());
    }

private:
    QString m_lang;
};

} // namespace connector_lists

using namespace connector_lists;

class TestConnectorPhoneLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The channel step opens with its list closed; a tap on the field
    // opens it (the arrow turns up) and another closes it. The refresh
    // button reloads: meanwhile it turns its spinner, the open list shows
    // five placeholder rows and the field does not react. A private
    // channel has a padlock, the others "#"; many channels scroll within
    // the list's cap; none found is said only while the list is open.
    void slackChannelDropdown_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void slackChannelDropdown()
    {
        QFETCH(QString, locale);
        PhoneConnectors f(locale);
        Json &channels = f.standin().data()[QStringLiteral("connector")]["slackChannels"];
        for (int i = 0; i < 9; ++i)
            channels.push_back({{"id", "C1" + std::to_string(i)}, {"name", "team-" + std::to_string(i)},
                                {"numMembers", 3}, {"isPrivate", false}});
        QVERIFY(f.open());
        QVERIFY(f.tap(f.find(QStringLiteral("connectorSettings_slack"))));
        QVERIFY(f.tapWhenShown(QStringLiteral("connectorMenu_channels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_channels")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorFlowChannelsSpinner")));
        QVERIFY(!f.listOpen());
        QVERIFY(f.shown(QStringLiteral("connectorFlowChannel_C01GENERAL")).isEmpty());
        QCOMPARE(f.arrowTurn(), 0.0);
        const qsizetype loads = f.standin().requests("GET", kChannelsPath).size();

        // Open: the channels, each with its mark; closed again; open.
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowChannelField"))));
        QTRY_VERIFY(f.listOpen());
        QCOMPARE(f.arrowTurn(), 180.0);
        QCOMPARE(f.standin().requests("GET", kChannelsPath).size(), loads);
        QQuickItem *leads = f.find(QStringLiteral("connectorFlowChannel_G03LEADS"));
        QQuickItem *general = f.find(QStringLiteral("connectorFlowChannel_C01GENERAL"));
        QVERIFY(leads && general);
        QCOMPARE(PhoneConnectors::markOf(leads, QStringLiteral("tickRowMarkIcon"), "path"), AppAssets::init().lockIcon().path);
        QCOMPARE(PhoneConnectors::markOf(leads, QStringLiteral("tickRowMarkText"), "text"), QString());
        QCOMPARE(PhoneConnectors::markOf(general, QStringLiteral("tickRowMarkText"), "text"), QStringLiteral("#"));
        QCOMPARE(PhoneConnectors::markOf(general, QStringLiteral("tickRowMarkIcon"), "path"), QString());
        // Twelve rows do not fit under the cap: the list scrolls.
        QQuickItem *list = f.find(QStringLiteral("connectorFlowChannelList"));
        QQuickItem *scroll = f.find(QStringLiteral("connectorFlowChannelScroll"));
        QVERIFY(list && scroll);
        QVERIFY(scroll->property("contentHeight").toReal() > scroll->height() + 1);
        // The cap: 220 units, a unit a pixel at 390 x 844.
        QVERIFY2(list->height() <= 220.5, qPrintable(QString::number(list->height())));
        f.look(QStringLiteral("slack-channel-list"));
        // A row's tick keeps the list open.
        QVERIFY(f.tap(general));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowChannelFieldText")), QStringLiteral("#general"));
        QVERIFY(f.listOpen());
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowChannelField"))));
        QTRY_VERIFY(!f.listOpen());
        QCOMPARE(f.arrowTurn(), 0.0);
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowChannelField"))));
        QTRY_VERIFY(f.listOpen());

        // The refresh, held by the service: spinner, placeholder rows, a
        // field that stays as it is.
        f.standin().faults().delay("GET", kChannelsPath, 4000);
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowRefreshChannels"))));
        QTRY_VERIFY(f.find(QStringLiteral("connectorFlowChannelsSpinner")));
        QCOMPARE(f.shown(QStringLiteral("connectorFlowChannelPlaceholder")).size(), 5);
        QVERIFY(f.shown(QStringLiteral("connectorFlowChannel_C01GENERAL")).isEmpty());
        f.look(QStringLiteral("slack-channels-loading"));
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowChannelField"))));
        testing::drainEvents();
        QVERIFY(f.listOpen());
        QTRY_VERIFY_WITH_TIMEOUT(!f.find(QStringLiteral("connectorFlowChannelsSpinner")), 10000);
        // One reload of the channels, by the button; none by the field.
        QCOMPARE(f.standin().requests("GET", kChannelsPath).size(), loads + 1);
        QVERIFY(f.shown(QStringLiteral("connectorFlowChannelPlaceholder")).isEmpty());
        QVERIFY(f.find(QStringLiteral("connectorFlowChannel_C01GENERAL")));
        QVERIFY(f.find(QStringLiteral("connectorFlowChannel_C01GENERAL"))->property("checked").toBool());

        // No channels: said in the open list only.
        channels = Json::array();
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowRefreshChannels"))));
        QTRY_VERIFY(f.find(QStringLiteral("connectorFlowNoChannels")));
        QCOMPARE(f.textOf(QStringLiteral("connectorFlowNoChannels")), S::current().connector_step_select_channels_no_channels());
        f.look(QStringLiteral("slack-no-channels"));
        QVERIFY(f.tap(f.find(QStringLiteral("connectorFlowChannelField"))));
        QTRY_VERIFY(!f.listOpen());
        QVERIFY(!f.find(QStringLiteral("connectorFlowNoChannels")));
    }

    // "Manage drives": five placeholder rows while the drives load; then
    // the two sections with one divider between them, the drives' rows,
    // and a divider that closes them; its confirmation says "Confirm".
    void manageDrives_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void manageDrives()
    {
        QFETCH(QString, locale);
        PhoneConnectors f(locale);
        Json &connector = f.standin().data()[QStringLiteral("connector")];
        for (Json &row : connector["byWorkspace"][testing::kLabsWorkspace.toStdString()]) {
            if (row.value("name", "") != "google_drive")
                continue;
            row["isConnected"] = true;
            row["isLoggedIn"] = true;
            row["status"] = "active";
        }
        connector["syncedDrives"][testing::kLabsWorkspace.toStdString()] = Json{"drv-engineering"};
        QVERIFY(f.open());
        f.standin().faults().delay("GET", kDrivesPath, 2500);
        QVERIFY(f.tap(f.find(QStringLiteral("connectorSettings_google_drive"))));
        QVERIFY(f.tapWhenShown(QStringLiteral("connectorMenu_drives")));
        QTRY_COMPARE(f.shown(QStringLiteral("manageDrivesPlaceholder")).size(), 5);
        QVERIFY(f.shown(QStringLiteral("manageDrivesClosingDivider")).isEmpty());
        f.look(QStringLiteral("manage-drives-loading"));

        QVERIFY(f.waitFor(QStringLiteral("driveRow_drv-marketing")));
        QVERIFY(f.shown(QStringLiteral("manageDrivesPlaceholder")).isEmpty());
        // Laid out as the next frame shows them.
        (void)testing::waitUntilStill(f.window());
        (void)f.window().grabWindow();
        const QList<QQuickItem *> dividers = f.shown(QStringLiteral("manageDrivesSectionDivider"));
        QCOMPARE(dividers.size(), 1);
        QQuickItem *closing = f.find(QStringLiteral("manageDrivesClosingDivider"));
        QVERIFY(closing);
        const auto top = [](QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); };
        qreal firstRow = 1e9;
        qreal lastRowEnd = 0;
        for (const QString &id : {QStringLiteral("drv-engineering"), QStringLiteral("drv-marketing")}) {
            QQuickItem *row = f.find(QStringLiteral("driveRow_") + id);
            firstRow = std::min(firstRow, top(row));
            lastRowEnd = std::max(lastRowEnd, top(row) + row->height());
        }
        // The sections' divider stands above the rows, the closing one
        // under the last.
        QVERIFY2(top(dividers.first()) < firstRow, qPrintable(QStringLiteral("divider %1, rows %2 to %3, closing %4")
                                                                   .arg(top(dividers.first())).arg(firstRow).arg(lastRowEnd).arg(top(closing))));
        QVERIFY(top(closing) >= lastRowEnd);
        f.look(QStringLiteral("manage-drives-listed"));

        QVERIFY(f.tap(f.find(QStringLiteral("manageDrivesConfirm"))));
        QVERIFY(f.waitFor(QStringLiteral("confirmManageDrivesDialog")));
        QCOMPARE(f.textOf(QStringLiteral("settingDialogPrimary")), S::current().btn_confirm());
        f.look(QStringLiteral("manage-drives-confirm-key"));
        QVERIFY(f.tap(f.find(QStringLiteral("settingDialogSecondary"))));
        QTRY_VERIFY(!f.find(QStringLiteral("confirmManageDrivesDialog")));
        QVERIFY(f.tap(f.find(QStringLiteral("manageDrivesCancel"))));
        QTRY_VERIFY(!f.find(QStringLiteral("manageDrivesPage")));
    }
};

KESTRUM_REGISTER_TEST(TestConnectorPhoneLists)
#include "tst_connector_phone_lists.moc"
