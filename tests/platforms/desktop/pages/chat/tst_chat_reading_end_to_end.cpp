// Reading stored conversations through the real root view, as a person
// does: a long agent conversation scrolls with the wheel and the page keys,
// a history that fails to load says so and loads again on Retry, a new
// chat takes typing at once, and an answer's exported files show the icons
// of their kinds.

#include "core/container.h"
#include "core/env.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/preview_files.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_content_state.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <vector>

using namespace kestrum;
using Json = nlohmann::ordered_json;

namespace {

// One long paragraph of `lines` numbered sentences.
std::string longText(const std::string &lead, int lines)
{
    // Every sentence is set off by a blank line, so the text grows by one block per step:
    // longText("Answer 2.", 3) is "Answer 2." and then three numbered blocks. With `lines` at 0
    // the lead comes back alone. The tests use the count to make an answer taller or shorter than
    // the window.
    std::string text = lead;
    for (int i = 1; i <= lines; ++i)
        text += "\n\n" + std::to_string(i) + ". Leave requests are reviewed by the team lead within two working days.";
    return text;
}

// `turns` exchanges of a question about the leave policy and the answer
// `answer` gives for its turn, with ids "<prefix>-u<turn>" and "-a<turn>".
Json leaveExchanges(const std::string &prefix, int turns, const std::function<std::string(int)> &answer)
{
    // The minute is written as a literal 0 and then the turn, so `turns` has to stay at 9 or below
    // for the times to be well formed. Turn 3 gives 09:03:00 for the question and 09:03:30 for its
    // answer, which keeps the messages in rising order of time.
    Json messages = Json::array();
    for (int turn = 1; turn <= turns; ++turn) {
        // Question and answer go in as a pair, so the array holds twice as many messages as
        // `turns`: three turns make the six rows that the scrolling tests wait for.
        messages.push_back({{"id", prefix + "-u" + std::to_string(turn)},
                            {"role", "user"},
                            {"content", "Question " + std::to_string(turn) + " about the leave policy"},
                            {"createdAt", "2025-10-01T09:0" + std::to_string(turn) + ":00.000Z"}});
        messages.push_back({{"id", prefix + "-a" + std::to_string(turn)},
                            {"role", "assistant"},
                            {"content", answer(turn)},
                            {"createdAt", "2025-10-01T09:0" + std::to_string(turn) + ":30.000Z"}});
    }
    return messages;
}

class ReadingFixture {
public:
    explicit ReadingFixture(const QString &locale = QStringLiteral("en_US"))
        : m_app(testing::SignedInApp::Options{.locale = locale})
    {
    }

    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    testing::SignedInApp &app() { return m_app; }
    QQuickItem *item(const QString &name) { return m_app.find(name); }
    ChatContentState *content()
    {
        // The view is looked up afresh on each call, and the result is null as long as the chat
        // screen is not there. Callers that use the result unchecked rely on enterChat() having
        // succeeded, since that waits for content() to be non-null.
        QQuickItem *view = item(QStringLiteral("desktopChatContent"));
        return view ? view->findChild<ChatContentState *>(QStringLiteral("chatContentState")) : nullptr;
    }

    // A stored agent conversation of the default assistant, listed first in
    // the conversation panel.
    void seedAgentConversation(const std::string &id, const std::string &title, Json messages)
    {
        // The same agent id goes into both records below, so that the panel's entry and the stored
        // history name the same assistant.
        const std::string agentId = m_app.container().env().defaultAgentId.toStdString();
        Json &data = standin().data()[QStringLiteral("agent")];
        // The history, messages included, is kept by id in the agent service's data. Seeding the
        // same id again replaces this record, but would add a second entry to the panel's list
        // below.
        data["conversations"][id] = {{"id", id},
                                     {"title", title},
                                     {"createdAt", "2025-10-01T09:00:00.000Z"},
                                     {"updatedAt", "2025-10-01T09:05:00.000Z"},
                                     {"agentId", agentId},
                                     {"messages", std::move(messages)}};
        Json &listed = standin().data()[QStringLiteral("chat")]["conversations"];
        // Inserting at the front is what puts the row at the top of the panel's data. This entry
        // carries no messages, only what a listing needs; its id is the link to the history stored
        // above.
        listed.insert(listed.begin(), Json{{"id", id},
                                           {"title", title},
                                           {"userId", "u-1"},
                                           {"orgId", "org_01HX40A1KL"},
                                           {"isActive", true},
                                           {"createdAt", "2025-10-01T09:00:00.000Z"},
                                           {"updatedAt", "2025-10-01T09:05:00.000Z"},
                                           {"deletedAt", nullptr},
                                           {"metadata", nullptr},
                                           {"agent", nullptr},
                                           {"agentId", agentId}});
    }

    // The sidebar's chat, entered and settled.
    bool enterChat()
    {
        // Each step gives up with false instead of failing by itself, so that the calling test's
        // QVERIFY reports the failure at its own line.
        if (!m_app.waitFor(QStringLiteral("sidebarItem_chat")))
            return false;
        // The sidebar can be there while the navigator still works on an earlier change of screen,
        // so the click waits until it is no longer busy. A navigator that is not found yet counts
        // as busy.
        const bool idle = QTest::qWaitFor([&] {
            QQuickItem *navigator = m_app.app().find(QStringLiteral("appNavigator"));
            return navigator && !navigator->property("busy").toBool();
        }, 10000);
        if (!idle)
            return false;
        testing::drainEvents();
        if (!m_app.click(QStringLiteral("sidebarItem_chat")))
            return false;
        // Having the content is not enough: the screen counts as entered only at full opacity,
        // once its fade is over. The null checks come first because the lambda runs repeatedly,
        // also before the screen exists.
        const bool entered = QTest::qWaitFor([&] {
            QQuickItem *screen = item(QStringLiteral("desktopChatScreen"));
            return content() && screen && screen->opacity() == 1;
        }, 10000);
        // The last wait lets remaining movement end, so that positions read or clicked right
        // afterwards still hold.
        return entered && testing::waitUntilStill(window());
    }

