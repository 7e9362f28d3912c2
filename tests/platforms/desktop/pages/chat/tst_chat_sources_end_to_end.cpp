// A person's way through the whole app: from the sign-in screen with the
// mailed code, into the workspace, to the chat; a prompt streams its answer
// while the list follows it; a citation badge opens the answer's sources,
// the cited document is added to the next prompt from its preview, and the
// next prompt goes out with it. The answer's "Sources" line and a classic
// answer's sources button open the same drawer. Looked at in English and
// Korean.

#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/preview_files.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_content_state.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>

using namespace kestrum;

namespace {

const QString kLeavePolicyPath = QStringLiteral("org_01HX40A1KL/docs/leave-policy-2025.pdf");
// What loops for ever on the sign-in screens: the logo's animation and the
// desktop clip.
const QStringList kLooping{QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")};

class Run {
public:
    Run()
        : m_scope(m_standin, m_app.container())
    {
        m_app.platform().add(std::make_unique<testing::MemorySecretStore>());
        m_app.start();
    }

    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_standin.server(); }
    core::Container &container() { return m_app.container(); }
    QQuickItem *root() { return m_app.find(QStringLiteral("appNavigator")); }
    QList<QQuickItem *> all(const QString &name) { return testing::itemsNamed(window().contentItem(), name); }
    // The first item of that name that shows, else the first of that name.
    QQuickItem *item(const QString &name)
    {
        const QList<QQuickItem *> found = all(name);
        for (QQuickItem *candidate : found) {
            if (candidate->isVisible())
                return candidate;
        }
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    bool shows(const QString &name)
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    bool click(QQuickItem *target) { return testing::clickItem(window(), target); }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
    }
    // Runs the event loop and the app's clock (reveal ticks, delays) until
    // `done` holds.
    bool settle(const std::function<bool()> &done, int timeoutMs = 20000)
    {
        return m_app.clock().advanceUntil(done, 32, timeoutMs);
    }
    // Lets the page transition and the sign-in entrance end, then whatever
    // else moves (the logo's animation and the clip loop for ever).
    bool entered()
    {
        const bool ended = QTest::qWaitFor(
            [&] {
                if (!m_app.navigatorSettled())
                    return false;
                const QList<QObject *> entrances = window().contentItem()->findChildren<QObject *>(QStringLiteral("signInEntrance"));
                return std::all_of(entrances.begin(), entrances.end(),
                                   [](QObject *entrance) { return entrance->property("finished").toBool(); });
            },
            5000);
        return ended && testing::waitUntilStill(window(), kLooping);
    }
    ChatContentState *content()
    {
        QQuickItem *view = item(QStringLiteral("desktopChatContent"));
        return view ? view->findChild<ChatContentState *>(QStringLiteral("chatContentState")) : nullptr;
    }
    composer::ComposerState *composer() { return content() ? content()->composer() : nullptr; }
    QList<agentview::AgentBubbleState *> answers()
    {
        QList<agentview::AgentBubbleState *> found;
        for (QQuickItem *bubble : all(QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            if (state && !state->isUser())
                found.append(state);
        }
        return found;
    }
    void ask(const QString &prompt)
    {
        QQuickItem *field = item(QStringLiteral("composerField"));
        click(field);
        field->setProperty("text", prompt);
        QTest::keyClick(&window(), Qt::Key_Return);
    }
    // Clicks the first citation badge of `bubble`'s answer text.
    bool clickBadge(QQuickItem *bubble) { return testing::clickCitationBadge(window(), bubble); }
    QQuickItem *answerBubble(int index)
    {
        int seen = 0;
        for (QQuickItem *bubble : all(QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            if (state && !state->isUser() && seen++ == index)
                return bubble;
        }
        return nullptr;
    }
    void advance(int ms) { m_app.clock().advance(ms); }

private:
    testing::StandinFixture m_standin;
    testing::TestApp m_app;
    testing::StandinEnvScope m_scope;
};

} // namespace

class TestChatSourcesEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signInAskAndTakeASource_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void signInAskAndTakeASource()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        Run f;
        const testing::LocaleScope language(f.container(), locale);

        // Signing in: the address, the mailed code, the workspace.
        f.advance(2400); // the splash
        QTRY_VERIFY_WITH_TIMEOUT(f.shows(QStringLiteral("signInDesktopScreen")), 10000);
        QVERIFY(f.entered());
        QQuickItem *email = f.item(QStringLiteral("emailField"));
        QVERIFY(email);
        f.click(email->findChild<QQuickItem *>(QStringLiteral("textFieldInput")));
        f.type(QStringLiteral("minji.kim@kestrum-labs.example"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(f.shows(QStringLiteral("signInOTPDesktopScreen")), 10000);
        QVERIFY(f.entered());
        f.click(f.item(QStringLiteral("otpDigit0")));
        f.type(QStringLiteral("246810"));
        f.click(f.item(QStringLiteral("otpContinueButton")));
        QTRY_VERIFY_WITH_TIMEOUT(f.shows(QStringLiteral("desktopJoinWorkspaceScreen")), 10000);
        QQuickItem *labs = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *name : f.all(QStringLiteral("desktopWorkspaceRowName"))) {
                if (name->property("text").toString() == QLatin1String("Kestrum Labs"))
                    labs = name;
            }
            return labs != nullptr;
        }());
        QVERIFY(f.entered()); // the fade and the rows' entrance
        QQuickItem *row = labs;
        while (row && row->objectName() != QLatin1String("desktopWorkspaceRowTap"))
            row = row->parentItem();
        f.click(row ? row : labs);

