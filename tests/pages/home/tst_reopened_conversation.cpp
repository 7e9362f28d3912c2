// A conversation of several exchanges, started in this run through the real
// shell of each layout (every kind of block among its answers: reasoning,
// tool calls, code runs, sources, a canvas, exported files, a filename
// question, follow-ups, headings and bold text), left for a new chat and
// reopened from the conversation list: every exchange shows again, in
// order, each answer with the blocks it streamed and its mark-up rendered
// (no literal "**"); what the stored history does not offer again (the
// follow-up questions, the filename question) stays away. The first prompt
// is reached by the wheel and PageUp on the desktop, by swipes on the
// phone.

#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/layout_app.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/home/chat/chat_content_state.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QQuickItem>

#include <QQuickTextDocument>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

using namespace kestrum;

namespace {

const QString kReopenedChat = QStringLiteral("/v1/agent/:id/chat");

// What one message shows.
struct Look {
    bool user = false;
    QString text;
    QString rendered; // the answer's text as drawn
    bool timeline = false;
    bool reasoning = false;
    bool code = false; // a code view in the timeline
    QStringList tools; // tool rows' titles, code runs left out
    int citations = 0;
    bool canvas = false;
    QStringList files; // the titles of the export cards of files made
    bool followUps = false;
    bool filenameQuestion = false;
    bool operator==(const Look &) const = default;
};

char *toString(const Look &look)
{
    return QTest::toString(QStringLiteral("%1 \"%2\" timeline %3 reasoning %4 code %5 tools [%6] citations %7 canvas %8 "
                                          "files [%9] follow-ups %10 filename %11")
                               .arg(look.user ? u"prompt"_qs : u"answer"_qs, look.text.left(40))
                               .arg(look.timeline)
                               .arg(look.reasoning)
                               .arg(look.code)
                               .arg(look.tools.join(u','))
                               .arg(look.citations)
                               .arg(look.canvas)
                               .arg(look.files.join(u','))
                               .arg(look.followUps)
                               .arg(look.filenameQuestion));
}

Look lookOf(agentview::AgentBubbleState &bubble)
{
    Look look;
    look.user = bubble.isUser();
    look.text = bubble.displayText();
    if (look.user)
        return look;
    look.timeline = bubble.showTimeline();
    look.reasoning = !bubble.reasoningText().isEmpty();
    look.code = !bubble.codeRows().isEmpty();
    for (const QVariant &row : bubble.toolRows()) {
        const QVariantMap map = row.toMap();
        if (map.value(u"content"_qs) == u"code"_qs) {
            look.code = look.code || map.contains(u"run"_qs);
            continue;
        }
        look.tools << map.value(u"title"_qs).toString();
    }
    look.citations = bubble.citationCount();
    look.canvas = bubble.hasCanvas();
    for (const QVariant &card : bubble.exportCards()) {
        if (card.toMap().value(u"view"_qs) != u"failed"_qs)
            look.files << card.toMap().value(u"title"_qs).toString();
    }
    look.followUps = bubble.showFollowUps();
    look.filenameQuestion = bubble.showFilenameCard();
    return look;
}

class Reopening : public testing::LayoutApp {
public:
    Reopening(DeviceType type, const QString &locale)
        : LayoutApp(type, {.locale = locale})
    {
    }

    QQuickWindow &window() { return app().window(); }
    bool settle(const std::function<bool()> &done) { return app().clock().advanceUntil(done, 32, 20000); }
    qsizetype sends() { return app().standin().requests("POST", kReopenedChat).size(); }
    ChatContentState *content()
    {
        QQuickItem *view = app().find(mobile() ? QStringLiteral("chatPage") : QStringLiteral("desktopChatContent"));
        return view ? view->findChild<ChatContentState *>(mobile() ? QStringLiteral("chatPageContentState")
                                                                   : QStringLiteral("chatContentState"))
                    : nullptr;
    }
    QQuickItem *list() { return app().find(QStringLiteral("agentMessageList")); }
    // The phone's home has come in: its greeting, prompt and sections slide
    // into place as it opens, and a finger put down on the prompt as it
    // slides lifts from another spot of it, which the field takes for a
    // drag, not a tap.
    bool homeCameIn()
    {
        return settle([&] {
            QQuickItem *home = app().find(QStringLiteral("chatHomeContent"));
            return home && home->property("entrance").toReal() == 1;
        });
    }

