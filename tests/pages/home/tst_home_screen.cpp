// The handheld home screen: signed in on a phone, a person lands on its tabs
// and moves between them by tapping the bar; the drawer lists, searches,
// opens, renames and deletes conversations; the workspace sheet switches
// workspace and signs out.

#include "accessibility/answered_chat.h"
#include "app/state/shared_text_notifier.h"
#include "app/storage/cache_auth.h"
#include "core/json.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/home_drawer.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "os/platform_services.h"
#include "pages/home/providers/page_index_provider.h"
#include "services/analytics/analytics_service.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

// The bar's tab at `index`, in the order of the tabs.
QQuickItem *tabAt(testing::SignedInApp &app, int index)
{
    const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
    return index < tabs.size() ? tabs.at(index) : nullptr;
}

// The titles of the drawer's rows, top to bottom.
QStringList homeRowTitles(testing::SignedInApp &app)
{
    QList<QQuickItem *> rows;
    for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("drawerConversationRow"))) {
        if (row->isVisible())
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
    });
    QStringList titles;
    for (QQuickItem *row : rows)
        titles.append(row->property("text").toString());
    return titles;
}

// The conversation list requests the stand-in received, and those of them
// that carried `keyword`.
int homeListRequests(testing::SignedInApp &app, const QString &keyword = {})
{
    int count = 0;
    for (const standin::Request &request : app.standin().requests()) {
        if (request.method != "GET" || request.path != QLatin1String("/v1/conversation"))
            continue;
        if (request.queryValue(QStringLiteral("keyword")) == keyword)
            ++count;
    }
    return count;
}

// Opens the drawer's search, types `text` into it by keys and lets the
// search's pause pass.
bool homeSearchDrawer(testing::SignedInApp &app, const QString &text)
{
    if (!app.click(QStringLiteral("drawerSearchButton")) || !app.waitFor(QStringLiteral("drawerSearchField"))
        || !QTest::qWaitFor([&] { return app.find(QStringLiteral("drawerSearchField"))->hasActiveFocus(); }, 5000))
        return false;
    testing::typeText(app.window(), text);
    app.clock().advance(500);
    return true;
}

bool homeOpenDrawerByMenu(testing::SignedInApp &app)
{
    if (!app.click(QStringLiteral("chatMenuButton"))) {
        qWarning() << "no menu button";
        return false;
    }
    const bool ok = QTest::qWaitFor([&] { return testing::homeDrawerOpen(app); }, 5000);
    if (!ok) {
        QObject *d = testing::homeDrawerOf(app);
        qWarning() << "drawer" << d << (d ? d->property("visible") : QVariant()) << (d ? d->property("position") : QVariant());
    }
    return ok;
}

bool homeSettled(testing::SignedInApp &app)
{
    return QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000);
}

// The sign-in screen called `screenName` has come in: the page transition
// and its entrance have ended, so what a person presses stands still. The
// entrance waits a moment before it moves, so two still frames alone do
// not tell.
bool signInEntered(testing::SignedInApp &app, const QString &screenName)
{
    return QTest::qWaitFor(
        [&] {
            if (!app.app().navigatorSettled())
                return false;
            QQuickItem *screen = app.find(screenName);
            const auto entrances = screen ? screen->findChildren<QObject *>(QStringLiteral("signInEntrance")) : QList<QObject *>();
            return !entrances.isEmpty() && std::all_of(entrances.begin(), entrances.end(), [](QObject *entrance) {
                return entrance->property("finished").toBool();
            });
        },
        10000);
}

// The screen views that reached the analytics sink, in order.
QStringList homeScreenViews(const platform::FakeAnalyticsSink &sink)
{
    QStringList names;
    for (const auto &event : sink.events) {
        if (event.name == QLatin1String("screen_view") && event.params)
            names << json::toQString(event.params->at("screen_name").get<std::string>());
    }
    return names;
}

int homeRequestsTo(testing::SignedInApp &app, const QByteArray &method, const QString &path)
{
    return int(app.standin().requests(method, path).size());
}

QQuickItem *homeSheetRowNamed(testing::SignedInApp &app, const QString &name)
{
    for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("workspaceSheetRow")))
        if (row->isVisible() && row->property("text").toString() == name)
            return row;
    return nullptr;
}