    // Clicks the conversation's row in the panel.
    bool openConversation(const QString &id)
    {
        // The panel may fill some time after the screen shows, so the row is waited for. It is
        // then looked up again for the click instead of being kept from inside the wait.
        const bool listed = QTest::qWaitFor([&] { return row(id) != nullptr; }, 10000);
        if (!listed || !m_app.click(row(id)))
            return false;
        // True means that the conversation is chosen and resolved, not that its messages have
        // arrived. failedHistoryShowsRetry depends on this: it opens a conversation whose history
        // request fails and still expects true. Tests that need the messages wait for the list
        // themselves.
        return QTest::qWaitFor([&] { return content()->conversationId() == id && !content()->isResolving(); }, 10000);
    }

    QQuickItem *row(const QString &id)
    {
        // Several rows share the object name, so the id property tells them apart. Hidden
        // candidates are passed over, because the result is meant to be clicked or hovered; null
        // means that no visible row has the id.
        for (QQuickItem *candidate : testing::itemsNamed(window().contentItem(), QStringLiteral("conversationItem"))) {
            if (candidate->isVisible() && candidate->property("conversationId").toString() == id)
                return candidate;
        }
        return nullptr;
    }

    // A turn of the mouse wheel over `target`, `notches` up (positive) or
    // down (negative).
    void wheel(QQuickItem *target, int notches)
    {
        // The centre is used both as the place of the event in the window and, mapped to the
        // screen, as its global position, so the item in the middle of `target` receives the turn.
        const QPointF at = testing::centreOf(target);
        // Qt counts a wheel's angle in eighths of a degree, and a usual notch is 120 of them. The
        // notches are sent as one event: wheel(list, 3) is a single turn of 360, not three turns
        // of 120. The pixel delta stays empty, as with a plain mouse wheel.
        QWheelEvent event(at, window().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Lists tell a wheel's speed by the time between its notches.
        m_wheelTime += 400;
        // The stamps follow this counter and not the real clock: the first turn is at 1400, the
        // next at 1800. However fast the test runs, two turns are therefore never taken for one
        // quick spin.
        event.setTimestamp(m_wheelTime);
        QGuiApplication::sendEvent(&window(), &event);
    }

private:
    // Declared as a member, the app lives as long as the fixture. As each test function builds its
    // own fixture, what it seeds and the faults it sets go no further than that run.
    testing::SignedInApp m_app;
    ulong m_wheelTime = 1000;
};

} // namespace

// Each function sets up its own data, enters the chat and then acts through clicks, keys and the
// wheel, reading results from the items' properties. Changes arrive over several turns of the
// event loop, so the checks poll with the QTRY macros, and waitUntilStill() comes before a
// position is remembered or a picture taken.
class TestChatReadingEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A long agent conversation opens at its end; the wheel and PageUp take
    // the reader back up to the first prompt, PageDown and End down again.
    void longAgentConversationScrolls_data()
    {
        // These rows supply the "locale" column that the test fetches; the body runs once for each
        // of them.
        kestrum::testing::addLocaleRows();
    }
    void longAgentConversationScrolls()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        // Fourteen numbered blocks in each of three answers make the conversation several pages
        // tall. It has to be: the checks below expect one press of PageUp to move by more than
        // half the list's height and still leave room above.
        f.seedAgentConversation("aconv-long", "Leave policy, in depth", leaveExchanges("long", 3, [](int turn) {
                                    return longText("Answer " + std::to_string(turn) + ".", 14);
                                }));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-long")));
        // The item is waited for before the pointer is kept, since the list comes up only after
        // the conversation is resolved.
        QTRY_VERIFY(f.item(QStringLiteral("agentMessageList")));
        QQuickItem *list = f.item(QStringLiteral("agentMessageList"));
        QTRY_COMPARE(list->property("count").toInt(), 6);
        // A list's top is not at 0: it lies at originY less the top margin, and originY can shift
        // as rows of differing height are laid out. It is therefore worked out on each call. With
        // originY at -40 and a margin of 16, the top is at -56.
        const auto top = [&] { return list->property("originY").toReal() - list->property("topMargin").toReal(); };
        // Half a pixel of slack keeps a rounded resting position from counting as short of the
        // top.
        const auto atTop = [&] { return list->property("contentY").toReal() <= top() + 0.5; };
        const auto atEnd = [&] { return list->property("atYEnd").toBool(); };
        QTRY_VERIFY(atEnd());
        // The position is remembered just below; taken while the list still moved to its end, it
        // would make the comparison after the wheel meaningless.
        QVERIFY(testing::waitUntilStill(f.window()));

        // The wheel moves the conversation up, notch by notch.
        const qreal before = list->property("contentY").toReal();
        f.wheel(list, 3);
        // Up means a smaller contentY. The margin of 100 pixels asks for a real move and not a
        // jitter.
        QTRY_VERIFY(list->property("contentY").toReal() < before - 100);

        // A click among the messages, then PageUp until the first prompt.
        QVERIFY(f.app().click(list));
        // Read again after the click, so that the next check measures the key press alone and not
        // what is left of the wheel's movement.
        const qreal afterWheel = list->property("contentY").toReal();
        QTest::keyClick(&f.window(), Qt::Key_PageUp);
        // One press is checked by itself before the loop, so a PageUp that moves the list only a
        // little fails here instead of being made up for by many presses.
        QTRY_VERIFY(list->property("contentY").toReal() < afterWheel - list->height() / 2);
        // The bound of 30 ends the loop if the keys stop having an effect; the check after it then
        // reports the failure. Events are drained after each press so that atTop() sees a fresh
        // position.
        for (int press = 0; press < 30 && !atTop(); ++press) {
            QTest::keyClick(&f.window(), Qt::Key_PageUp);
            testing::drainEvents();
        }
        // Polled, because the last press may still be moving the list when the loop ends.
        QTRY_VERIFY(atTop());
        QTRY_VERIFY(testing::firstVisible(f.window().contentItem(), QStringLiteral("agentUserBubble")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-scrolled-top-") + locale.left(2))
                     .isEmpty());

        const qreal fromTop = list->property("contentY").toReal();
        QTest::keyClick(&f.window(), Qt::Key_PageDown);
        // The same measure as for PageUp, in the other direction: more than half the list's height
        // from where the reader stood at the top.
        QTRY_VERIFY(list->property("contentY").toReal() > fromTop + list->height() / 2);
        QTest::keyClick(&f.window(), Qt::Key_End);
        QTRY_VERIFY(atEnd());
    }

