// The audit log's shared state through both layouts' pages on the real
// shell: the activity log's first page at the layout's size, a search sent
// once typing has paused for the layout's delay, a failed page shown as an
// error and its Retry asking again with the same search. And the cards and
// rows the shared page builds for each layout, in that layout's texts.

#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/audit_log/audit_log_screen_state.h"
#include "pages/setting/setting_page_type.h"
#include "platforms/desktop/pages/setting/audit_log/desktop_audit_log_content_state.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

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
            // The item's name ends in the enum's number, so it follows SettingPageType when values
            // are reordered. A click that misses shows as row 0 never arriving.
            click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::AuditLog)));
            return waitFor(QStringLiteral("auditLogRow_0"));
        }
        // The home screen can exist while the navigator is still moving, so the tabs are looked up
        // only once it has settled.
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        // The size check comes before at(2), which would assert on a shorter list.
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        // The chain stops at the first step that fails, so nothing is clicked before it has been
        // waited for. The menu has to stand still before its item is clicked, as a moving item can
        // slip from under the click. The overlay is waited out last, so the caller can click at
        // once.
        return tabs.size() == 5 && click(tabs.at(2)) && waitFor(QStringLiteral("settingMenuItem_auditLog"))
            && click(QStringLiteral("settingMenuItem_auditLog")) && waitFor(QStringLiteral("auditLogMenuItem_activityLogs"))
            && testing::waitUntilStill(window()) && click(QStringLiteral("auditLogMenuItem_activityLogs"))
            && waitFor(QStringLiteral("auditLogActivityItem")) && overlayGone();
    }
    QList<standin::Request> logRequests() { return standin().requests("GET", kAuditLogs); }
    // The app's loading overlay takes no clicks (the phone's loads show it).
    bool overlayGone()
    {
        // With no blocker in the tree none_of is true, so a layout that shows none passes at once.
        // A blocker that is hidden or disabled doesn't count either.
        return QTest::qWaitFor([this] {
            const auto blockers = testing::itemsNamed(window().contentItem(), QStringLiteral("appLoadingBlocker"));
            return std::none_of(blockers.cbegin(), blockers.cend(),
                                [](QQuickItem *item) { return item->isVisible() && item->isEnabled(); });
        }, 10000);
    }

