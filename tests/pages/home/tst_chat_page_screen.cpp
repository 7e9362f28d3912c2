// The chat tab on a phone (390 x 844) over the stand-in, driven as a person
// would: a classic conversation opened from the drawer, a prompt typed and
// sent, its answer replayed word by word on the fake clock, an answer cut
// off by a lost connection, the conversation's canvases from the header.
// Looked at in English and Korean.

#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "standin/server.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using standin::Json;

namespace {

const QString kScreenClassicTitle = QStringLiteral("3분기 매출 보고서 요약");
const QString kScreenCompletion = QStringLiteral("/v1/chat/completion");

QObject *screenDrawerOf(testing::SignedInApp &app)
{
    QQuickItem *home = app.find(QStringLiteral("homeScreen"));
    return home ? home->property("drawer").value<QObject *>() : nullptr;
}

QQuickItem *screenRowTitled(testing::SignedInApp &app, const QString &title)
{
    for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("drawerConversationRow"))) {
        if (row->isVisible() && row->property("text").toString() == title)
            return row;
    }
    return nullptr;
}

// The messages of the list, top to bottom.
QList<QQuickItem *> screenMessagesOf(testing::SignedInApp &app)
{
    QList<QQuickItem *> shown;
    for (QQuickItem *message : testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatMessage"))) {
        if (message->isVisible())
            shown.append(message);
    }
    std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
    });
    return shown;
}

QString screenLastContent(testing::SignedInApp &app)
{
    const QList<QQuickItem *> shown = screenMessagesOf(app);
    return shown.isEmpty() ? QString() : shown.constLast()->property("content").toString();
}

QString screenLastShown(testing::SignedInApp &app)
{
    const QList<QQuickItem *> shown = screenMessagesOf(app);
    if (shown.isEmpty())
        return {};
    QQuickItem *text = testing::firstVisible(shown.constLast(), QStringLiteral("chatMessageText"));
    return text && text->isVisible() ? text->property("text").toString() : QString();
}

// Opens the classic conversation from the drawer.
bool screenOpenClassic(testing::SignedInApp &app)
{
    if (!app.waitFor(QStringLiteral("chatPage")) || !QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000))
        return false;
    if (!app.click(QStringLiteral("chatMenuButton")))
        return false;
    if (!QTest::qWaitFor([&] { return screenDrawerOf(app) && screenDrawerOf(app)->property("opened").toBool() && screenRowTitled(app, kScreenClassicTitle); },
                         5000))
        return false;
    if (!app.click(screenRowTitled(app, kScreenClassicTitle)))
        return false;
    return app.waitFor(QStringLiteral("chatConversation"))
           && QTest::qWaitFor([&] { return screenMessagesOf(app).size() >= 2 && !screenDrawerOf(app)->property("visible").toBool(); }, 5000);
}

bool screenSendPrompt(testing::SignedInApp &app, const QString &text)
{
    if (!app.click(QStringLiteral("chatPagePrompt")))
        return false;
    testing::typeText(app.window(), text);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    return true;
}

const char *kScreenAnswer = "Revenue grew 12% year on year [1]. Margins held at 18% [2].";

Json screenAnswerWithCitations()
{
    return Json::array({
        {{"type", "loading_step"}, {"content", {{"step", 1}, {"message", "Searching the knowledge base…"}, {"status", "running"}}}},
        {{"type", "content_chunk"}, {"content", "Revenue grew 12% year on year [1]. "}},
        {{"type", "content_chunk"}, {"content", "Margins held at 18% [2]."}},
        {{"type", "citation_results"},
         {"content", {{"sources", Json::array({{{"doc_id", "doc-7"}, {"title", "Q3 report"}, {"original_filename", "q3-report.pdf"}},
                                                {{"doc_id", "doc-8"}, {"title", "Board notes"}, {"original_filename", "board.docx"}}})}}}},
        {{"type", "follow_up_questions"}, {"content", {{"questions", Json::array({"Which region grew most?", "How does Q4 look?"})}}}},
    });
}

} // namespace

class TestChatPageScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classicConversation()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(screenOpenClassic(app));
        QCOMPARE(app.textOf(QStringLiteral("chatConversationTitle")), kScreenClassicTitle);
        app.standin().data()[QStringLiteral("chat")]["answer"] = screenAnswerWithCitations();

        // Sent: the prompt shows, then the thinking message with its step.
        QVERIFY(screenSendPrompt(app, QStringLiteral("How did Q3 go?")));
        QTRY_COMPARE(app.standin().requests("POST", kScreenCompletion).size(), 1);
        QCOMPARE(app.standin().requests("POST", kScreenCompletion).constFirst().json()["message"], Json("How did Q3 go?"));
        QTRY_VERIFY(app.find(QStringLiteral("chatPageStop")));

        // The answer is replayed a word every 60 ms, shown in 50 ms steps.
        QVERIFY(QTest::qWaitFor([&] { return screenLastContent(app) == QString::fromUtf8(kScreenAnswer); }, 5000));
        QStringList seen;
        for (int step = 0; step < 200 && app.find(QStringLiteral("chatPageStop")); ++step) {
            app.clock().advance(10);
            testing::drainEvents();
            const QString shown = screenLastShown(app);
            if (!shown.isEmpty() && (seen.isEmpty() || seen.constLast() != shown))
                seen << shown;
        }
        QVERIFY(!app.find(QStringLiteral("chatPageStop")));
        QVERIFY2(seen.size() >= 5, qPrintable(seen.join(QStringLiteral(" | "))));
        const QStringList words = QString::fromUtf8(kScreenAnswer).split(QLatin1Char(' '));
        for (qsizetype i = 1; i < seen.size(); ++i) {
            QVERIFY(seen.at(i).startsWith(seen.at(i - 1)));
            // Each step adds whole words: no more than a tick holds.
            const int added = int(seen.at(i).count(QLatin1Char(' ')) - seen.at(i - 1).count(QLatin1Char(' ')));
            QVERIFY2(added >= 0 && added <= 1, qPrintable(seen.at(i)));
        }
        QCOMPARE(seen.size() <= words.size(), true);
        QTRY_VERIFY(app.find(QStringLiteral("chatFollowUp")));

        // The connection breaks off during the next answer: an error shows.
        app.standin().data()[QStringLiteral("chat")]["streamOptions"] = Json{{"dropAfter", 1}, {"splitEvery", 40}};
        QVERIFY(screenSendPrompt(app, QStringLiteral("And Q4?")));
        QTRY_COMPARE(app.standin().requests("POST", kScreenCompletion).size(), 2);
        QTRY_VERIFY(screenLastShown(app).startsWith(QStringLiteral("Error: ")));
        QVERIFY(app.find(QStringLiteral("chatPageSend")));
        QVERIFY(!app.find(QStringLiteral("chatMessageThinking")));

        // The header lists the conversation's canvases.
        QVERIFY(app.click(QStringLiteral("chatCanvasButton")));
        QTRY_COMPARE(testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatCanvasRow")).size(), 2);
        QCOMPARE(app.standin().requests("GET", QStringLiteral("/v1/canvas")).constLast().queryValue(QStringLiteral("conversationId")),
                 QStringLiteral("conv-101"));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("chatCanvasRow")));
    }

    // A tap on a canvas of the list opens it over the chat.
    void canvasOpensOverTheChat()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(screenOpenClassic(app));
        QVERIFY(app.click(QStringLiteral("chatCanvasButton")));
        QTRY_VERIFY(app.find(QStringLiteral("chatCanvasRow")));
        QVERIFY(app.click(QStringLiteral("chatCanvasRow")));
        QTRY_VERIFY(app.find(QStringLiteral("canvasPage")));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("canvasPage")));
        QVERIFY(app.find(QStringLiteral("chatConversation")));
    }

    // The close button leaves the conversation for the home content.
    void closeGoesHome()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(screenOpenClassic(app));
        QVERIFY(app.click(QStringLiteral("chatCloseButton")));
        QTRY_VERIFY(app.find(QStringLiteral("chatHomeContent")));
        QVERIFY(!app.find(QStringLiteral("chatConversation")));
    }

    // Files of the knowledge base picked in the sheet go with the prompt;
    // a file that is not ready is dimmed and takes no tap.
    void knowledgeFilesGoWithThePrompt()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(screenOpenClassic(app));
        // A file whose reading failed, the newest of the root.
        Json &items = app.standin().data()[QStringLiteral("knowledge")]["items"];
        Json failed;
        for (const Json &item : items) {
            if (item.value("mimeType", "") != "folder" && item.value("folderId", Json()).is_null()) {
                failed = item;
                break;
            }
        }
        QVERIFY(failed.is_object());
        failed["id"] = "kn-failed";
        failed["originalFilename"] = "Broken scan.pdf";
        failed["status"] = "failed";
        failed["ragFlag"] = false;
        failed["mimeType"] = "application/pdf";
        failed["sourceCreatedAt"] = "2026-01-15T08:00:00.000Z";
        failed["createdAt"] = "2026-01-15T08:00:00.000Z";
        items.insert(items.begin(), failed);

        QVERIFY(app.click(QStringLiteral("chatPageKnowledge")));
        QVERIFY(app.clock().advanceUntil([&] { return app.find(QStringLiteral("knowledgePickerRow")) != nullptr; }));
        QVERIFY(!app.find(QStringLiteral("knowledgePickerSelect"))->isEnabled());
        const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("knowledgePickerTab"));
        QCOMPARE(tabs.size(), 2);
        QVERIFY(app.click(tabs.at(1)));
        QTRY_VERIFY(tabs.at(1)->property("checked").toBool());
        QList<QQuickItem *> files;
        QVERIFY(app.clock().advanceUntil([&] {
            files = testing::itemsNamed(app.window().contentItem(), QStringLiteral("knowledgePickerRow"));
            return files.size() > 3 && std::any_of(files.cbegin(), files.cend(), [](QQuickItem *row) {
                       return row->property("name").toString() == QLatin1String("Broken scan.pdf");
                   });
        }));
        QQuickItem *broken = nullptr;
        for (QQuickItem *row : files)
            if (row->property("name").toString() == QLatin1String("Broken scan.pdf"))
                broken = row;
        QVERIFY(broken);
        QVERIFY(!broken->isEnabled());
        QCOMPARE(broken->property("aiStatus").toString(), QStringLiteral("failed"));
        app.click(broken);
        testing::drainEvents();
        QVERIFY(!app.find(QStringLiteral("knowledgePickerSelect"))->isEnabled());
        QStringList picked;
        for (QQuickItem *row : files) {
            if (row->isEnabled() && !row->property("isFolder").toBool() && picked.size() < 2) {
                picked << row->property("name").toString();
                QVERIFY(app.click(row));
            }
        }
        QTRY_VERIFY(app.find(QStringLiteral("knowledgePickerSelect"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("knowledgePickerSelect")));
        QTRY_VERIFY(!app.find(QStringLiteral("knowledgePickerRow")));

        QVERIFY(screenSendPrompt(app, QStringLiteral("Compare them")));
        QTRY_COMPARE(app.standin().requests("POST", kScreenCompletion).size(), 1);
        const Json body = app.standin().requests("POST", kScreenCompletion).constFirst().json();
        QCOMPARE(body["keys_to_ask"].size(), std::size_t(2));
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
        QVERIFY(screenOpenClassic(app));
        app.standin().data()[QStringLiteral("chat")]["answer"] = screenAnswerWithCitations();
        QVERIFY(screenSendPrompt(app, QStringLiteral("How did Q3 go?")));
        QVERIFY(QTest::qWaitFor([&] { return screenLastContent(app) == QString::fromUtf8(kScreenAnswer); }, 5000));
        app.clock().advance(300);
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-streaming-") + suffix).isEmpty());
        QVERIFY(app.clock().advanceUntil([&] { return !app.find(QStringLiteral("chatPageStop")); }));
        QTRY_VERIFY(app.find(QStringLiteral("chatFollowUp")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-answer-") + suffix).isEmpty());

        QVERIFY(app.click(QStringLiteral("chatCanvasButton")));
        QTRY_VERIFY(app.find(QStringLiteral("chatCanvasRow")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-canvases-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("chatCanvasRow")));

        QVERIFY(app.click(QStringLiteral("chatMoreButton")));
        QTRY_VERIFY(app.find(QStringLiteral("chatDeleteEntry")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-menu-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("chatDeleteEntry")));

        QVERIFY(app.click(QStringLiteral("chatPageKnowledge")));
        QVERIFY(app.clock().advanceUntil([&] { return app.find(QStringLiteral("knowledgePickerRow")) != nullptr; }));
        QVERIFY(app.click(testing::itemsNamed(app.window().contentItem(), QStringLiteral("knowledgePickerRow")).constFirst()));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-knowledge-") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestChatPageScreen)
#include "tst_chat_page_screen.moc"
