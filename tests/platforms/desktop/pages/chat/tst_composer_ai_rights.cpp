// The desktop composers of the home and of the chat honour the person's AI
// rights: until the user record has loaded, when the workspace gives none
// of their roles AI and when AI is not allowed for them, the send button,
// Return and the enhance button do nothing; with the rights they send and
// enhance.

#include "app/storage/cache_auth.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/user_response.h"
#include "pages/home/chat/chat_provider.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kAgentChat = QStringLiteral("/v1/agent/:id/chat");
const QString kEnhance = QStringLiteral("/v1/prompt/enhance");

class RightsFixture {
public:
    explicit RightsFixture(const QString &locale)
        : m_app({.size = QSize(1366, 768), .locale = locale})
    {
    }
    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    core::Container &container() { return m_app.container(); }
    testing::SignedInApp &app() { return m_app; }
    QQuickItem *root() { return m_app.app().find(QStringLiteral("appNavigator")); }
    // The visible item called `name` inside the composer called `prompt`.
    QQuickItem *inPrompt(const QString &prompt, const QString &name)
    {
        // Visibility is checked on the composer as well as on the item, because both composers use
        // the same inner names, such as composerField. Null means nothing visible matches, so a
        // caller can poll this until the page is up.
        for (QQuickItem *composer : testing::itemsNamed(root(), prompt)) {
            if (!composer->isVisible())
                continue;
            for (QQuickItem *item : testing::itemsNamed(composer, name)) {
                if (item->isVisible())
                    return item;
            }
        }
        return nullptr;
    }
    qsizetype sent() { return standin().requests("POST", kAgentChat).size(); }
    qsizetype enhanced() { return standin().requests("POST", kEnhance).size(); }
    // The home's send hands its prompt to the chat, which sends it.
    bool handedOver() { return container().get<ChatProvider>().state().pendingMessageToSend.has_value() || sent() > 0; }

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestComposerAiRights : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendAndEnhanceFollowTheRights_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("locale");
        // Five rows for each of the two composers make ten runs. The names stay const char *
        // because addRow formats them with %s; streaming them into the QString columns converts
        // them.
        for (const char *prompt : {"homePrompt", "chatPrompt"}) {
            QTest::addRow("%s, record not loaded", prompt) << prompt << "not loaded" << false << "en_US";
            QTest::addRow("%s, no AI role", prompt) << prompt << "no AI role" << false << "en_US";
            QTest::addRow("%s, AI not allowed", prompt) << prompt << "not allowed" << false << "en_US";
            QTest::addRow("%s, AI not allowed, in Korean", prompt) << prompt << "not allowed" << false << "ko_KR";
            QTest::addRow("%s, allowed", prompt) << prompt << "allowed" << true << "en_US";
        }
    }
    void sendAndEnhanceFollowTheRights()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, rights);
        QFETCH(bool, allowed);
        QFETCH(QString, locale);
        RightsFixture f(locale);
        // The home composer is there after sign-in; only the chat has to be opened first.
        if (prompt == u"chatPrompt")
            QVERIFY(f.app().openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatContent")));
        QTRY_VERIFY(f.inPrompt(prompt, QStringLiteral("composerField")));
        QVERIFY(testing::waitUntilStill(f.window()));

        auto &auth = f.container().get<CacheAuth>();
        models::UserResponse user = auth.userInfo();
        // The real record must have arrived before it is changed. Otherwise a refused row could
        // pass merely because nothing had loaded yet.
        QVERIFY(user.id && !user.id->isEmpty());
        if (rights == u"not loaded") {
            user = models::UserResponse::getDefault();
        } else if (rights == u"no AI role") {
            // Only the current workspace's roles lose AI, and aiAllowed stays as it was, so this
            // row tests the roles alone. The "allowed" row matches no branch and saves the record
            // unchanged.
            for (auto &org : user.orgs) {
                if (org.id == auth.xOrgId()) {
                    for (auto &role : org.userRoles)
                        role.usingAi = false;
                }
            }
        } else if (rights == u"not allowed") {
            user.aiAllowed = false;
        }
        // The edits were made on a local copy and count only once saved; draining the events lets
        // the composer react before it is used.
        auth.saveUserInfo(user);
        testing::drainEvents();

        QQuickItem *field = f.inPrompt(prompt, QStringLiteral("composerField"));
        QVERIFY(f.app().click(field));
        for (const char key : QByteArrayLiteral("Plan the offsite"))
            QTest::keyClick(&f.window(), key);
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("Plan the offsite"));

        // The send button looks ready only with the rights.
        QQuickItem *icon = f.inPrompt(prompt, QStringLiteral("sendIcon"));
        QVERIFY(icon);
        // Comparing with `allowed` checks both directions: the enabled icon must show with the
        // rights and must be absent without them.
        QCOMPARE(icon->property("path").toString().contains(QLatin1String("enable_send_icon")), allowed);

        // Enhance first: it leaves the prompt where it is.
        QVERIFY(f.app().click(f.inPrompt(prompt, QStringLiteral("enhanceButtonArea"))));
        if (allowed) {
            // The request is logged before its answer is back, so the field is also awaited until
            // it can be edited again.
            QTRY_COMPARE(f.enhanced(), 1);
            QTRY_VERIFY(!f.inPrompt(prompt, QStringLiteral("composerField"))->property("readOnly").toBool());
        }
        testing::drainEvents();
        // A refused click gives no signal to wait for, so the count is read after a drain: 0
        // without the rights. With them it must still be 1, which also rules out a second request.
        QCOMPARE(f.enhanced(), allowed ? 1 : 0);

        if (!allowed) {
            QVERIFY(f.app().click(f.inPrompt(prompt, QStringLiteral("sendButton"))));
            QTest::keyClick(&f.window(), Qt::Key_Return);
            testing::drainEvents();
            // Covers the click and Return together, and both stages of a send: a message still
            // pending in the chat provider or a request already posted.
            QVERIFY(!f.handedOver());
            // The prompt stays, as typed; no key put a line into it.
            QCOMPARE(field->property("text").toString(), QStringLiteral("Plan the offsite"));
            // Two composers in two languages give four pictures, named for example
            // composer-ai-not-allowed-homePrompt-ko.
            if (rights == u"not allowed") {
                QVERIFY(testing::waitUntilStill(f.window()));
                QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("composer-ai-not-allowed-") + prompt
                                                                 + u'-' + locale.left(2)).isEmpty());
            }
            return;
        }
        // Enhancing may have rewritten the text, so it is only required not to be empty.
        QTRY_VERIFY(!f.inPrompt(prompt, QStringLiteral("composerField"))->property("text").toString().isEmpty());
        // The click on the enhance button may have moved the focus, and Return has to reach the
        // field.
        f.inPrompt(prompt, QStringLiteral("composerField"))->forceActiveFocus();
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.handedOver());
    }
};

KESTRUM_REGISTER_TEST(TestComposerAiRights)
#include "tst_composer_ai_rights.moc"