private:
    // Chooses the route in openActivity().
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
        // The error and Retry items are named differently in each layout, so their names travel
        // with the row.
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
        // Exactly one request also shows that opening the page doesn't ask twice.
        QTRY_COMPARE(f.logRequests().size(), 1);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("take")), take);

        QQuickItem *search = f.find(QStringLiteral("auditLogSearchField"));
        QVERIFY(f.click(search));
        // Typed keys go to the focused item, so the letters would be lost before the field has
        // focus.
        QTRY_VERIFY(search->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Upl"));
        // One millisecond short of the delay: 599 on the desktop, 999 on the handheld. Draining
        // the events lets a request sent too early show up in the count.
        f.clock().advance(searchDelayMs - 1);
        testing::drainEvents();
        QCOMPARE(f.logRequests().size(), 1);
        f.clock().advance(1);
        QTRY_COMPARE(f.logRequests().size(), 2);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("keyword")), QStringLiteral("Upl"));
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));

        // The next search fails: the page says so, and its Retry asks again.
        f.standin().faults().failWith("GET", kAuditLogs, 500);
        // Added to the text already in the field, so the keyword becomes "Uplo".
        testing::typeText(f.window(), QStringLiteral("o"));
        f.clock().advance(searchDelayMs);
        QTRY_COMPARE(f.logRequests().size(), 3);
        QVERIFY(f.waitFor(error));
        // The overlay would swallow the click on Retry.
        QVERIFY(f.overlayGone());
        QVERIFY(f.click(retry));
        // The clock isn't advanced here: Retry asks at once, without the search delay.
        QTRY_COMPARE(f.logRequests().size(), 4);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("keyword")), QStringLiteral("Uplo"));
        QTRY_VERIFY(!f.find(error));
    }

    void cardsAndRows_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QStringList>("shares"); // of the two cards
        QTest::addColumn<QString>("actionShare"); // of each document action
        QTest::addColumn<QString>("noDetails"); // an entry without a memo
        // Two of the three entries are documents: 2/3 is 67% in whole percent and 66.7% with one
        // decimal. The two document actions occur once each, hence half.
        QTest::newRow("desktop") << DeviceType::Desktop << QStringList{"67%", "33%"} << "50%" << "";
        QTest::newRow("handheld") << DeviceType::Mobile << QStringList{"66.7%", "33.3%"} << "50.0%"
                                  << "No details available";
    }
    // Three entries of two resource types: a card a type with the layout's
    // share, a type's detail listing its actions, and a row an entry, newest
    // first, an entry without a memo in the layout's words.
    void cardsAndRows()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QStringList, shares);
        QFETCH(QString, actionShare);
        QFETCH(QString, noDetails);
        // No shell is started here to load a locale, so the texts compared below are loaded by
        // hand.
        S::load(QStringLiteral("en_US"));
        testing::ApiTestEnv env({.fakeClock = true});
        const auto event = [](const char *id, const char *action, const char *type, const char *at, const char *memo) {
            standin::Json out{{"id", id}, {"userId", "usr_01HX3KB0ZC"}, {"action", action}, {"resourceType", type},
                              {"createdAt", at}, {"user", {{"id", "usr_01HX3KB0ZC"}, {"name", "Sora"}, {"avatar", nullptr}}},
                              {"organization", {{"id", "org_01HX40A1KL"}, {"name", "Kestrum Labs"}}}};
            // Without a memo the key is left out altogether, not sent as null.
            if (memo)
                out["memo"] = memo;
            return out;
        };
        // Both lists are replaced, so the counts and shares rest on these three entries alone.
        env.standin().data()[QStringLiteral("organization")]["auditLogs"] = standin::Json::array();
        env.standin().data()[QStringLiteral("audit")]["events"] = standin::Json::array(
            {event("aud_a", "DOCUMENT_UPLOAD", "document", "2026-01-03T10:00:00.000Z", "Uploaded plan.pdf"),
             event("aud_b", "DOCUMENT_DELETE", "document", "2026-01-02T10:00:00.000Z", nullptr),
             event("aud_c", "AUTH_LOGIN", "user", "2026-01-01T10:00:00.000Z", "Signed in")});

        // Declared after env, so it is destroyed before the container it was built on.
        std::unique_ptr<AuditLogPageState> page;
        if (deviceType == DeviceType::Desktop) {
            // Nothing more is called on the desktop state, whereas the handheld one is told to
            // load its overview and open its log.
            page = std::make_unique<DesktopAuditLogContentState>(env.container());
        } else {
            page = std::make_unique<AuditLogScreenState>(env.container());
            page->loadOverview();
            page->openActivity();
        }
        // Cards and rows are both waited for, as the checks below read both models.
        QVERIFY(env.settle([&] { return page->resourceCards()->rowCount() == 2 && page->logRows()->rowCount() == 3; }));
        // Finds the role's number from its name. An unknown name gives 0, which is
        // Qt::DisplayRole, so a misspelt role reads that role instead of failing here.
        const auto value = [](QAbstractItemModel *model, int row, const QByteArray &role) {
            return model->data(model->index(row, 0), model->roleNames().key(role)).toString();
        };
        QCOMPARE(value(page->resourceCards(), 0, "resourceType"), QStringLiteral("document"));
        QCOMPARE(value(page->resourceCards(), 1, "resourceType"), QStringLiteral("user"));
        QCOMPARE((QStringList{value(page->resourceCards(), 0, "share"), value(page->resourceCards(), 1, "share")}), shares);
        // Card 0 is the document card, checked above.
        const QVariantList actions = page->resourceDetail(0).value(QStringLiteral("actions")).toList();
        QCOMPARE(actions.size(), 2);
        for (const QVariant &action : actions) {
            QVERIFY(!action.toMap().value(QStringLiteral("name")).toString().isEmpty());
            QCOMPARE(action.toMap().value(QStringLiteral("share")).toString(), actionShare);
        }
        QCOMPARE((QStringList{value(page->logRows(), 0, "key"), value(page->logRows(), 1, "key"),
                              value(page->logRows(), 2, "key")}),
                 (QStringList{"aud_a", "aud_b", "aud_c"}));
        QCOMPARE(value(page->logRows(), 0, "details"), QStringLiteral("Uploaded plan.pdf"));
        // Row 1 is aud_b, the entry built without a memo.
        QCOMPARE(value(page->logRows(), 1, "details"), noDetails);
        QCOMPARE(value(page->logRows(), 2, "userName"), QStringLiteral("Sora"));
    }
};

KESTRUM_REGISTER_TEST(TestAuditLogFaces)
#include "tst_audit_log_faces.moc"