        // The chat, from the sidebar.
        QTRY_VERIFY_WITH_TIMEOUT(f.shows(QStringLiteral("sidebarItem_chat")), 10000);
        QTRY_VERIFY(!f.root()->property("busy").toBool());
        testing::drainEvents();
        (void)f.window().grabWindow(); // the shell is laid out where it will be clicked
        f.click(f.item(QStringLiteral("sidebarItem_chat")));
        QVERIFY(QTest::qWaitFor([&] {
            QQuickItem *screen = f.item(QStringLiteral("desktopChatScreen"));
            return f.content() && screen && screen->opacity() == 1;
        }, 10000));

        // A streamed answer: the list keeps its end in sight, above the
        // composer, from the first line to the last.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 40}};
        f.ask(QStringLiteral("Summarize the leave policy"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->answerStreaming(); }));
        QObject *follower = f.item(QStringLiteral("desktopChatContent"))->findChild<QObject *>(QStringLiteral("streamFollower"));
        QVERIFY(follower);
        QVERIFY(f.settle([&] { return f.answers().constFirst()->statusWord() == QLatin1String("complete"); }));
        QVERIFY(follower->property("following").toBool());
        QVERIFY(testing::waitUntilStill(f.window())); // the follow-ups fade in
        bool atEnd = false;
        QMetaObject::invokeMethod(follower, "atEnd", Q_RETURN_ARG(bool, atEnd));
        QVERIFY(atEnd);
        QQuickItem *list = f.item(QStringLiteral("agentMessageList"));
        QQuickItem *prompt = f.item(QStringLiteral("chatPrompt"));
        QVERIFY(list->mapToScene(QPointF(0, list->height())).y() <= prompt->mapToScene(QPointF(0, 0)).y());

        // The answer's first badge opens its sources, the cited one marked.
        QQuickItem *answer = f.answerBubble(0);
        QVERIFY(answer);
        QVERIFY(f.clickBadge(answer));
        QTRY_VERIFY(f.shows(QStringLiteral("sourceDrawerPanel")));
        QTRY_VERIFY(!f.all(QStringLiteral("desktopSourceCard")).isEmpty());
        QTRY_VERIFY(f.all(QStringLiteral("desktopSourceCard")).constFirst()->property("highlighted").toBool());
        QVERIFY(testing::waitUntilStill(f.window())); // the slide-in
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-sources-") + lang).isEmpty());

        // The cited document's preview shows it and adds it to the next prompt.
        f.standin().storage().store(kLeavePolicyPath, testing::samplePdf(), "application/pdf");
        QQuickItem *firstCard = f.all(QStringLiteral("desktopSourceCard")).constFirst();
        f.click(testing::itemsNamed(firstCard, QStringLiteral("sourceFileBox")).value(0));
        QTRY_VERIFY(f.shows(QStringLiteral("filePreviewAddToChat")));
        QTRY_VERIFY_WITH_TIMEOUT(f.shows(QStringLiteral("filePreviewPdf")), 10000);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-source-preview-") + lang).isEmpty());
        f.click(f.item(QStringLiteral("filePreviewAddToChat")));
        // The document is handed on once the preview has closed.
        QVERIFY(f.settle([&] { return f.composer()->attachmentCount() == 1; }));
        QTRY_VERIFY(!f.shows(QStringLiteral("sourceDrawerPanel")));
        QCOMPARE(f.composer()->attachments().constFirst().path, kLeavePolicyPath);
        QTRY_VERIFY(f.shows(QStringLiteral("attachmentStrip")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-source-attached-") + lang).isEmpty());

        // The answer's "Sources" line lists them too, none marked.
        f.click(testing::itemsNamed(answer, QStringLiteral("agentSources")).value(0));
        QTRY_VERIFY(f.shows(QStringLiteral("sourceDrawerPanel")));
        QTRY_VERIFY(!f.all(QStringLiteral("desktopSourceCard")).isEmpty());
        for (QQuickItem *card : f.all(QStringLiteral("desktopSourceCard")))
            QVERIFY(!card->property("highlighted").toBool());
        QVERIFY(testing::waitUntilStill(f.window())); // the slide-in
        f.click(f.item(QStringLiteral("sourceDrawerClose")));
        QTRY_VERIFY(!f.shows(QStringLiteral("sourceDrawerPanel")));

        // The next prompt goes out with the document.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = standin::Json::object();
        f.ask(QStringLiteral("What does it say about carry-over?"));
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).size(), 2);
        const standin::Json sent = f.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).constLast().json();
        QCOMPARE(sent["files"].size(), 1u);
        QCOMPARE(sent["files"][0].value("key", ""), kLeavePolicyPath.toStdString());
        QCOMPARE(f.composer()->attachmentCount(), 0);
        QVERIFY(f.settle([&] { return f.answers().size() == 2 && f.answers().constLast()->statusWord() == QLatin1String("complete"); }));

        // A classic conversation's sources button opens the drawer as well.
        QQuickItem *classic = nullptr;
        for (QQuickItem *conversation : f.all(QStringLiteral("conversationItem"))) {
            if (conversation->property("conversationId").toString() == QLatin1String("conv-104"))
                classic = conversation;
        }
        QVERIFY(classic);
        f.click(classic);
        QTRY_COMPARE(f.content()->conversationId(), QStringLiteral("conv-104"));
        QTRY_VERIFY(f.content()->isClassic());
        // The sources button of an answer in sight, once the list has
        // settled at its end.
        QQuickItem *classicList = f.item(QStringLiteral("classicMessageList"));
        const auto buttonInSight = [&]() -> QQuickItem * {
            const QRectF shown = classicList->mapRectToScene(QRectF(0, 0, classicList->width(), classicList->height()));
            for (QQuickItem *button : testing::itemsNamed(classicList, QStringLiteral("messageSources"))) {
                const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
                if (button->isVisible() && shown.contains(centre))
                    return button;
            }
            return nullptr;
        };
        QTRY_VERIFY(buttonInSight());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(buttonInSight());
        f.click(buttonInSight());
        QTRY_VERIFY(f.shows(QStringLiteral("sourceDrawerPanel")));
        QTRY_COMPARE(f.all(QStringLiteral("desktopSourceCard")).size(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestChatSourcesEndToEnd)
#include "tst_chat_sources_end_to_end.moc"