// Kestrum Labs' conversations, in the service's order.
const QStringList kHomeDrawerTitles{QStringLiteral("3분기 매출 보고서 요약"), QStringLiteral("Onboarding checklist for new hires"),
                                    QStringLiteral("Untitled Conversation"), QStringLiteral("신제품 출시 계획 (long thread)")};

} // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabsShowTheirPagesAndKeepThem()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QCOMPARE(testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab")).size(), 5);

        QVERIFY(app.click(tabAt(app, 1)));
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        QQuickItem *knowledge = app.find(QStringLiteral("knowledgeScreen"));
        QVERIFY(!app.find(QStringLiteral("chatPage"))); // hidden, not shown beside it

        QVERIFY(app.click(tabAt(app, 0)));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(app.click(tabAt(app, 1)));
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        QCOMPARE(app.find(QStringLiteral("knowledgeScreen")), knowledge); // the same page, kept

        // The keyboard moves along the bar and chooses a tab.
        tabAt(app, 1)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&app.window(), Qt::Key_Right);
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("settingScreen")));
    }

    // Ctrl+Q ends the app on the phone too, as the window's close button
    // does: from the home, from the prompt field typed in, from an answer
    // clicked on, and from the drive.
    void ctrlQQuits_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("home") << "home";
        QTest::newRow("prompt") << "prompt";
        QTest::newRow("answer") << "answer";
        QTest::newRow("drive") << "drive";
    }
    void ctrlQQuits()
    {
        QFETCH(QString, where);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        testing::seedAnsweredConversation(app);
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        if (where == QLatin1String("answer")) {
            QVERIFY(app.click(QStringLiteral("chatMenuButton")));
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = testing::drawerRowTitled(app, QStringLiteral("Annual leave"))) != nullptr);
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(row));
            QVERIFY(app.waitFor(QStringLiteral("answerText")));
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(QStringLiteral("answerText")));
        } else if (where == QLatin1String("prompt")) {
            QVERIFY(app.click(QStringLiteral("homeContentPrompt")));
            QTRY_VERIFY(app.find(QStringLiteral("homeContentPrompt"))->hasActiveFocus());
            QTest::keyClick(&app.window(), Qt::Key_A);
        } else if (where == QLatin1String("drive")) {
            QVERIFY(app.click(tabAt(app, 1)));
            QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        }
        QVERIFY(app.window().isVisible());
        QTest::keyClick(&app.window(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!app.window().isVisible());
    }

    // The tabs are page tabs named from the catalogue; the pill stands
    // under the current one.
    void barNamesItsTabsAndMarksTheCurrentOne()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(homeSettled(app));
        const QStringList names{QStringLiteral("Home"), QStringLiteral("Drive"), QStringLiteral("Settings"),
                                QStringLiteral("Agents"), QStringLiteral("Profile")};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(tabAt(app, i)->property("accessibleName").toString(), names.at(i));
            QCOMPARE(tabAt(app, i)->property("selected").toBool(), i == 0);
        }
        QVERIFY(app.click(tabAt(app, 3)));
        QQuickItem *pill = app.find(QStringLiteral("homeNavPill"));
        QVERIFY(pill);
        // (390 - 40) / 5 per tab: the pill ends under the fourth, 6 in.
        QTRY_COMPARE(pill->x(), 3 * 70.0 + 6);
        QCOMPARE(pill->width(), 70.0 - 12);
        QVERIFY(tabAt(app, 3)->property("selected").toBool());
    }

    // Every change of tab is a screen view under the tab's name, the tab the
    // home opens on too. The knowledge and agents tabs load their list once
    // on their first visit, again each time they are entered from another
    // tab, and not when the shown tab is chosen again.
    void tabChangesAreScreenViewsAndReloadTheirLists()
    {
        platform::FakeAnalyticsSink *sink = nullptr;
        testing::SignedInApp app({.deviceType = DeviceType::Mobile,
                                  .platform = [&](platform::PlatformServices &services) {
                                      sink = &services.add(std::make_unique<platform::FakeAnalyticsSink>());
                                  },
                                  .analyticsConsent = true});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(homeSettled(app));
        QTRY_COMPARE(homeScreenViews(*sink).filter(QStringLiteral("HomeTab_")), QStringList{"HomeTab_Chat"});
        const QString knowledgeList = QStringLiteral("/v3/knowledge/list");
        const QString agentList = QStringLiteral("/v1/agent");
        const int knowledgeLoads = homeRequestsTo(app, "GET", knowledgeList);
        const int agentLoads = homeRequestsTo(app, "GET", agentList);

        QVERIFY(app.click(tabAt(app, 1)));
        QTRY_COMPARE(homeScreenViews(*sink).filter(QStringLiteral("HomeTab_")),
                     (QStringList{"HomeTab_Chat", "HomeTab_Drive"}));
        QTRY_COMPARE(homeRequestsTo(app, "GET", knowledgeList), knowledgeLoads + 1);
        QVERIFY(app.click(tabAt(app, 1)));
        testing::drainEvents();
        QCOMPARE(homeScreenViews(*sink).filter(QStringLiteral("HomeTab_")).size(), 2);
        QCOMPARE(homeRequestsTo(app, "GET", knowledgeList), knowledgeLoads + 1);

        QVERIFY(app.click(tabAt(app, 3)));
        QTRY_COMPARE(homeRequestsTo(app, "GET", agentList), agentLoads + 1);
        QVERIFY(app.click(tabAt(app, 4)));
        QVERIFY(app.click(tabAt(app, 2)));
        QVERIFY(app.click(tabAt(app, 0)));
        QTRY_COMPARE(homeScreenViews(*sink).filter(QStringLiteral("HomeTab_")),
                     (QStringList{"HomeTab_Chat", "HomeTab_Drive", "HomeTab_Agents", "HomeTab_Profile",
                                  "HomeTab_Settings", "HomeTab_Chat"}));
        QCOMPARE(homeRequestsTo(app, "GET", agentList), agentLoads + 1);
        QCOMPARE(homeRequestsTo(app, "GET", knowledgeList), knowledgeLoads + 1);

        QVERIFY(app.click(tabAt(app, 3)));
        QTRY_COMPARE(homeRequestsTo(app, "GET", agentList), agentLoads + 2);
        QVERIFY(app.click(tabAt(app, 1)));
        QTRY_COMPARE(homeRequestsTo(app, "GET", knowledgeList), knowledgeLoads + 2);
        testing::drainEvents();
        QCOMPARE(homeRequestsTo(app, "GET", agentList), agentLoads + 2);
    }

    // The drive's tab entered again from another shows its list as the
    // service has it now (a file renamed meanwhile).
    void reenteredDriveTabShowsItsFreshList()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(homeSettled(app));
        const auto title = [&](const QString &itemId) {
            for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("knowledgeItemRow"))) {
                if (row->isVisible() && row->property("itemId").toString() == itemId)
                    return row->property("fullName").toString();
            }
            return QString();
        };
        QVERIFY(app.click(tabAt(app, 1)));

        QTRY_VERIFY(!title(QStringLiteral("kn-root-33")).isEmpty());
        for (standin::Json &item : app.standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("id", "") == "kn-root-33")
                item["originalFilename"] = "Renamed notes.md";
        }
        QVERIFY(app.click(tabAt(app, 0)));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));

        QVERIFY(app.click(tabAt(app, 1)));
        QTRY_COMPARE(title(QStringLiteral("kn-root-33")), QStringLiteral("Renamed notes.md"));
    }

    // Once the home is made, it loads what its sheets and prompt read of the
    // workspace: the connectors, the first page of 20 members, their count
    // and the roles, each once.
    void homeLoadsTheWorkspacesConnectorsAndMembers()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(homeSettled(app));
        QTRY_COMPARE(homeRequestsTo(app, "GET", QStringLiteral("/v1/connector/list")), 1);
        QTRY_COMPARE(homeRequestsTo(app, "GET", QStringLiteral("/v1/organization/list-member")), 1);
        QTRY_COMPARE(homeRequestsTo(app, "GET", QStringLiteral("/v1/organization/count-member")), 1);
        QTRY_COMPARE(homeRequestsTo(app, "GET", QStringLiteral("/v1/organization/list-role")), 1);
        const standin::Request members = app.standin().requests("GET", QStringLiteral("/v1/organization/list-member")).first();
        QCOMPARE(members.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(members.queryValue(QStringLiteral("take")), QStringLiteral("20"));
    }

    // Coming back to the chat tab by the bar shows its home content, not the
    // conversation left open there.
    void homeTabShowsTheHomeContentAgain()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(1))));
        QVERIFY(app.waitFor(QStringLiteral("chatConversation")));
        QTRY_VERIFY(testing::homeDrawerClosed(app));

        // The drawer's avatar leads to the profile tab, where the bar is back.
        QVERIFY(homeOpenDrawerByMenu(app));
        QVERIFY(app.click(QStringLiteral("drawerAvatar")));
        QTRY_VERIFY(testing::homeDrawerClosed(app));
        QVERIFY(app.waitFor(QStringLiteral("profileScreen")));
        QVERIFY(app.waitFor(QStringLiteral("homeNavBar")));
        QVERIFY(app.click(tabAt(app, 0)));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(!app.find(QStringLiteral("chatConversation")));
        QVERIFY(app.find(QStringLiteral("homeNavBar")));

        // The drawer no longer marks a row as open.
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        for (const QString &title : kHomeDrawerTitles)
            QVERIFY(!testing::drawerRowTitled(app, title)->property("selected").toBool());
    }

    // Signed in on a phone: the drawer opens by the menu button and by a
    // swipe from the left edge, searches with one request 500 ms after the
    // last key, opens a conversation on the chat tab and renames one; the
    // workspace sheet switches workspace (the drawer then lists the other
    // workspace's conversations only) and signs out; signing in again on the
    // phone's sign-in screens finds nothing of the session before.
    // A search left in the drawer is forgotten by the next opening: after a
    // conversation chosen from its results, or after Escape, the drawer
    // lists every conversation and its search field starts empty.
    void drawerSearchIsForgotten_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("a conversation chosen") << true;
        QTest::newRow("Escape") << false;
    }
    void drawerSearchIsForgotten()
    {
        QFETCH(bool, choose);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(homeSearchDrawer(app, QStringLiteral("on")));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{kHomeDrawerTitles.at(1), kHomeDrawerTitles.at(3)}));
        if (choose) {
            QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(3))));
            QTRY_VERIFY(testing::homeDrawerClosed(app));
            QVERIFY(app.waitFor(QStringLiteral("chatConversation")));
        } else {
            // The first Escape leaves the field, the next the drawer.
            for (int press = 0; press < 2 && !testing::homeDrawerClosed(app); ++press) {
                QTest::keyClick(&app.window(), Qt::Key_Escape);
                QVERIFY(testing::waitUntilStill(app.window()));
            }
            QTRY_VERIFY(testing::homeDrawerClosed(app));
        }
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        if (QQuickItem *field = app.find(QStringLiteral("drawerSearchField")))
            QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(app.click(QStringLiteral("drawerSearchButton")));
        QVERIFY(app.waitFor(QStringLiteral("drawerSearchField")));
        QCOMPARE(app.textOf(QStringLiteral("drawerSearchField")), QString());
        QCOMPARE(homeRowTitles(app), kHomeDrawerTitles);
    }

    void drawerAndWorkspaceSheetFromSignInToSignOut()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(!app.find(QStringLiteral("chatConversation"))); // no conversation open yet

        // The menu button; the drawer loads the first page of 20 without keyword.
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        const standin::Request firstPage = app.standin().requests("GET", QStringLiteral("/v1/conversation")).last();
        QCOMPARE(firstPage.queryValue(QStringLiteral("take")), QStringLiteral("20"));
        QVERIFY(app.find(QStringLiteral("drawerRecentsLabel")));

        // Escape closes it; a swipe from the left edge does not open it, the
        // menu button does.
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(testing::homeDrawerClosed(app));
        QVERIFY(testing::dragByTouch(app.window(), app.clock(), QPoint(2, 400), QPoint(340, 400), 8, 16));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(testing::homeDrawerClosed(app));
        QVERIFY(homeOpenDrawerByMenu(app));

        // Search: two keys 300 ms apart, one request 500 ms after the last.
        QVERIFY(app.click(QStringLiteral("drawerSearchButton")));
        QVERIFY(app.waitFor(QStringLiteral("drawerSearchField")));
        QQuickItem *field = app.find(QStringLiteral("drawerSearchField"));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(&app.window(), Qt::Key_O);
        app.clock().advance(300);
        QTest::keyClick(&app.window(), Qt::Key_N);
        app.clock().advance(499);
        testing::drainEvents();
        QCOMPARE(homeListRequests(app, QStringLiteral("o")) + homeListRequests(app, QStringLiteral("on")), 0);
        app.clock().advance(1);
        QTRY_COMPARE(homeListRequests(app, QStringLiteral("on")), 1);
        QTRY_COMPARE(homeRowTitles(app), (QStringList{kHomeDrawerTitles.at(1), kHomeDrawerTitles.at(3)}));
        testing::drainEvents();
        QCOMPARE(homeListRequests(app, QStringLiteral("o")), 0);
        QCOMPARE(homeListRequests(app, QStringLiteral("on")), 1);

        // Opening a conversation clears the search and shows it on the chat tab.
        QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(3))));
        QTRY_VERIFY(testing::homeDrawerClosed(app));
        QVERIFY(app.waitFor(QStringLiteral("chatConversation")));
        QCOMPARE(app.textOf(QStringLiteral("chatConversationTitle")), kHomeDrawerTitles.at(3));
        QTRY_VERIFY(!testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatMessage")).isEmpty());
        QVERIFY(!app.find(QStringLiteral("homeNavBar"))); // the open conversation takes the whole height

        // Rename another through its row's menu.
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(testing::drawerRowTitled(app, kHomeDrawerTitles.at(3))->property("selected").toBool());
        QVERIFY(!testing::drawerRowTitled(app, kHomeDrawerTitles.at(0))->property("selected").toBool());
        QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(0)), {}, Qt::RightButton));
        QVERIFY(app.waitFor(QStringLiteral("conversationMenuRename")));
        QVERIFY(app.click(QStringLiteral("conversationMenuRename")));
        QVERIFY(app.waitFor(QStringLiteral("renameField")));
        QQuickItem *renameField = app.find(QStringLiteral("renameField"));
        QTRY_VERIFY(renameField->hasActiveFocus());
        QCOMPARE(renameField->property("text").toString(), kHomeDrawerTitles.at(0));
        QVERIFY(!app.find(QStringLiteral("renameOk"))->isEnabled()); // unchanged
        QTest::keyClick(&app.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(app.window(), QStringLiteral("Q3 revenue summary"));
        QVERIFY(app.click(QStringLiteral("renameOk")));
        QTRY_VERIFY(!app.find(QStringLiteral("renameField")));
        QTRY_VERIFY(testing::drawerRowTitled(app, QStringLiteral("Q3 revenue summary")));
        QCOMPARE(app.textOf(QStringLiteral("toastMessage")), QStringLiteral("Conversation renamed"));

        // Switch workspace through the chat tab's header, which offers it
        // once the conversation is closed.
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(testing::homeDrawerClosed(app));
        QVERIFY(!app.find(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(app.click(QStringLiteral("chatCloseButton")));
        QTRY_VERIFY(app.find(QStringLiteral("chatHomeContent")));
        QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(app.waitFor(QStringLiteral("workspaceSheetRow")));
        QTRY_VERIFY(app.find(QStringLiteral("workspaceSheetCurrentMark")));
        QQuickItem *other = nullptr;
        QTRY_VERIFY((other = [&]() -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("workspaceSheetRow")))
                if (row->property("text").toString() == QStringLiteral("하늘 디자인 스튜디오"))
                    return row;
            return nullptr;
        }()));
        // The sheet has risen: the row is where the tap goes.
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(other));
        QTRY_VERIFY(!app.find(QStringLiteral("workspaceSheetHeader")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_COMPARE(app.textOf(QStringLiteral("chatWorkspaceName")), QStringLiteral("하늘 디자인 스튜디오"));
        QVERIFY(!app.find(QStringLiteral("chatConversation"))); // the selection went with the workspace
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{QStringLiteral("브랜드 가이드 색상 정리"),
                                                  QStringLiteral("Moodboard ideas for the spring campaign")}));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(testing::homeDrawerClosed(app));

        // Sign out, confirmed.
        QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(app.waitFor(QStringLiteral("workspaceSheetLogOut")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("workspaceSheetLogOut")));
        QVERIFY(app.waitFor(QStringLiteral("logoutConfirmDialog")));
        QVERIFY(app.find(QStringLiteral("workspaceSheetHeader"))); // the question stands over the sheet
        QVERIFY(app.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(app.waitFor(QStringLiteral("signInScreen")));
        QVERIFY(!app.container().get<CacheAuth>().isLogged());

        // Signing in again on the phone's screens: her own workspace, its
        // list as the service keeps it, nothing open, nothing searched.
        // The form has come in and stands still, as a person sees it before
        // typing.
        QVERIFY(signInEntered(app, QStringLiteral("signInScreen")));
        QQuickItem *address = app.find(QStringLiteral("emailField"));
        QVERIFY(address);
        QVERIFY(app.click(address->findChild<QQuickItem *>(QStringLiteral("textFieldInput"))));
        testing::typeText(app.window(), QStringLiteral("minji.kim@kestrum-labs.example"));
        QVERIFY(app.click(QStringLiteral("emailSignInButton")));
        QVERIFY(app.waitFor(QStringLiteral("otpDigit0")));
        QVERIFY(signInEntered(app, QStringLiteral("signInOTPScreen")));
        QVERIFY(app.click(QStringLiteral("otpDigit0")));
        testing::typeText(app.window(), QStringLiteral("246810"));
        QVERIFY(app.click(QStringLiteral("otpContinueButton")));
        QVERIFY(app.waitFor(QStringLiteral("joinWorkspaceScreen")));
        QQuickItem *labs = nullptr;
        QTRY_VERIFY((labs = [&]() -> QQuickItem * {
            for (QQuickItem *name : testing::itemsNamed(app.window().contentItem(), QStringLiteral("workspaceRowName")))
                if (name->isVisible() && name->property("text").toString() == QStringLiteral("Kestrum Labs"))
                    return name;
            return nullptr;
        }()));
        QVERIFY(homeSettled(app));
        QVERIFY(testing::waitGrownIn(labs));
        QVERIFY(app.click(labs));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QTRY_COMPARE(app.textOf(QStringLiteral("chatWorkspaceName")), QStringLiteral("Kestrum Labs"));
        QVERIFY(!app.find(QStringLiteral("chatConversation")));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{QStringLiteral("Q3 revenue summary"), kHomeDrawerTitles.at(1),
                                                  kHomeDrawerTitles.at(2), kHomeDrawerTitles.at(3)}));
        QVERIFY(!app.find(QStringLiteral("drawerSearchField")));
    }

    // A refused rename or delete is told and its dialog stays open with
    // what was typed, ready for another try; the list keeps the conversation.
    void refusedChangesKeepTheirDialogs_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("toast");
        QTest::newRow("rename") << QByteArray("PUT") << "conversationMenuRename" << "renameField"
                                << "renameOk" << "Failed to rename conversation";
        QTest::newRow("delete") << QByteArray("DELETE") << "conversationMenuDelete" << "conversationDeleteCancel"
                                << "conversationDeleteConfirm" << "Failed to delete conversation";
    }
    void refusedChangesKeepTheirDialogs()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        QFETCH(QString, confirm);
        QFETCH(QString, toast);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        app.standin().faults().failWith(method, QStringLiteral("/v1/conversation/:id"), 500,
                                        R"({"statusCode":500,"message":"Conversation store unavailable"})");

        // The menu key opens the row's menu for the rename; a finger held on
        // the row opens it for the delete.
        QQuickItem *row = testing::drawerRowTitled(app, kHomeDrawerTitles.at(2));
        if (method == "PUT") {
            row->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&app.window(), Qt::Key_Menu);
        } else {
            const QPoint at = testing::centreOf(row);
            QTest::touchEvent(&app.window(), testing::touchScreen()).press(0, at, &app.window());
            QVERIFY(app.waitFor(entry));
            QTest::touchEvent(&app.window(), testing::touchScreen()).release(0, at, &app.window());
        }
        QVERIFY(app.waitFor(entry));
        QVERIFY(app.click(entry));
        QVERIFY(app.waitFor(dialog));
        if (method == "PUT") {
            QTRY_VERIFY(app.find(QStringLiteral("renameField"))->hasActiveFocus());
            QTest::keyClick(&app.window(), Qt::Key_A, Qt::ControlModifier);
            testing::typeText(app.window(), QStringLiteral("Hiring checklist"));
        }
        QVERIFY(app.click(confirm));
        QTRY_COMPARE(app.textOf(QStringLiteral("toastMessage")), toast);
        testing::drainEvents();
        QVERIFY(app.find(dialog));
        QTRY_VERIFY(app.find(confirm)->isEnabled());
        if (method == "PUT")
            QCOMPARE(app.find(QStringLiteral("renameField"))->property("text").toString(),
                     QStringLiteral("Hiring checklist"));
        QVERIFY(testing::drawerRowTitled(app, kHomeDrawerTitles.at(2)));

        // Cancel closes it and gives the focus back to the row.
        QVERIFY(app.click(method == "PUT" ? QStringLiteral("renameCancel") : QStringLiteral("conversationDeleteCancel")));
        QTRY_VERIFY(!app.find(dialog));
        QTRY_VERIFY(testing::drawerRowTitled(app, kHomeDrawerTitles.at(2))->hasActiveFocus());
    }

    // A finger sliding the drawer's list up to its end loads the next page
    // of 20, once.
    void drawerPagesInNearItsEnd()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        auto &all = app.standin().data()[QStringLiteral("chat")]["conversations"];
        for (int i = 0; i < 30; ++i)
            all.push_back({{"id", "bulk-" + std::to_string(i)},
                           {"title", "Weekly sync " + std::to_string(i)},
                           {"orgId", "org_01HX40A1KL"}});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        // The list shows once the first page has come.
        QVERIFY(app.waitFor(QStringLiteral("drawerConversationList")));
        QQuickItem *list = app.find(QStringLiteral("drawerConversationList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 20);
        const auto pageTwo = [&] {
            int asked = 0;
            for (const standin::Request &request : app.standin().requests("GET", QStringLiteral("/v1/conversation")))
                asked += request.queryValue(QStringLiteral("page")) == QStringLiteral("2");
            return asked;
        };
        QCOMPARE(pageTwo(), 0);
        for (int swipe = 0; swipe < 6 && pageTwo() == 0; ++swipe) {
            QVERIFY(testing::dragByTouch(app.window(), app.clock(), QPoint(195, 700), QPoint(195, 250), 10, 16));
            testing::drainEvents();
        }
        QTRY_COMPARE(pageTwo(), 1);
        QTRY_COMPARE(list->property("count").toInt(), 34);
        testing::drainEvents();
        QCOMPARE(pageTwo(), 1);
    }

    // A search without hits says so; clearing it shows the whole list again
    // and the bar leaves the search.
    void searchWithoutHits()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(!app.find(QStringLiteral("drawerEmpty")));
        QVERIFY(homeSearchDrawer(app, QStringLiteral("zebra")));
        QTRY_COMPARE(homeListRequests(app, QStringLiteral("zebra")), 1);
        QVERIFY(app.waitFor(QStringLiteral("drawerEmpty")));
        QCOMPARE(app.textOf(QStringLiteral("drawerEmptyTitle")), QStringLiteral("No conversations found"));
        QVERIFY(homeRowTitles(app).isEmpty());

        QVERIFY(app.waitFor(QStringLiteral("drawerSearchClear")));
        QVERIFY(app.click(QStringLiteral("drawerSearchClear")));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(!app.find(QStringLiteral("drawerEmpty")));
        QTRY_VERIFY(!app.find(QStringLiteral("drawerSearchField")));
        QVERIFY(app.find(QStringLiteral("drawerRecentsLabel")));
    }

    // A search left in the field when the drawer closed (here by its new-chat
    // button) is gone when it opens again: the field is empty, as the list
    // shows every conversation, by touch and by keys.
    void reopenedDrawerForgetsItsSearch_data()
    {
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("touch") << true;
        QTest::newRow("keys") << false;
    }
    void reopenedDrawerForgetsItsSearch()
    {
        QFETCH(bool, byTouch);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(homeSearchDrawer(app, QStringLiteral("on")));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{kHomeDrawerTitles.at(1), kHomeDrawerTitles.at(3)}));
        QVERIFY(testing::waitUntilStill(app.window()));
        QQuickItem *newChat = app.find(QStringLiteral("drawerNewChat"));
        QVERIFY(newChat);
        if (byTouch) {
            testing::tapByTouch(app.window(), testing::centreOf(newChat));
        } else {
            newChat->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&app.window(), Qt::Key_Space);
        }
        QTRY_VERIFY(testing::homeDrawerClosed(app));

        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(!app.find(QStringLiteral("drawerSearchField")));
        QVERIFY(app.find(QStringLiteral("drawerRecentsLabel")));
        QQuickItem *field = testing::homeDrawerOf(app)->findChild<QQuickItem *>(QStringLiteral("drawerSearchField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QString());
        // No title is marked any more.
        for (QQuickItem *title : testing::itemsNamed(app.window().contentItem(), QStringLiteral("drawerConversationTitle")))
            QVERIFY2(!title->property("text").toString().contains(u'<'), qPrintable(title->property("text").toString()));
        // Searching again starts from the empty field.
        QVERIFY(app.click(QStringLiteral("drawerSearchButton")));
        QTRY_VERIFY(field->hasActiveFocus());
        testing::typeText(app.window(), QStringLiteral("3"));
        app.clock().advance(500);
        QTRY_COMPARE(homeRowTitles(app), (QStringList{kHomeDrawerTitles.at(0)}));
    }

    // While the chat tab's conversation holds messages the bar is left out,
    // already before the service has named a conversation started from the
    // prompt; closing the conversation brings it back.
    void barLeavesWhileTheChatHoldsMessages()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatHomeContent")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.waitFor(QStringLiteral("homeNavBar")));
        const QString chat = QStringLiteral("/v1/agent/:id/chat");
        app.standin().faults().delay("POST", chat, 3000);
        QQuickItem *prompt = app.find(QStringLiteral("homeContentPrompt"));
        QVERIFY(prompt);
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::tapByTouch(app.window(), testing::centreOf(prompt));
        QTRY_VERIFY(prompt->hasActiveFocus());
        testing::typeText(app.window(), QStringLiteral("Summarise the launch plan"));
        QTRY_VERIFY(app.find(QStringLiteral("homeContentSend")) && app.find(QStringLiteral("homeContentSend"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("homeContentSend")));
        QVERIFY(app.waitFor(QStringLiteral("chatConversation")));
        QTRY_VERIFY(!app.find(QStringLiteral("homeNavBar")));
        // The answer has not come: the conversation has no id yet.
        QCOMPARE(app.textOf(QStringLiteral("chatConversationTitle")), QStringLiteral("New Conversation"));
        QVERIFY(app.standin().requests("POST", chat).size() <= 1);

        QVERIFY(app.clock().advanceUntil([&] { return app.textOf(QStringLiteral("chatConversationTitle")) != QStringLiteral("New Conversation"); }, 32, 15000));
        QVERIFY(!app.find(QStringLiteral("homeNavBar")));
        QVERIFY(app.click(QStringLiteral("chatCloseButton")));
        QVERIFY(app.waitFor(QStringLiteral("chatHomeContent")));
        QVERIFY(app.waitFor(QStringLiteral("homeNavBar")));
    }

    // The drive's selection mode slides the bar down out of sight, where it
    // takes no taps; leaving the selection slides it back.
    void barSlidesAwayWhileTheDriveSelects()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .workspace = testing::kStudioWorkspace});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.click(tabAt(app, 1)));
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = app.find(QStringLiteral("knowledgeItemRow"))));
        QQuickItem *bar = app.find(QStringLiteral("homeNavBar"));
        QVERIFY(bar);
        QVERIFY(testing::waitUntilStill(app.window()));
        const qreal shownTop = bar->mapToScene(QPointF(0, 0)).y();
        QCOMPARE(shownTop + bar->height(), qreal(app.window().height()));
        QQuickItem *list = app.find(QStringLiteral("knowledgeList"));
        QVERIFY(list);
        const qreal listBottom = list->mapToScene(QPointF(0, list->height())).y();

        // A finger held on a row selects it.
        const QPoint at = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
        QTest::touchEvent(&app.window(), testing::touchScreen()).press(0, at, &app.window());
        QTRY_VERIFY(app.find(QStringLiteral("knowledgeSelectionCount")));
        QTest::touchEvent(&app.window(), testing::touchScreen()).release(0, at, &app.window());
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(bar->mapToScene(QPointF(0, 0)).y(), qreal(app.window().height()));
        QVERIFY(!bar->isEnabled());
        // The drive's list reaches down where the bar was.
        QVERIFY(list->mapToScene(QPointF(0, list->height())).y() > listBottom + 1);

        QVERIFY(app.click(QStringLiteral("knowledgeSelectionClose")));
        QTRY_VERIFY(!app.find(QStringLiteral("knowledgeSelectionCount")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(bar->mapToScene(QPointF(0, 0)).y(), shownTop);
        QVERIFY(bar->isEnabled());
        QVERIFY(app.click(tabAt(app, 3)));
        QVERIFY(app.waitFor(QStringLiteral("agentScreen")));
    }

    // Text another application shares while another tab shows brings the
    // chat tab, whose prompt takes it.
    void sharedTextBringsTheChatTab()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatHomeContent")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.click(tabAt(app, 2)));
        QVERIFY(app.waitFor(QStringLiteral("settingScreen")));
        const QString shared = QStringLiteral("https://example.com/report");
        app.container().get<SharedTextNotifier>().setState(shared);
        QTRY_COMPARE(app.container().get<PageIndexProvider>().state().currentPageIndex, int(PageIndexProvider::Chat));
        QVERIFY(app.waitFor(QStringLiteral("chatHomeContent")));
        QVERIFY(app.clock().advanceUntil([&] { return app.textOf(QStringLiteral("homeContentPrompt")) == shared; }));
        QVERIFY(!app.container().get<SharedTextNotifier>().hasText());
    }

    // A search's matches are drawn in bold in each row's title: the marked
    // title takes more room than the same title drawn plainly.
    void searchMatchesAreDrawnBold()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        const auto titleWidth = [&](const QString &title) {
            QQuickItem *row = testing::drawerRowTitled(app, title);
            QQuickItem *text = row ? testing::firstVisible(row, QStringLiteral("drawerConversationTitle")) : nullptr;
            return text ? text->implicitWidth() : -1.0;
        };
        const QString onboarding = kHomeDrawerTitles.at(1);
        const qreal plain = titleWidth(onboarding);
        QVERIFY(plain > 0);

        QVERIFY(homeSearchDrawer(app, QStringLiteral("ON")));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{onboarding, kHomeDrawerTitles.at(3)}));
        // "On" and "on" of "Onboarding checklist for new hires".
        QTRY_VERIFY2(titleWidth(onboarding) > plain + 1, qPrintable(QString::number(titleWidth(onboarding))));
    }

    // The rename dialog checks the title as it is typed: required, at most
    // 100 characters once trimmed; Return with a refused title does nothing.
    void renameDialogChecksTheTitle()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(1)), {}, Qt::RightButton));
        QVERIFY(app.waitFor(QStringLiteral("conversationMenuRename")));
        QVERIFY(app.click(QStringLiteral("conversationMenuRename")));
        QVERIFY(app.waitFor(QStringLiteral("renameField")));
        QTRY_VERIFY(app.find(QStringLiteral("renameField"))->hasActiveFocus());
        QCOMPARE(app.textOf(QStringLiteral("renameError")), QString()); // the title as it was
        QQuickItem *ok = app.find(QStringLiteral("renameOk"));

        QTest::keyClick(&app.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&app.window(), Qt::Key_Backspace);
        QTRY_COMPARE(app.textOf(QStringLiteral("renameError")), QStringLiteral("This is required field"));
        QVERIFY(!ok->isEnabled());
        testing::typeText(app.window(), QString(101, QLatin1Char('a')));
        QTRY_COMPARE(app.textOf(QStringLiteral("renameError")), QStringLiteral("Up to 100 characters"));
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(&app.window(), Qt::Key_Return);
        testing::drainEvents();
        QCOMPARE(homeRequestsTo(app, "PUT", QStringLiteral("/v1/conversation/:id")), 0);
        QVERIFY(app.find(QStringLiteral("renameField")));

        // 100 characters and a blank: still said, but the trimmed title may go.
        QTest::keyClick(&app.window(), Qt::Key_Backspace);
        QTest::keyClick(&app.window(), Qt::Key_Space);
        QCOMPARE(app.textOf(QStringLiteral("renameError")), QStringLiteral("Up to 100 characters"));
        QTRY_VERIFY(ok->isEnabled());
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QTRY_COMPARE(homeRequestsTo(app, "PUT", QStringLiteral("/v1/conversation/:id")), 1);
        QTRY_VERIFY(!app.find(QStringLiteral("renameField")));
        QTRY_VERIFY(testing::drawerRowTitled(app, QString(100, QLatin1Char('a')) + QLatin1Char(' ')));
    }

    // Deleting the open conversation, confirmed: it leaves the list and the
    // chat tab shows its home content.
    void deletingTheOpenConversation()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(1))));
        QVERIFY(app.waitFor(QStringLiteral("chatConversation")));
        QTRY_VERIFY(testing::homeDrawerClosed(app));

        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app), kHomeDrawerTitles);
        QVERIFY(app.click(testing::drawerRowTitled(app, kHomeDrawerTitles.at(1)), {}, Qt::RightButton));
        QVERIFY(app.waitFor(QStringLiteral("conversationMenuDelete")));
        QVERIFY(app.click(QStringLiteral("conversationMenuDelete")));
        QVERIFY(app.waitFor(QStringLiteral("conversationDeleteConfirm")));
        QVERIFY(app.click(QStringLiteral("conversationDeleteConfirm")));
        QTRY_COMPARE(app.textOf(QStringLiteral("toastMessage")), QStringLiteral("The chat has been deleted"));
        QTRY_VERIFY(!app.find(QStringLiteral("conversationDeleteConfirm")));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{kHomeDrawerTitles.at(0), kHomeDrawerTitles.at(2),
                                                  kHomeDrawerTitles.at(3)}));
        QCOMPARE(homeRequestsTo(app, "DELETE", QStringLiteral("/v1/conversation/:id")), 1);
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(testing::homeDrawerClosed(app));
        QVERIFY(!app.find(QStringLiteral("chatConversation")));
        QVERIFY(app.find(QStringLiteral("homeNavBar")));
    }

    // An accepted invitation makes its workspace the current one, with a
    // word of success; a created workspace too.
    void acceptingAnInvitationAndCreatingAWorkspace()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(app.waitFor(QStringLiteral("workspaceSheetInvitedLabel")));
        QTRY_VERIFY(homeSheetRowNamed(app, QStringLiteral("Northwind Research")));
        QVERIFY(app.click(homeSheetRowNamed(app, QStringLiteral("Northwind Research"))));
        QTRY_COMPARE(app.textOf(QStringLiteral("toastMessage")), QStringLiteral("Joined workspace successfully"));
        QTRY_VERIFY(!app.find(QStringLiteral("workspaceSheetHeader")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_COMPARE(app.textOf(QStringLiteral("chatWorkspaceName")), QStringLiteral("Northwind Research"));
        const QString northwind = app.container().get<CacheAuth>().xOrgId();
        QVERIFY(northwind != QStringLiteral("org_01HX40A1KL"));

        // Now one of hers: the sheet lists it without an invitation.
        QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
        QTRY_VERIFY(homeSheetRowNamed(app, QStringLiteral("Northwind Research")));
        QTRY_VERIFY(!app.find(QStringLiteral("workspaceSheetInvitedLabel"))); // the list asked again
        app.clock().advance(2000); // the word of the join has gone
        QTRY_VERIFY(!app.find(QStringLiteral("toastMessage")));
        QVERIFY(app.click(QStringLiteral("workspaceSheetCreate")));
        QTRY_COMPARE(app.textOf(QStringLiteral("toastMessage")), QStringLiteral("Create workspace successful"));
        QTRY_VERIFY(!app.find(QStringLiteral("workspaceSheetHeader")));
        QVERIFY(homeSettled(app));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_VERIFY(app.textOf(QStringLiteral("chatWorkspaceName")).endsWith(QStringLiteral("'s workspace")));
        QCOMPARE(homeRequestsTo(app, "POST", QStringLiteral("/v1/organization")), 1);
        const QString created = app.container().get<CacheAuth>().xOrgId();
        QVERIFY(created != northwind && created != QStringLiteral("org_01HX40A1KL"));
    }

    // A refused invitation is told and the sheet stays, in the same workspace.
    void refusedInvitationKeepsTheSheet()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        app.standin().faults().failWith("POST", QStringLiteral("/v1/organization/join-invitation"), 400,
                                        R"({"statusCode":400,"message":"Invitation has expired"})");
        QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(app.waitFor(QStringLiteral("workspaceSheetInvitedLabel")));
        QQuickItem *invitation = nullptr;
        QTRY_VERIFY((invitation = [&]() -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("workspaceSheetRow")))
                if (row->property("text").toString() == QStringLiteral("Northwind Research"))
                    return row;
            return nullptr;
        }()));
        app.window().grabWindow();
        QVERIFY(app.click(invitation));
        QTRY_COMPARE(app.textOf(QStringLiteral("toastMessage")), QStringLiteral("Invitation has expired"));
        testing::drainEvents();
        QVERIFY(app.find(QStringLiteral("workspaceSheetHeader")));
        QCOMPARE(app.container().get<CacheAuth>().xOrgId(), QStringLiteral("org_01HX40A1KL"));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("en") << "en_US" << "en";
        QTest::newRow("ko") << "ko_KR" << "ko";
    }
    void screens()
    {
        QFETCH(QString, locale);
        QFETCH(QString, suffix);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(homeSettled(app));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("home-handheld-") + suffix).isEmpty());

        // One list under "Recents", in the service's order.
        QVERIFY(homeOpenDrawerByMenu(app));
        QTRY_COMPARE(homeRowTitles(app).size(), 4);
        QCOMPARE(homeRowTitles(app).mid(0, 2), kHomeDrawerTitles.mid(0, 2));
        QVERIFY(app.find(QStringLiteral("drawerRecentsLabel")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("home-drawer-handheld-") + suffix).isEmpty());

        // A search, its matches in bold.
        QVERIFY(homeSearchDrawer(app, QStringLiteral("on")));
        QTRY_COMPARE(homeRowTitles(app), (QStringList{kHomeDrawerTitles.at(1), kHomeDrawerTitles.at(3)}));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("home-drawer-search-handheld-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("drawerSearchField")));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(testing::homeDrawerClosed(app));

        QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(app.waitFor(QStringLiteral("workspaceSheetInvitedLabel")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("workspace-sheet-handheld-") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestHomeScreen)
#include "tst_home_screen.moc"
