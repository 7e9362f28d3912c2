// Signing out on the phone after the drive and the agents were looked at,
// through the real shell: the lists emptied by the sign-out ask the service
// for nothing more (no request goes out without a token, or with the
// token of the session that ended), and signing in again loads each list
// once, with the new session's token.

#include "app/storage/cache_auth.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class SignOutTab : public testing::KnowledgeTab {
public:
    SignOutTab()
        : KnowledgeTab(QStringLiteral("en_US"), testing::kLabsWorkspace, QStringLiteral("Kestrum Labs"))
    {
    }

    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("pullToRefreshSpinner")}); }
    bool tap(QQuickItem *item, bool waitStill = true)
    {
        if (!item || (waitStill && !still()))
            return false;
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    // The sign-in screen called `name` has come in (its clip never stands
    // still): the page transition and its entrance have ended.
    bool entered(const QString &name)
    {
        return QTest::qWaitFor(
            [&] {
                QQuickItem *screen = app().navigatorSettled() ? find(name) : nullptr;
                const auto entrances = screen ? screen->findChildren<QObject *>(QStringLiteral("signInEntrance"))
                                              : QList<QObject *>();
                return !entrances.isEmpty() && std::all_of(entrances.begin(), entrances.end(), [](QObject *entrance) {
                    return entrance->property("finished").toBool();
                });
            },
            10000);
    }
    bool tap(const QString &name) { return waitFor(name) && tap(find(name)); }
    bool tapTab(int index)
    {
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        return index < tabs.size() && tap(tabs.at(index));
    }
    // The page requests of the lists of the drive and of the agents tab from
    // `from` on.
    QList<standin::Request> listRequests(qsizetype from)
    {
        QList<standin::Request> out;
        const auto &all = standin().requests();
        for (qsizetype i = from; i < all.size(); ++i) {
            const bool paged = all.at(i).query.hasQueryItem(QStringLiteral("page"));
            if (paged && (all.at(i).path == u"/v3/knowledge/list" || all.at(i).path == u"/v1/agent"))
                out.append(all.at(i));
        }
        return out;
    }
    // Types the address and the code on the phone's sign-in screens and
    // opens Kestrum Labs.
    bool signInAgain()
    {
        if (!entered(QStringLiteral("signInScreen")))
            return false;
        QQuickItem *address = find(QStringLiteral("emailField"));
        if (!address || !tap(address->findChild<QQuickItem *>(QStringLiteral("textFieldInput")), false))
            return false;
        testing::typeText(window(), QStringLiteral("minji.kim@kestrum-labs.example"));
        if (!tap(find(QStringLiteral("emailSignInButton")), false) || !waitFor(QStringLiteral("otpDigit0"))
            || !entered(QStringLiteral("signInOTPScreen")) || !tap(find(QStringLiteral("otpDigit0")), false))
            return false;
        testing::typeText(window(), QStringLiteral("246810"));
        if (!tap(find(QStringLiteral("otpContinueButton")), false) || !waitFor(QStringLiteral("joinWorkspaceScreen")))
            return false;
        QQuickItem *labs = nullptr;
        const bool listed = QTest::qWaitFor(
            [&] {
                for (QQuickItem *name : testing::itemsNamed(window().contentItem(), QStringLiteral("workspaceRowName"))) {
                    if (name->isVisible() && name->property("text").toString() == u"Kestrum Labs")
                        labs = name;
                }
                return labs != nullptr;
            },
            10000);
        return listed && QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000) && testing::waitGrownIn(labs)
               && tap(labs, false)
               && waitFor(QStringLiteral("chatPage")) && QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000);
    }
};

QString described(const QList<standin::Request> &requests)
{
    QStringList out;
    for (const standin::Request &request : requests)
        out << QString::fromUtf8(request.method + ' ' + request.target + " [" + request.header("Authorization") + ']');
    return out.join(QStringLiteral(", "));
}

} // namespace

class TestKnowledgeSignOut : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signedOutListsAskForNothing()
    {
        SignOutTab f;
        QVERIFY(f.open());
        QVERIFY(f.tapTab(3));
        QVERIFY(f.waitFor(QStringLiteral("agentCount")));
        QTRY_VERIFY(!f.listRequests(0).isEmpty());

        // Out, from the workspace sheet of the chat tab.
        QVERIFY(f.tapTab(0));
        QVERIFY(f.tap(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(f.tap(QStringLiteral("workspaceSheetLogOut")));
        QVERIFY(f.waitFor(QStringLiteral("settingDialogPrimary")));
        const qsizetype signedOut = f.standin().requests().size();
        QVERIFY(f.tap(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("signInScreen")));
        QVERIFY(!f.container().get<CacheAuth>().isLogged());
        QVERIFY(f.entered(QStringLiteral("signInScreen")));
        testing::drainEvents();
        const auto &afterOut = f.standin().requests();
        QList<standin::Request> authorized;
        for (qsizetype i = signedOut; i < afterOut.size(); ++i) {
            if (afterOut.at(i).hasHeader("Authorization"))
                authorized.append(afterOut.at(i));
        }
        QVERIFY2(authorized.isEmpty(), qPrintable(described(authorized)));

        // In again: each list asks for its first page once, as the new session.
        const qsizetype signedIn = f.standin().requests().size();
        QVERIFY(f.signInAgain());
        QVERIFY(f.tapTab(1));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeScreen")));
        QTRY_VERIFY(f.screen() && f.screen()->rows()->count() > 0);
        QVERIFY(f.tapTab(3));
        QVERIFY(f.waitFor(QStringLiteral("agentCount")));
        QVERIFY(f.still());
        testing::drainEvents();
        const QList<standin::Request> lists = f.listRequests(signedIn);
        QCOMPARE(std::count_if(lists.cbegin(), lists.cend(), [](const auto &r) { return r.path == u"/v3/knowledge/list"; }), 1);
        QCOMPARE(std::count_if(lists.cbegin(), lists.cend(), [](const auto &r) { return r.path == u"/v1/agent"; }), 1);
        const QByteArray token = f.container().get<CacheAuth>().getBearerToken().toUtf8();
        for (const standin::Request &request : lists)
            QCOMPARE(request.header("Authorization"), token);
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeSignOut)
#include "tst_knowledge_sign_out.moc"