    // A press as the layout's person makes it: a finger's tap, or a click.
    bool press(QQuickItem *item)
    {
        if (!item)
            return false;
        if (!mobile())
            return app().click(item);
        (void)window().grabWindow();
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    bool press(const QString &name) { return app().waitFor(name) && press(app().find(name)); }

    // The prompt typed into the field of the chat and sent: the first one
    // from the phone's home content, the others from the chat page's input.
    bool ask(const QString &prompt, bool first)
    {
        QQuickItem *field = nullptr;
        if (!mobile()) {
            if (first && !app().openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")))
                return false;
            if (!app().waitFor(QStringLiteral("composerField")))
                return false;
            field = app().find(QStringLiteral("composerField"));
        } else if (first) {
            if (!app().waitFor(QStringLiteral("homeContentPrompt")) || !homeCameIn() || !settle([&] {
                    QQuickItem *send = app().find(QStringLiteral("homeContentSend"));
                    return send && send->isEnabled();
                }))
                return false;
            field = app().find(QStringLiteral("homeContentPrompt"));
        } else {
            QQuickItem *input = app().find(QStringLiteral("chatPageInput"));
            field = input ? testing::firstVisible(input, QStringLiteral("homeContentPrompt")) : nullptr;
        }
        (void)testing::waitUntilStill(window());
        if (!press(field))
            return false;
        testing::typeText(window(), prompt);
        QTest::keyClick(&window(), Qt::Key_Return);
        return true;
    }

    // Each message of the list in its order, read on the way from where the
    // list stands to the start of the conversation as a person scrolls
    // there: a wheel notch, then PageUp once the messages have been clicked,
    // or swipes. What an answer's text draws is gathered from every part of
    // it that came into view. `firstStep` tells whether the first step moved
    // the messages.
    QList<Look> readToStart(bool *firstStep = nullptr)
    {
        QHash<QString, Look> seen;
        QHash<QString, QStringList> drawn;
        for (int step = 0; step < 120; ++step) {
            (void)window().grabWindow();
            collectShown(seen, drawn);
            if (atTop())
                break;
            const qreal before = list()->property("contentY").toReal();
            if (mobile() || step == 0) {
                scrollUp();
            } else {
                if (step == 1 && !clickAmongMessages())
                    return {};
                QTest::keyClick(&window(), Qt::Key_PageUp);
            }
            // What passes by while the messages move is read too.
            if (step == 0 && firstStep)
                *firstStep = settle([&] {
                    collectShown(seen, drawn);
                    return list()->property("contentY").toReal() < before - 50;
                });
            (void)settle([&] {
                collectShown(seen, drawn);
                return !list()->property("moving").toBool();
            });
        }
        (void)settle([&] { return atTop(); });
        (void)window().grabWindow();
        collectShown(seen, drawn);
        QList<Look> found;
        auto *model = list()->property("model").value<QAbstractItemModel *>();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QString id = model->data(model->index(row, 0), agentview::AgentConversationModel::MessageIdRole).toString();
            Look look = seen.value(id, Look{.user = true, .text = QStringLiteral("never shown: ") + id});
            look.rendered = drawn.value(id).join(u'\n');
            found << look;
        }
        return found;
    }
    void collectShown(QHash<QString, Look> &seen, QHash<QString, QStringList> &drawn)
    {
        QQuickItem *view = list();
        const QRectF viewport = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        for (QQuickItem *bubble : testing::itemsNamed(view, QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            const QRectF box = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
            if (!state || !bubble->isVisible() || !box.intersects(viewport))
                continue;
            seen.insert(state->messageId(), lookOf(*state));
            QStringList &texts = drawn[state->messageId()];
            for (QQuickItem *paragraph : testing::itemsNamed(bubble, QStringLiteral("answerText"))) {
                auto *document = paragraph->property("textDocument").value<QQuickTextDocument *>();
                const QString text = document ? document->textDocument()->toPlainText() : QString();
                if (!text.isEmpty() && !texts.contains(text))
                    texts << text;
            }
        }
    }
    QQuickItem *bubbleOf(const QString &id)
    {
        for (QQuickItem *bubble : testing::itemsNamed(list(), QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            if (state && state->messageId() == id)
                return bubble;
        }
        return nullptr;
    }

    // Leaves the conversation for a new chat: "New" on the desktop, the
    // close button on the phone.
    bool leave()
    {
        if (!press(mobile() ? QStringLiteral("chatCloseButton") : QStringLiteral("newConversationButton")))
            return false;
        return settle([&] {
            return mobile() ? app().find(QStringLiteral("chatHomeContent")) != nullptr
                            : content() && content()->isNewConversation();
        });
    }

    // Presses the conversation's row in the list: the panel's, or the
    // drawer's once it has opened.
    bool pressRow(const QString &id)
    {
        const QString rowName = mobile() ? QStringLiteral("drawerConversationRow") : QStringLiteral("conversationItem");
        if (mobile() && !press(QStringLiteral("chatMenuButton")))
            return false;
        QQuickItem *row = nullptr;
        const bool listed = settle([&] {
            for (QQuickItem *candidate : testing::itemsNamed(window().contentItem(), rowName)) {
                if (candidate->isVisible() && candidate->property("conversationId").toString() == id)
                    row = candidate;
            }
            return row != nullptr;
        });
        if (!listed)
            return false;
        (void)testing::waitUntilStill(window());
        return press(row);
    }

    // Opens the conversation from the list and waits for its messages.
    bool reopen(const QString &id)
    {
        if (!pressRow(id))
            return false;
        return settle([&] {
            return content() && content()->conversationId() == id && content()->isAgentMode()
                && !content()->isResolving() && list() && list()->property("count").toInt() > 0;
        });
    }

    // Moves the messages towards their start once: a wheel notch up on
    // the desktop, a finger's swipe down on the phone.
    void scrollUp()
    {
        QQuickItem *view = list();
        const QPoint at = testing::centreOf(view);
        if (mobile()) {
            (void)testing::dragByTouch(window(), app().clock(), at - QPoint(0, 120), at + QPoint(0, 120), 8, 40);
            return;
        }
        QWheelEvent event(at, window().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Lists tell a wheel's speed by the time since the pointer's last
        // event: the notch comes after the clicks before it.
        QTest::lastMouseTimestamp += 400;
        event.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QGuiApplication::sendEvent(&window(), &event);
    }
    // A click among the messages where no control is, to give them the
    // keys as a person does: the list's middle can hold a control that
    // takes the click for itself (a reasoning header folds its steps), and
    // where the messages come to rest after a wheel notch is for the
    // machine's pace to say.
    bool clickAmongMessages()
    {
        QQuickItem *view = list();
        (void)window().grabWindow();
        const auto takesPresses = [view](QQuickItem *item) {
            if (item == view || item == view->property("contentItem").value<QQuickItem *>())
                return false;
            if (item->acceptedMouseButtons() != Qt::NoButton)
                return true;
            const QObjectList children = item->children();
            return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
                return child->inherits("QQuickPointerHandler") && !child->inherits("QQuickHoverHandler")
                    && child->property("enabled").toBool();
            });
        };
        const std::function<bool(QQuickItem *, QPointF)> controlAt = [&](QQuickItem *item, QPointF at) {
            if (!item->isVisible() || !item->isEnabled())
                return false;
            if (item->contains(item->mapFromScene(at)) && takesPresses(item))
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.cbegin(), children.cend(), [&](QQuickItem *child) { return controlAt(child, at); });
        };
        const QRectF area = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        for (qreal y = area.top() + 8; y < area.bottom() - 8; y += 8) {
            for (const qreal x : {area.center().x(), area.left() + 4, area.right() - 4}) {
                if (!controlAt(view, QPointF(x, y))) {
                    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPointF(x, y).toPoint());
                    return true;
                }
            }
        }
        return false;
    }
    bool atTop()
    {
        QQuickItem *view = list();
        return view->property("contentY").toReal()
            <= view->property("originY").toReal() - view->property("topMargin").toReal() + 0.5;
    }