    // Scrolled up to the top of a long conversation, the older messages go
    // in above what the reader sees: the messages in sight stay exactly
    // where they were as the page comes in.
    void olderPageKeepsTheReadersPlace_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void olderPageKeepsTheReadersPlace()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        // Forty exchanges: four pages of twenty messages.
        Json messages = Json::array();
        for (int turn = 1; turn <= 40; ++turn) {
            // The minute is padded to two digits here, so turn 7 gives "07" and turn 40 gives
            // "40". leaveExchanges() always puts a 0 in front and so cannot number forty turns.
            const std::string minute = (turn < 10 ? "0" : "") + std::to_string(turn);
            messages.push_back({{"id", "older-u" + std::to_string(turn)},
                                {"role", "user"},
                                {"content", "Question " + std::to_string(turn) + " about the leave policy"},
                                {"createdAt", "2025-10-01T09:" + minute + ":00.000Z"}});
            messages.push_back({{"id", "older-a" + std::to_string(turn)},
                                {"role", "assistant"},
                                {"content", longText("Answer " + std::to_string(turn) + ".", 3)},
                                {"createdAt", "2025-10-01T09:" + minute + ":30.000Z"}});
        }
        f.seedAgentConversation("aconv-older", "Leave policy, from the start", std::move(messages));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-older")));
        QTRY_VERIFY(f.item(QStringLiteral("agentMessageList")));
        QQuickItem *list = f.item(QStringLiteral("agentMessageList"));
        // At least one page must be in. An exact count would be wrong, as a second page can
        // already have been asked for.
        QTRY_VERIFY(list->property("count").toInt() >= 20);
        // (Opened near its top, the list may have asked for a page already.)
        QVERIFY(testing::waitUntilStill(f.window()));
        // The list is settled before and after this wait: the first pause lets a request start if
        // the opening position calls for one, and the second lets the rows it brought take their
        // places. Only then is the count below steady.
        QTRY_VERIFY(!f.content()->isLoadingOlder());
        QVERIFY(testing::waitUntilStill(f.window()));
        const int shown = list->property("count").toInt();
        // Forty exchanges make 80 messages. Fewer shown means that an older page is still to come,
        // without which the rest of the test would have nothing to observe.
        QVERIFY(shown < 80);

