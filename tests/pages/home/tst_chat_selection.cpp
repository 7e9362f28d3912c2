// The conversation selection of the chat through both layouts' real
// screens: a prompt sent from the layout's own field starts a conversation
// whose id the selection takes from the chat content (listed at the top,
// selected), its entry is fetched again once the answer ended (the answer's
// title, which then heads it), and a rename and a delete of it are told as the layout's toast,
// the delete leaving the chat on a new conversation.

#include "app/state/in_app_provider.h"
#include "harness/event_loop.h"
#include "harness/home_drawer.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/layout_app.h"
#include "harness/test_registry.h"
#include "pages/home/chat/chat_content_state.h"
#include "pages/home/chat_selection_state.h"
#include "pages/home/conversation_list_model.h"
#include "pages/home/home_provider.h"
#include "standin/server.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

const QString kListPath = QStringLiteral("/v1/conversation");

class Layout : public testing::LayoutApp {
public:
    using LayoutApp::LayoutApp;

    bool settle(const std::function<bool()> &done) { return app().clock().advanceUntil(done, 32, 20000); }

    // The layout's face of the selection and its chat content.
    ChatSelectionState *selection()
    {
        if (mobile()) {
            QQuickItem *home = app().find(QStringLiteral("homeScreen"));
            return home ? home->findChild<ChatSelectionState *>(QStringLiteral("homeScreenState")) : nullptr;
        }
        QQuickItem *screen = app().find(QStringLiteral("desktopChatScreen"));
        return screen ? screen->property("screenState").value<ChatSelectionState *>() : nullptr;
    }
    ChatContentState *content()
    {
        QQuickItem *view = app().find(mobile() ? QStringLiteral("chatPage") : QStringLiteral("desktopChatContent"));
        return view ? view->findChild<ChatContentState *>(mobile() ? QStringLiteral("chatPageContentState")
                                                                   : QStringLiteral("chatContentState"))
                    : nullptr;
    }

    // Types the prompt into the layout's field of a new conversation and
    // sends it with Return.
    bool ask(const QString &prompt)
    {
        const QString fieldName = mobile() ? QStringLiteral("homeContentPrompt") : QStringLiteral("composerField");
        if (!mobile() && !app().openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")))
            return false;
        if (!app().waitFor(fieldName) || !settle([&] { return content() && selection(); }))
            return false;
        // The prompt is taken once the workspace's AI use is known.
        if (mobile() && !settle([&] {
                QQuickItem *send = app().find(QStringLiteral("homeContentSend"));
                return send && send->isEnabled();
            }))
            return false;
        (void)testing::waitUntilStill(app().window());
        if (!app().click(fieldName))
            return false;
        testing::typeText(app().window(), prompt);
        QTest::keyClick(&app().window(), Qt::Key_Return);
        return true;
    }

    // Shows the conversation list: the phone's drawer by the chat's menu
    // button, the desktop's chat destination.
    bool showList()
    {
        if (!mobile())
            return app().openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen"));
        return app().waitFor(QStringLiteral("homeScreen"))
               && QTest::qWaitFor([&] { return app().app().navigatorSettled(); }, 10000)
               && app().click(QStringLiteral("chatMenuButton"))
               && QTest::qWaitFor([&] { return testing::homeDrawerOpen(app()); }, 5000);
    }
    // What the layout shows once the list's first page came: the desktop's
    // screen fades in; the phone's drawer leaves its first-time placeholders.
    bool opened()
    {
        ChatSelectionState *shown = selection();
        if (!shown)
            return false;
        if (!mobile())
            return shown->property("entered").toBool();
        return !app().container().get<InAppProvider>().state().isFirstTimeOpenApp
               && !shown->property("showsPlaceholders").toBool();
    }

    bool toastShown(const QString &text)
    {
        const QList<QQuickItem *> toasts = testing::itemsNamed(app().window().contentItem(), QStringLiteral("toastMessage"));
        return std::any_of(toasts.cbegin(), toasts.cend(), [&](QQuickItem *toast) {
            return toast->isVisible() && toast->property("text").toString() == text;
        });
    }

};

} // namespace

class TestChatSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The list shown loads its first page, of the layout's size, without
    // keyword; its rows show and the layout leaves its loading look.
    void shownListLoadsItsFirstPage_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("desktop") << DeviceType::Desktop << QStringLiteral("50");
        QTest::newRow("handheld") << DeviceType::Mobile << QStringLiteral("20");
    }

    void shownListLoadsItsFirstPage()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, pageSize);
        Layout f(deviceType);
        if (f.mobile()) {
            // The phone's home made: what it loaded at its start is past.
            QVERIFY(f.app().waitFor(QStringLiteral("homeScreen")));
            QVERIFY(QTest::qWaitFor([&] { return f.app().app().navigatorSettled(); }, 10000));
        }
        testing::drainEvents();
        f.app().standin().clearRequests();
        QVERIFY(f.showList());
        QTRY_VERIFY(!f.app().standin().requests("GET", kListPath).isEmpty());
        const auto first = f.app().standin().requests("GET", kListPath).constFirst();
        QCOMPARE(first.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(first.queryValue(QStringLiteral("take")), pageSize);
        QCOMPARE(first.queryValue(QStringLiteral("keyword")), QString());
        QVERIFY(f.settle([&] { return f.opened(); }));
        QTRY_VERIFY(f.selection()->conversations()->rowCount() > 0);
    }

    void startedConversation_data()
    {
        testing::addDeviceTypeRows();
    }

    void startedConversation()
    {
        QFETCH(DeviceType, deviceType);
        Layout f(deviceType);
        // Held on its way, so that the refresh is seen to follow its end.
        f.app().standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"holdAfter", 2}};
        QVERIFY(f.ask(QStringLiteral("Write a canvas draft")));

        // The service's id reaches the selection; the list holds it on top.
        QVERIFY(f.settle([&] { return f.content() && !f.content()->conversationId().isEmpty(); }));
        const QString id = f.content()->conversationId();
        ChatSelectionState *selection = f.selection();
        QTRY_COMPARE(selection->selectedConversationId(), id);
        HomeProvider &home = f.app().container().get<HomeProvider>();
        QCOMPARE(home.state().conversations.constFirst().id, std::optional<QString>(id));
        // Until it has a title, the phone heads it with its word for a new one.
        QCOMPARE(selection->headerTitle(), f.mobile() ? QStringLiteral("New Conversation") : QString());

        // Once the answer has ended its entry is fetched again.
        testing::drainEvents();
        f.app().standin().clearRequests();
        f.app().standin().releaseHeldStreams();
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        QTRY_COMPARE(f.app().standin().requests("GET", kListPath).size(), 1);
        QCOMPARE(f.app().standin().requests("GET", kListPath).constFirst().queryValue(QStringLiteral("page")),
                 QStringLiteral("1"));
        QTRY_COMPARE(selection->selectedTitle(), QString::fromUtf8("보도자료 초안"));
        QCOMPARE(selection->headerTitle(), QString::fromUtf8("보도자료 초안"));

        // A rename and a delete are told; the deleted one leaves the chat
        // on a new conversation.
        selection->renameConversation(id, QStringLiteral("Press release"));
        QTRY_VERIFY(f.toastShown(QStringLiteral("Conversation renamed")));
        QTRY_COMPARE(selection->selectedTitle(), QStringLiteral("Press release"));
        QCOMPARE(selection->headerTitle(), QStringLiteral("Press release"));
        selection->deleteConversation(id);
        QTRY_VERIFY(f.toastShown(QStringLiteral("The chat has been deleted")));
        QVERIFY(selection->selectedConversationId().isEmpty());
        QTRY_VERIFY(f.content()->isNewConversation());
        QVERIFY(std::none_of(home.state().conversations.cbegin(), home.state().conversations.cend(),
                             [&](const auto &entry) { return entry.id == id; }));
    }
};

KESTRUM_REGISTER_TEST(TestChatSelection)
#include "tst_chat_selection.moc"