    bool grab(const QString &name)
    {
        (void)testing::waitUntilStill(window(), {}, 3000);
        return !testing::grabScreenshot(window(), name).isEmpty();
    }
};

} // namespace

class TestReopenedConversation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reopenedAsItWasSaid_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop-en") << DeviceType::Desktop << QStringLiteral("en_US");
        QTest::newRow("desktop-ko") << DeviceType::Desktop << QStringLiteral("ko_KR");
        QTest::newRow("handheld-en") << DeviceType::Mobile << QStringLiteral("en_US");
        QTest::newRow("handheld-ko") << DeviceType::Mobile << QStringLiteral("ko_KR");
    }

    void reopenedAsItWasSaid()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, locale);
        Reopening f(deviceType, locale);
        const QString face = (f.mobile() ? u"handheld-"_qs : u"desktop-"_qs) + locale.left(2);

        // Four exchanges, each waited for to the end of its answer.
        const QStringList prompts{u"tour"_qs, u"every block"_qs, u"python code"_qs, u"Write a canvas draft"_qs};
        for (qsizetype i = 0; i < prompts.size(); ++i) {
            QVERIFY2(f.ask(prompts.at(i), i == 0), qPrintable(prompts.at(i)));
            QVERIFY(f.settle([&] { return f.sends() == i + 1 && f.content() && !f.content()->isBusy(); }));
        }
        const QString id = f.content()->conversationId();
        QVERIFY(!id.isEmpty());
        const QList<Look> live = f.readToStart();
        QCOMPARE(live.size(), 8);
        // The live answers did offer what the history does not again.
        QVERIFY(std::any_of(live.cbegin(), live.cend(), [](const Look &look) { return look.filenameQuestion; }));

        QVERIFY(f.leave());
        QVERIFY(f.reopen(id));
        QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
        QVERIFY(f.grab(u"reopened-conversation-end-"_qs + face));

        // The wheel or a swipe moves the conversation up; the way up to
        // the first prompt shows every exchange, in its order, as it
        // streamed.
        QVERIFY(!f.atTop());
        bool moved = false;
        const QList<Look> reopened = f.readToStart(&moved);
        QVERIFY(moved);
        QCOMPARE(reopened.size(), live.size());
        for (qsizetype i = 0; i < live.size(); ++i) {
            Look expected = live.at(i);
            expected.followUps = false;
            expected.filenameQuestion = false;
            const Look &shown = reopened.at(i);
            if (!shown.user) {
                QVERIFY2(!shown.rendered.isEmpty(), qPrintable(shown.text));
                QVERIFY2(!shown.rendered.contains(u"**"_qs), qPrintable(shown.rendered));
                expected.rendered = shown.rendered;
            }
            QCOMPARE(shown, expected);
        }
        QVERIFY(f.atTop());
        QVERIFY(f.grab(u"reopened-conversation-start-"_qs + face));
    }

    // A stored conversation without a message, opened from the phone's
    // drawer, is no blank page.
    void emptyConversationOnThePhone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QStringLiteral("en_US");
        QTest::newRow("ko") << QStringLiteral("ko_KR");
    }
    void emptyConversationOnThePhone()
    {
        QFETCH(QString, locale);
        Reopening f(DeviceType::Mobile, locale);
        QVERIFY(f.app().waitFor(QStringLiteral("homeContentPrompt")));
        QVERIFY(f.homeCameIn());
        (void)testing::waitUntilStill(f.window());
        QVERIFY(f.pressRow(u"conv-103"_qs));
        QVERIFY(f.settle([&] { return f.content() && f.content()->conversationId() == u"conv-103"_qs && !f.content()->isResolving(); }));
        // The home's greeting, by the person's name, stands over the input.
        QQuickItem *greeting = nullptr;
        QVERIFY(f.settle([&] { return (greeting = testing::firstVisible(f.window().contentItem(), u"chatEmptyConversation"_qs)); }));
        QCOMPARE(greeting->property("text").toString(), S::current().text_welcome_user(f.content()->greetingName()));
        QVERIFY(!f.content()->greetingName().isEmpty());
        QVERIFY(testing::firstVisible(f.window().contentItem(), u"chatPageInput"_qs));
        QVERIFY(f.grab(u"phone-empty-conversation-"_qs + locale.left(2)));

        // A conversation with messages shows them, not the greeting.
        QVERIFY(f.pressRow(u"conv-101"_qs));
        QVERIFY(f.settle([&] { return f.content()->conversationId() == u"conv-101"_qs && !f.content()->isResolving()
                                      && !testing::firstVisible(f.window().contentItem(), u"chatEmptyConversation"_qs); }));
    }
};

KESTRUM_REGISTER_TEST(TestReopenedConversation)
#include "tst_reopened_conversation.moc"