        // What the reader sees just before the older rows go in: the message
        // in the middle of the list, and where it shows.
        auto *rows = qobject_cast<QAbstractItemModel *>(list->property("model").value<QObject *>());
        // The signal used below belongs to the C++ model, so the list's model has to be a
        // QAbstractItemModel; the cast gives null for anything else.
        QVERIFY(rows);
        // indexAt takes content coordinates, not those of the visible area, and answers -1 where
        // no row lies, for instance in the space between two messages.
        const auto rowAt = [list](qreal y) {
            int row = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, list->width() / 2), Q_ARG(qreal, y));
            return row;
        };
        // itemAtIndex gives null for a row that has no item at the moment, which is the case for
        // rows far out of sight. Callers have to check the result.
        const auto viewOf = [list](int row) {
            QQuickItem *view = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, view), Q_ARG(int, row));
            return view;
        };
        // -1 stands for "nothing noted yet". The handler below sets both values at the first
        // insertion above, and the test fails further down if this is still -1.
        int middle = -1;
        qreal shownAt = 0;
        // The signal comes before the rows go in, so the handler still finds the old rows at their
        // old places. After the insertion the index and position would already be the new ones.
        QObject::connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, list,
                         [&](const QModelIndex &, int first, int last) {
            // Only rows put in at the very top push the reader's message down by number; an
            // insertion elsewhere is not the older page.
            if (first != 0)
                return;
            if (middle >= 0) {
                // With 20 rows shown and the message at row 10, a page of 20 makes it row 30, and
                // another page row 50. Only the number moves on; the position first noted stays
                // the one to compare with.
                middle += last - first + 1; // a page more came, above it too
                return;
            }
            // contentY plus half the height is the middle of the visible area in content
            // coordinates. If that point falls between two messages nothing is noted, and the next
            // insertion at the top tries again.
            const int row = rowAt(list->property("contentY").toReal() + list->height() / 2);
            if (QQuickItem *view = row >= 0 ? viewOf(row) : nullptr) {
                // Scene coordinates are what the reader sees. The item's own y would change with
                // the content around it even if the message stood still on the screen.
                shownAt = view->mapToScene(QPointF(0, 0)).y();
                middle = row + (last - first + 1); // its row once the page is in
            }
        });

        // PageUp up to the top asks for the older page.
        QVERIFY(f.app().click(list));

        // The loop stops as soon as loading starts or rows have come in, because a further press
        // would itself move the messages and spoil the comparison. The bound of 60 covers the case
        // where neither happens.
        for (int press = 0; press < 60 && list->property("count").toInt() == shown && !f.content()->isLoadingOlder();
             ++press) {
            QTest::keyClick(&f.window(), Qt::Key_PageUp);
            testing::drainEvents();
        }
        // The page is waited for in steps: the count grows, movement ends, a further load
        // finishes, and movement ends again. Measuring between these could catch the list halfway
        // through its correction.
        QTRY_VERIFY(list->property("count").toInt() > shown);
        QVERIFY(testing::waitUntilStill(f.window()));
        QTRY_VERIFY(!f.content()->isLoadingOlder());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(middle >= 0);
        // The number was carried along with each insertion, so this is the same message as before
        // and not the one now at the old row.
        QQuickItem *view = viewOf(middle);
        QVERIFY2(view, "the message in sight went out of sight");
        const qreal nowAt = view->mapToScene(QPointF(0, 0)).y();
        // Less than one pixel of shift is allowed for rounding; the message gives both positions
        // for a failing run.
        QVERIFY2(qAbs(nowAt - shownAt) < 1, qPrintable(QStringLiteral("shown at %1, now at %2").arg(shownAt).arg(nowAt)));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-older-page-") + locale.left(2)).isEmpty());
    }

    // A click on a wide block of an answer (a table, a code block: each
    // scrolls sideways and so takes the press), beside its words, gives the
    // keys to the messages as a click on the answer's text does: PageUp
    // then moves them.
    void clickOnAWideBlockLetsThePageKeysMove_data()
    {
        // The column holds the object name of the block to click, so the same body serves both
        // kinds.
        QTest::addColumn<QString>("block");
        QTest::newRow("table") << QStringLiteral("answerTable");
        QTest::newRow("code") << QStringLiteral("answerCodeBody");
    }
    void clickOnAWideBlockLetsThePageKeysMove()
    {
        QFETCH(QString, block);
        ReadingFixture f;
        // Every answer ends with the table and then the code block, so that both can be in sight
        // when the conversation opens at its end. The twelve numbered blocks above them give
        // PageUp room to move.
        f.seedAgentConversation("aconv-wide", "Leave in tables", leaveExchanges("wide", 2, [](int turn) {
                                    return longText("Answer " + std::to_string(turn) + ".", 12)
                                        + "\n\n| Leave | Days |\n|---|---|\n| Annual | 15 |\n| Sick | 10 |\n\n"
                                          "```python\nprint(\"carried over\")\n```";
                                }));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-wide")));
        QTRY_VERIFY(f.item(QStringLiteral("agentMessageList")));
        QQuickItem *list = f.item(QStringLiteral("agentMessageList"));
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QVERIFY(testing::waitUntilStill(f.window()));

        // The last answer's block, in sight at the end.
        const QRectF viewport = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QQuickItem *wide = nullptr;
        // The point tested for being in sight, 4 pixels in from the block's corner, is the very
        // one clicked below. A block whose top is scrolled away is passed over, even if its lower
        // part shows; if several qualify, the last one found is used.
        for (QQuickItem *candidate : testing::itemsNamed(list, block)) {
            const QRectF box = candidate->mapRectToScene(QRectF(0, 0, candidate->width(), candidate->height()));
            if (candidate->isVisible() && viewport.contains(box.topLeft() + QPointF(4, 4)))
                wide = candidate;
        }
        QVERIFY(wide);
        // So near the corner the press lands on the block but beside its words, which is the case
        // under test: a press on the text itself would take a different path.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, wide->mapToScene(QPointF(4, 4)).toPoint());
        // Noted after the click and before the key, so that only the key's movement counts.
        const qreal before = list->property("contentY").toReal();
        QTest::keyClick(&f.window(), Qt::Key_PageUp);
        QTRY_VERIFY(list->property("contentY").toReal() < before - list->height() / 2);
    }

    // A conversation whose history the service does not give shows why,
    // with Retry in place of an empty page; Retry loads it.
    void failedHistoryShowsRetry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("conversation");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status");
        // The four rows cross the two kinds of conversation with the two statuses and use each
        // locale twice. "list" names the item that must show the messages after Retry, as the two
        // kinds use different lists.
        QTest::addColumn<QString>("list");
        QTest::newRow("agent, not found, en") << "en_US" << "aconv-short" << "/v1/agent/conversations/:id" << 404
                                              << "agentMessageList";
        QTest::newRow("agent, server error, ko") << "ko_KR" << "aconv-short" << "/v1/agent/conversations/:id" << 500
                                                 << "agentMessageList";
        QTest::newRow("classic, not found, ko") << "ko_KR" << "conv-101" << "/v1/conversation/list-message" << 404
                                                << "classicMessageList";
        QTest::newRow("classic, server error, en") << "en_US" << "conv-101" << "/v1/conversation/list-message" << 500
                                                   << "classicMessageList";
    }
    void failedHistoryShowsRetry()
    {
        QFETCH(QString, locale);
        QFETCH(QString, conversation);
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QString, list);
        ReadingFixture f(locale);
        f.seedAgentConversation("aconv-short", "Leave carry-over",
                                Json::array({{{"id", "short-u1"},
                                              {"role", "user"},
                                              {"content", "Can leave be carried over?"},
                                              {"createdAt", "2025-10-01T09:01:00.000Z"}},
                                             {{"id", "short-a1"},
                                              {"role", "assistant"},
                                              {"content", "Up to five days carry over to the next year."},
                                              {"createdAt", "2025-10-01T09:01:30.000Z"}}}));
        QVERIFY(f.enterChat());
        const QByteArray body = status == 404 ? R"({"statusCode":404,"message":"Conversation not found"})"
                                              : R"({"statusCode":500,"message":"Internal server error"})";
        // The fault is set before the row is clicked, since opening is what asks for the history.
        // Nothing below lifts it: that Retry then succeeds depends on the fault being used up by
        // the first request.
        f.standin().faults().failWith("GET", route, status, body, 1);
        QVERIFY(f.openConversation(conversation));
        QTRY_VERIFY(f.item(QStringLiteral("chatHistoryError")));
        QVERIFY(!f.app().textOf(QStringLiteral("chatHistoryErrorText")).isEmpty());
        QVERIFY(testing::waitUntilStill(f.window()));
        // The order of the two replacements matters: "agent, not found, en" first becomes
        // "agent-not found-en" and then "agent-not-found-en". With the spaces replaced first, the
        // commas would stay in the file name.
        const QString name = QStringLiteral("desktop-chat-history-error-") + QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QLatin1String(", "), QLatin1String("-")).replace(u' ', u'-');
        QVERIFY(!testing::grabScreenshot(f.window(), name).isEmpty());

        // Counted before the click, so that the failed first request is not mistaken for the new
        // one. The growing count shows that Retry really asks the service again.
        const auto asked = f.standin().requests("GET", route).size();
        QVERIFY(f.app().click(QStringLiteral("chatHistoryRetry")));
        QTRY_VERIFY(f.standin().requests("GET", route).size() > asked);
        // The list may not exist yet when this is first polled, hence the check for null ahead of
        // the count.
        QTRY_VERIFY(f.item(list) && f.item(list)->property("count").toInt() > 0);
        QVERIFY(!f.item(QStringLiteral("chatHistoryError")));
    }

    // "New" opens a chat that takes typing at once, in its composer.
    // The button that jumps to the end shows over a conversation scrolled
    // up from its end, and not over the empty new conversation that a
    // press of "New chat" then shows.
    void noEndButtonOverANewConversation()
    {
        ReadingFixture f;
        f.seedAgentConversation("aconv-long", "Leave policy, in depth", leaveExchanges("long", 3, [](int turn) {
                                    return longText("Answer " + std::to_string(turn) + ".", 14);
                                }));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-long")));
        QTRY_VERIFY(f.item(QStringLiteral("agentMessageList")));
        QQuickItem *list = f.item(QStringLiteral("agentMessageList"));
        QTRY_COMPARE(list->property("count").toInt(), 6);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QVERIFY(testing::waitUntilStill(f.window()));
        // The pointer is kept and used again after the new chat opens, so both halves of the test
        // look at the same button.
        QQuickItem *button = f.item(QStringLiteral("scrollToBottomButton"));
        QVERIFY(button);
        // This starting state matters: a button that was always shown would otherwise pass the
        // check after the wheel.
        QVERIFY(!button->property("shown").toBool());
        f.wheel(list, 5);
        QTRY_VERIFY(button->property("shown").toBool());
        QVERIFY(testing::waitUntilStill(f.window()));

        QVERIFY(f.app().click(QStringLiteral("newConversationButton")));
        QTRY_VERIFY(f.content()->isNewConversation());
        QVERIFY(testing::waitUntilStill(f.window()));
        // Not polled, because the window has already settled: the button has to be gone by now,
        // not at some later time.
        QVERIFY(!button->property("shown").toBool());
        // The property alone could be off while the button is still fading; full transparency
        // shows that nothing of it is left on the screen.
        QCOMPARE(button->opacity(), 0.0);
    }

    // A conversation's whole title shows in a tooltip after the pointer
    // rests on its row, and goes at a click on the row (it stood over the
    // row above until the pointer left).
    void rowTooltipGoesAtAClick()
    {
        ReadingFixture f;
        QVERIFY(f.enterChat());
        QTRY_VERIFY(f.row(QStringLiteral("conv-101")));
        QQuickItem *row = f.row(QStringLiteral("conv-101"));
        // Read from the row before the pointer moves, as the text that the tooltip has to repeat
        // in full.
        const QString title = row->property("title").toString();
        const auto tip = [&f] { return testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopRowTooltipBubble")); };
        QTest::mouseMove(&f.window(), testing::centreOf(row));
        // The tooltip comes only after the pointer has rested for a while, so this wait is given
        // longer than the macro's usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(tip(), 10000);
        QCOMPARE(testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopRowTooltipText"))->property("text").toString(), title);
        QVERIFY(f.app().click(row));
        QTRY_COMPARE(f.content()->conversationId(), QStringLiteral("conv-101"));
        // Checked twice: the pointer still rests on the row after the click, so the tooltip might
        // come back. The second check, after the window has settled, covers that.
        QTRY_VERIFY(!tip());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!tip());
    }

    void newChatTakesTyping_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void newChatTakesTyping()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        QVERIFY(f.enterChat());
        // A stored conversation is opened first so that the button has something to leave; the new
        // chat is then a real change of conversation.
        QVERIFY(f.openConversation(QStringLiteral("conv-101")));
        QVERIFY(f.app().click(QStringLiteral("newConversationButton")));
        QTRY_VERIFY(f.content()->isNewConversation());
        // No click on the field comes before this. The keys go to the window, and the text reaches
        // the composer only if the new chat has given it the focus.
        testing::typeText(f.window(), QStringLiteral("Plan the offsite"));
        QTRY_COMPARE(f.app().textOf(QStringLiteral("composerField")), QStringLiteral("Plan the offsite"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-new-typed-") + locale.left(2)).isEmpty());
    }

    // "New" starts the new chat with an empty composer: what was typed
    // under the conversation left behind does not come along.
    void newChatStartsWithAnEmptyComposer()
    {
        ReadingFixture f;
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("conv-101")));
        // Here the field is clicked on purpose: the test is about the text left in it and not
        // about who has the focus.
        QVERIFY(f.app().click(QStringLiteral("composerField")));
        testing::typeText(f.window(), QStringLiteral("Left behind"));
        // The text must be seen in the field before the new chat opens, otherwise the check for an
        // empty field would prove nothing.
        QTRY_COMPARE(f.app().textOf(QStringLiteral("composerField")), QStringLiteral("Left behind"));
        QVERIFY(f.app().click(QStringLiteral("newConversationButton")));
        QTRY_VERIFY(f.content()->isNewConversation());
        QTRY_COMPARE(f.app().textOf(QStringLiteral("composerField")), QString());
        // Typing once more shows that the field is truly empty and usable: had the old text been
        // kept somewhere, the result would not be "Fresh" alone.
        testing::typeText(f.window(), QStringLiteral("Fresh"));
        QTRY_COMPARE(f.app().textOf(QStringLiteral("composerField")), QStringLiteral("Fresh"));
    }

    // A stored answer reopened shows what it showed live: the prompt's
    // attachment, the reasoning and tool calls, the sources and the exported
    // file's card, from the history's own form (an exported file named by
    // "name" alone, linked to its knowledge document by the message's
    // "fileExportDocument"); its follow-up questions are not offered again.
    void reopenedAnswerKeepsItsParts_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void reopenedAnswerKeepsItsParts()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        // The prompt's attachment has its "name" filled in while "filename", "title" and "format"
        // are present but empty, so empty fields must not win over the one that has a value.
        const Json file{{"key", "chat/org-1/budget-2025.xlsx"},
                        {"name", "budget-2025.xlsx"},
                        {"document_id", ""},
                        {"mime_type", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
                        {"download_url", "https://objects.example.test/chat/org-1/budget-2025.xlsx?X-Signature=bb"},
                        {"id", ""},
                        {"title", ""},
                        {"format", ""},
                        {"filename", ""},
                        {"type", ""},
                        {"storage_path", ""}};
        // The export has an id and a title but an empty "document_id". Its id, fx-7, is repeated
        // in the answer's "fileExportDocument", which supplies the document doc-91 for it.
        const Json exported{{"key", "exports/org-1/leave-summary.docx"},
                            {"name", "leave-summary.docx"},
                            {"document_id", ""},
                            {"mime_type", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
                            {"download_url", "https://objects.example.test/exports/org-1/leave-summary.docx?X-Signature=cc"},
                            {"id", "fx-7"},
                            {"title", "Leave summary"},
                            {"format", "docx"},
                            {"filename", ""},
                            {"type", "document"},
                            {"storage_path", "exports/org-1/leave-summary.docx"}};
        // The snippet is null and not left out, so reading the history has to cope with a null
        // where a text may stand.
        const Json citation{{"url", ""},
                            {"title", "휴가 규정"},
                            {"doc_id", "doc-12"},
                            {"content", "연차는 15일"},
                            {"snippet", nullptr},
                            {"file_name", "leave-policy.pdf"},
                            {"source_type", "upload"},
                            {"citation_type", "document"},
                            {"cited_chunks", Json::array()}};
        Json messages = Json::array();
        messages.push_back({{"id", "kept-u1"},
                            {"role", "user"},
                            {"content", "Summarize the leave policy against this budget"},
                            {"metadata",
                             {{"citationSources", Json::array()},
                              {"toolCalls", Json::array()},
                              {"files", Json::array({file})},
                              {"followUpQuestions", Json::array()},
                              {"fileExportDocument", nullptr}}},
                            {"createdAt", "2025-10-01T09:01:00.000Z"}});
        // The answer carries one of each part, which is why the checks below expect counts of
        // exactly 1. It also stores a follow-up question, so that the empty follow-ups at the end
        // show a decision and not a lack of data.
        messages.push_back({{"id", "kept-a1"},
                            {"role", "assistant"},
                            {"content", "Everyone gets **15 days** of annual leave [1]."},
                            {"metadata",
                             {{"citationSources", Json::array({citation})},
                              {"toolCalls", Json::array({{{"id", "tc-1"},
                                                          {"name", "knowledge_search"},
                                                          {"status", "completed"},
                                                          {"result", "1 document"}}})},
                              {"reasoning", "The person asks about annual leave; the policy answers it."},
                              {"files", Json::array({exported})},
                              {"followUpQuestions", Json::array({"Can leave be carried over?"})},
                              {"fileExportDocument", {{"document_id", "doc-91"}, {"file_id", "fx-7"}}}}},
                            {"model", "claude-sonnet-4-5-20250929"},
                            {"createdAt", "2025-10-01T09:01:30.000Z"}});
        f.seedAgentConversation("aconv-kept", "Leave and budget", std::move(messages));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-kept")));
        QTRY_COMPARE(testing::itemsNamed(f.window().contentItem(), QStringLiteral("agentChatBubble")).size(), 2);
        agentview::AgentBubbleState *prompt = nullptr;
        agentview::AgentBubbleState *answer = nullptr;
        // The bubbles are told apart by their role and not by their order in the item tree. If
        // both had the same role, one pointer would stay null and the check after the loop would
        // fail.
        for (QQuickItem *bubble : testing::itemsNamed(f.window().contentItem(), QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            (state->isUser() ? prompt : answer) = state;
        }
        QVERIFY(prompt && answer);
        QCOMPARE(prompt->attachments().size(), 1);
        QCOMPARE(prompt->attachments().constFirst().toMap().value(QStringLiteral("name")).toString(),
                 QStringLiteral("budget-2025.xlsx"));
        QVERIFY(answer->showTimeline());
        QVERIFY(answer->reasoningText().contains(QLatin1String("annual leave")));
        QCOMPARE(answer->toolRows().size(), 1);
        QCOMPARE(answer->citationCount(), 1);
        QCOMPARE(answer->exportCards().size(), 1);
        const QVariantMap card = answer->exportCards().constFirst().toMap();
        // The title must win over the file name "leave-summary.docx". On failure the whole card is
        // printed as JSON, which shows the field that was used instead.
        QVERIFY2(card.value(QStringLiteral("title")).toString() == QLatin1String("Leave summary"),
                 qPrintable(QString::fromUtf8(QJsonDocument::fromVariant(card).toJson())));
        QVERIFY(!card.value(QStringLiteral("typeLabel")).toString().isEmpty());
        QVERIFY(answer->followUps().isEmpty());
        QVERIFY(!answer->showFollowUps());
        // The checks so far read the state object; these two wait for the items themselves, so
        // that the parts are also on the screen.
        QTRY_VERIFY(f.item(QStringLiteral("agentSources")));
        QTRY_VERIFY(f.item(QStringLiteral("userAttachment")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-reopened-answer-") + locale.left(2)).isEmpty());
    }

    // A reopened answer's citations: where the answer lists its sources
    // itself, "[1]" is a chip with that list's label, and a click on it opens
    // the sources with that citation's card marked (the card names the file
    // as the drive does); where it lists none, "[1]" stays plain text, as
    // the desktop answer makes chips only of the numbers its own list names.
    void reopenedCitationsFollowTheAnswersOwnSources_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void reopenedCitationsFollowTheAnswersOwnSources()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        const Json citation{{"url", ""},
                            {"title", "휴가 규정"},
                            {"doc_id", "doc-12"},
                            {"content", "연차는 15일"},
                            {"file_name", "leave-policy.pdf"},
                            {"source_type", "upload"},
                            {"citation_type", "document"},
                            {"cited_chunks", Json::array()}};
        // Both answers get the same citation in their metadata. The only thing that sets them
        // apart is whether their text lists the sources, so a difference in the chips can come
        // from nothing else.
        const auto answer = [&](const std::string &id, const std::string &content) {
            return Json{{"id", id},
                        {"role", "assistant"},
                        {"content", content},
                        {"metadata", {{"citationSources", Json::array({citation})}}},
                        {"createdAt", "2025-10-01T09:01:30.000Z"}};
        };
        const auto prompt = [](const std::string &id, const std::string &content) {
            return Json{{"id", id}, {"role", "user"}, {"content", content}, {"createdAt", "2025-10-01T09:01:00.000Z"}};
        };
        f.seedAgentConversation(
            "aconv-chips", "Annual leave",
            Json::array({prompt("chips-u1", "How many days of leave?"),
                         answer("chips-a1", "Everyone gets **15 days** of annual leave [1]."),
                         prompt("chips-u2", "And with the sources?"),
                         answer("chips-a2", "Leave is planned with the team lead [1].\n\n**Sources:**\n1. leave-policy.pdf")}));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-chips")));
        QTRY_COMPARE(testing::itemsNamed(f.window().contentItem(), QStringLiteral("agentAnswerText")).size(), 2);
        QVERIFY(testing::waitUntilStill(f.window()));
        // The picture itself is not used. Grabbing renders a frame, so the texts have been drawn
        // before they are probed for links.
        f.window().grabWindow();

        // The citation links of an answer's paragraphs, found as the pointer
        // would find them.
        struct Found {
            // `at` is the first point at which the link was hit, in scene coordinates, ready to be
            // clicked.
            QString link;
            QPointF at;
        };
        const auto citationsIn = [](QQuickItem *answerText) {
            QList<Found> found;
            for (QQuickItem *paragraph : testing::itemsNamed(answerText, QStringLiteral("answerText"))) {
                // The paragraph is probed on a grid, every 3 pixels across and every 4 down. That
                // is fine enough to hit a chip several times without asking at every pixel.
                for (int y = 2; y < paragraph->height(); y += 4) {
                    for (int x = 2; x < paragraph->width(); x += 3) {
                        QString link;
                        // linkAt takes the paragraph's own coordinates and gives an empty string
                        // where there is no link.
                        QMetaObject::invokeMethod(paragraph, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                                  Q_ARG(qreal, y));
                        // Repeated hits on one chip, along a line or on the next lines, have the
                        // same link as the last entry and are dropped. One chip thus counts once;
                        // two chips with the same link in a row would also count as one.
                        if (link.startsWith(u"citation:") && (found.isEmpty() || found.last().link != link))
                            found.append({link, paragraph->mapToScene(QPointF(x, y))});
                    }
                }
            }
            return found;
        };
        const auto plainTextOf = [](QQuickItem *answerText) {
            // The paragraphs are joined with nothing between them, so a search must be for words
            // that lie within a single paragraph.
            QString text;
            for (QQuickItem *paragraph : testing::itemsNamed(answerText, QStringLiteral("answerText")))
                text += paragraph->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toPlainText();
            return text;
        };
        QQuickItem *unlisted = nullptr;
        QQuickItem *listed = nullptr;
        // "team lead" occurs only in the answer that lists its sources, so it serves to sort the
        // two.
        for (QQuickItem *text : testing::itemsNamed(f.window().contentItem(), QStringLiteral("agentAnswerText")))
            (plainTextOf(text).contains(QLatin1String("team lead")) ? listed : unlisted) = text;
        QVERIFY(unlisted && listed);

        // The two checks belong together: no link is found, and "[1]" still stands in the text. A
        // citation dropped altogether would pass the first alone.
        QVERIFY(citationsIn(unlisted).isEmpty());
        QVERIFY(plainTextOf(unlisted).contains(QLatin1String("annual leave [1].")));
        const QList<Found> chips = citationsIn(listed);
        QCOMPARE(chips.size(), 1);
        // In the listed answer the marker must be replaced by the chip, not shown next to it.
        QVERIFY(!plainTextOf(listed).contains(QLatin1String("[1]")));

        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, chips.constFirst().at.toPoint());
        QTRY_VERIFY(f.item(QStringLiteral("desktopSourceCard")));
        QTRY_VERIFY(f.item(QStringLiteral("desktopSourceCard"))->property("highlighted").toBool());
        QTRY_COMPARE(f.item(QStringLiteral("desktopSourceCard"))->property("fileName").toString(),
                     QString::fromUtf8("휴가 규정 2025.pdf"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-reopened-citations-") + locale.left(2))
                     .isEmpty());
    }

    // The exported files of a reopened answer each show their kind's icon on
    // the kind's colour: the icon stands out from the block it sits on.
    void exportCardsShowTheirKindsIcon_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void exportCardsShowTheirKindsIcon()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        const std::vector<std::pair<std::string, std::string>> kinds{
            {"leave-summary.pdf", "application/pdf"},
            {"leave-summary.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
            {"leave-days.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
            {"leave-review.pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
            {"leave-notes.md", "text/markdown"},
            {"leave-chart.png", "image/png"}};
        Json files = Json::array();
        int n = 0;
        for (const auto &[name, mime] : kinds) {
            ++n;
            // The running number keeps the ids apart: the first file is fx-1 with doc-91, the
            // sixth fx-6 with doc-96. The title is left empty, so the name is what remains to
            // describe the file.
            files.push_back({{"id", "fx-" + std::to_string(n)},
                             {"name", name},
                             {"filename", name},
                             {"document_id", "doc-9" + std::to_string(n)},
                             {"mime_type", mime},
                             {"download_url", "https://objects.example.test/exports/org-1/" + name + "?X-Signature=dd"},
                             {"title", ""}});
        }
        f.seedAgentConversation(
            "aconv-exports", "Leave files",
            Json::array({{{"id", "files-u1"},
                          {"role", "user"},
                          {"content", "Export the leave policy"},
                          {"createdAt", "2025-10-01T09:01:00.000Z"}},
                         {{"id", "files-a1"},
                          {"role", "assistant"},
                          {"content", "Here are the files."},
                          {"metadata", {{"files", files}}},
                          {"createdAt", "2025-10-01T09:01:30.000Z"}}}));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-exports")));
        // Gathered anew on each call, since cards may still be added while the first check polls.
        const auto shownIcons = [&] {
            QList<QQuickItem *> shown;
            for (QQuickItem *icon : testing::itemsNamed(f.window().contentItem(), QStringLiteral("fileExportTypeIcon"))) {
                if (icon->isVisible())
                    shown << icon;
            }
            return shown;
        };
        QTRY_COMPARE(shownIcons().size(), qsizetype(kinds.size()));
        for (QQuickItem *icon : shownIcons())
            QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready
        QVERIFY(testing::waitUntilStill(f.window()));
        // One picture serves for all icons. It is taken only after each image has loaded and
        // movement has ended, as an icon still loading would look like plain fill.
        const QImage shot = f.window().grabWindow();
        for (QQuickItem *icon : shownIcons()) {
            // The colour comes from the item the icon sits in, so the test holds for whatever
            // colour each kind uses.
            const QColor fill = icon->parentItem()->property("color").value<QColor>();
            const QString path = icon->property("source").toString();
            const QRectF box = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
            const qreal ratio = shot.devicePixelRatio();
            // The picture is in device pixels, the scene in logical ones. At a ratio of 2, an icon
            // of 24 by 24 at (10, 20) covers 48 by 48 pixels from (20, 40). Fractions are rounded
            // outwards, so no part of the icon is cut off.
            const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
            // Pixels are read one by one below, so the whole icon must lie within the picture; the
            // path in the message tells which one does not.
            QVERIFY2(shot.rect().contains(pixels), qPrintable(path));
            // A pixel of the icon differs clearly from the fill in a channel.
            int standing = 0;
            // QRect's bottom() and right() name the last row and column inside the rectangle,
            // hence the <= in both loops.
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const QColor seen = shot.pixelColor(x, y);
                    // The largest difference of the three channels counts, so an icon that differs
                    // in only one of them still stands out. The limit of 60 leaves out faint edge
                    // pixels.
                    const int apart = std::max({std::abs(seen.red() - fill.red()), std::abs(seen.green() - fill.green()),
                                                std::abs(seen.blue() - fill.blue())});
                    standing += apart > 60 ? 1 : 0;
                }
            }
            // More than a twentieth of the icon's pixels must stand out. For 48 by 48, which is
            // 2304 pixels, that takes at least 116; an icon in the colour of its block gives close
            // to none.
            QVERIFY2(standing * 20 > pixels.width() * pixels.height(),
                     qPrintable(path + QStringLiteral(": ") + QString::number(standing)));
        }
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-export-kinds-") + locale.left(2)).isEmpty());
    }

    // A cited document taken into the next prompt from its source card keeps
    // the name the card shows, and with it the file kind's icon.
    void sourceTakenIntoThePromptKeepsItsName_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void sourceTakenIntoThePromptKeepsItsName()
    {
        QFETCH(QString, locale);
        ReadingFixture f(locale);
        const QString stored = QStringLiteral("org_01HX40A1KL/docs/leave-policy-2025.pdf");
        // Stored before the chat is entered, so that the file can already be fetched when its
        // preview opens.
        f.standin().storage().store(stored, testing::samplePdf(), "application/pdf");
        const Json citation{{"url", ""},
                            {"title", "휴가 규정"},
                            {"doc_id", "doc-12"},
                            {"content", "연차는 15일"},
                            {"file_name", "leave-policy.pdf"},
                            {"source_type", "upload"},
                            {"citation_type", "document"},
                            {"cited_chunks", Json::array()}};
        // The answer lists its sources in its own text as well as in the metadata. The file_name
        // given here differs from the name expected at the end, so the test can tell which of the
        // two was carried over.
        f.seedAgentConversation(
            "aconv-cited", "Annual leave",
            Json::array({{{"id", "cited-u1"},
                          {"role", "user"},
                          {"content", "How many days of leave?"},
                          {"createdAt", "2025-10-01T09:01:00.000Z"}},
                         {{"id", "cited-a1"},
                          {"role", "assistant"},
                          {"content", "Everyone gets **15 days** of annual leave [1].\n\n**Sources:**\n1. leave-policy.pdf"},
                          {"metadata", {{"citationSources", Json::array({citation})}}},
                          {"createdAt", "2025-10-01T09:01:30.000Z"}}}));
        QVERIFY(f.enterChat());
        QVERIFY(f.openConversation(QStringLiteral("aconv-cited")));
        // The way to the prompt leads through several layers: sources, card, file box, preview,
        // and the button there. Each is waited for and left to settle before the click, as a click
        // aimed at a sliding item could miss it.
        QTRY_VERIFY(f.item(QStringLiteral("agentSources")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.app().click(QStringLiteral("agentSources")));
        QTRY_VERIFY(f.item(QStringLiteral("desktopSourceCard")));
        QTRY_VERIFY(f.item(QStringLiteral("sourceFileBox")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.app().click(QStringLiteral("sourceFileBox")));
        QTRY_VERIFY(f.item(QStringLiteral("filePreviewAddToChat")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.app().click(QStringLiteral("filePreviewAddToChat")));
        // The composer is read from the prompt item and not from the preview, as it is the one
        // that must receive the file.
        auto *composer = f.item(QStringLiteral("chatPrompt"))->property("composer").value<composer::ComposerState *>();
        QVERIFY(composer);
        // Handed on once the preview has closed, on the app's clock.
        QVERIFY(f.app().clock().advanceUntil([&] { return composer->attachmentCount() == 1; }, 32, 15000));
        // The name has to be the one on the source card, not the citation's "leave-policy.pdf".
        QCOMPARE(composer->attachments().constFirst().name, QString::fromUtf8("휴가 규정 2025.pdf"));
        QTRY_VERIFY(f.item(QStringLiteral("chipKindIcon")));
        // The icon follows the kind of file. A name that had lost its ending on the way could no
        // longer lead to it.
        QVERIFY(f.item(QStringLiteral("chipKindIcon"))->property("path").toString().contains(QLatin1String("pdf")));
        // Adding the file must also close the drawer with the sources, so that the composer is in
        // plain view for the picture.
        QTRY_VERIFY(!f.item(QStringLiteral("sourceDrawerPanel")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-source-in-prompt-") + locale.left(2))
                     .isEmpty());
    }
};

// The class is declared in a .cpp file and uses Q_OBJECT, so the moc output has to be included
// here, after the class it refers to.
KESTRUM_REGISTER_TEST(TestChatReadingEndToEnd)

#include "tst_chat_reading_end_to_end.moc"
