// The chat tab on a phone (390 x 844) over the stand-in, driven as a person
// would: a classic conversation opened from the drawer, a prompt typed into
// the phone's prompt input and sent, its answer replayed word by word on
// the fake clock, an answer cut off by a lost connection, a canvas an
// answer carries saved, the conversation's canvases from the header, files
// and context files from the knowledge base. Looked at in English and
// Korean.

#include "harness/event_loop.h"
#include "harness/home_drawer.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "standin/server.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using standin::Json;

namespace {

const QString kScreenClassicTitle = QStringLiteral("3분기 매출 보고서 요약");
const QString kScreenCompletion = QStringLiteral("/v1/chat/completion");
const QString kScreenCanvasSave = QStringLiteral("/v2/canvas/save");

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
    if (!QTest::qWaitFor([&] { return testing::homeDrawerOf(app) && testing::homeDrawerOf(app)->property("opened").toBool() && testing::drawerRowTitled(app, kScreenClassicTitle); },
                         5000))
        return false;
    if (!app.click(testing::drawerRowTitled(app, kScreenClassicTitle)))
        return false;
    return app.waitFor(QStringLiteral("chatConversation"))
           && QTest::qWaitFor([&] { return screenMessagesOf(app).size() >= 2 && !testing::homeDrawerOf(app)->property("visible").toBool(); }, 5000);
}

// An item of the prompt input under the conversation.
QQuickItem *screenInputPart(testing::SignedInApp &app, const QString &name)
{
    QQuickItem *input = app.find(QStringLiteral("chatPageInput"));
    return input ? testing::firstVisible(input, name) : nullptr;
}

// Types the prompt; Enter sends it, or else the send button.
bool screenSendPrompt(testing::SignedInApp &app, const QString &text, bool byButton = false)
{
    if (!app.click(screenInputPart(app, QStringLiteral("homeContentPrompt"))))
        return false;
    testing::typeText(app.window(), text);
    if (byButton)
        return app.click(screenInputPart(app, QStringLiteral("homeContentSend")));
    QTest::keyClick(&app.window(), Qt::Key_Return);
    return true;
}

// The send button shows that an answer is on its way.
bool screenAnswering(testing::SignedInApp &app)
{
    QQuickItem *icon = screenInputPart(app, QStringLiteral("promptSendIcon"));
    return icon && icon->property("path").toString().endsWith(QLatin1String("thinking_icon.svg"));
}

// Opens the attach sheet and taps its row `name`.
bool screenAttachVia(testing::SignedInApp &app, const QString &name)
{
    if (!app.click(screenInputPart(app, QStringLiteral("promptPlusButton"))))
        return false;
    // A connector on its first sync keeps its spinner turning.
    if (!QTest::qWaitFor([&] { return app.find(name) != nullptr; }, 5000)
        || !testing::waitUntilStill(app.window(), {QStringLiteral("promptConnectorSyncing")}))
        return false;
    return app.click(name);
}

// A file of the knowledge root, newer than every other, that AI
// processing has not taken (`status`); false when the root holds no file.
bool screenAddNewestFile(testing::SignedInApp &app, const char *id, const char *name, const char *status)
{
    Json &items = app.standin().data()[QStringLiteral("knowledge")]["items"];
    Json file;
    for (const Json &item : items) {
        if (item.value("mimeType", "") != "folder" && item.value("folderId", Json()).is_null()) {
            file = item;
            break;
        }
    }
    if (!file.is_object())
        return false;
    file["id"] = id;
    file["originalFilename"] = name;
    file["status"] = status;
    file["ragFlag"] = false;
    file["mimeType"] = "application/pdf";
    file["sourceCreatedAt"] = "2026-01-15T08:00:00.000Z";
    file["createdAt"] = "2026-01-15T08:00:00.000Z";
    items.insert(items.begin(), file);
    return true;
}

const QString kScreenRefusedCanvas = QStringLiteral("Board minutes");

// The first prompt of the classic conversation holds, besides its file, a
// canvas the person may no longer open.
void screenAttachRefusedCanvas(testing::SignedInApp &app)
{
    Json &prompt = app.standin().data()[QStringLiteral("chat")]["messages"]["conv-101"][0];
    prompt["metadata"] = Json::array({"chat/org-1/q3-report.pdf", "canvas/cv-206"});
    prompt["presignedUrls"]["keysToAsk"].push_back("canvas/cv-206");
    prompt["presignedUrls"]["presignedUrls"].push_back(
        {{"key", "canvas/cv-206"}, {"url", ""}, {"mimeType", "application/pdf"}, {"sourceType", "canvas"},
         {"documentId", "cv-206"}, {"title", kScreenRefusedCanvas.toStdString()}});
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
        QTRY_VERIFY(screenAnswering(app));

        // The answer is replayed a word every 60 ms, shown in 50 ms steps.
        QVERIFY(QTest::qWaitFor([&] { return screenLastContent(app) == QString::fromUtf8(kScreenAnswer); }, 5000));
        QStringList seen;
        for (int step = 0; step < 200 && screenAnswering(app); ++step) {
            app.clock().advance(10);
            testing::drainEvents();
            const QString shown = screenLastShown(app);
            if (!shown.isEmpty() && (seen.isEmpty() || seen.constLast() != shown))
                seen << shown;
        }
        QVERIFY(!screenAnswering(app));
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
        // An answer without a canvas saves none.
        QVERIFY(app.standin().requests("POST", kScreenCanvasSave).isEmpty());

        // The connection breaks off during the next answer, sent by the
        // button: an error shows.
        // Qt 6.4 now and then reads a connection closed inside a chunked
        // body as the answer's end (the chat service's stream test meets it
        // too): the prompt is sent again until Qt reports the drop.
        app.standin().data()[QStringLiteral("chat")]["streamOptions"] = Json{{"dropAfter", 1}, {"splitEvery", 40}};
        bool errorShown = false;
        for (int attempt = 0; attempt < 5 && !errorShown; ++attempt) {
            const qsizetype sent = app.standin().requests("POST", kScreenCompletion).size();
            QVERIFY(screenSendPrompt(app, QStringLiteral("And Q4?"), true));
            QTRY_COMPARE(app.standin().requests("POST", kScreenCompletion).size(), sent + 1);
            QCOMPARE(app.standin().requests("POST", kScreenCompletion).constLast().json()["message"], Json("And Q4?"));
            QVERIFY(app.clock().advanceUntil([&] { return !screenAnswering(app) && !screenLastShown(app).isEmpty(); }, 32, 10000));
            errorShown = screenLastShown(app).startsWith(QStringLiteral("Error: "));
        }
        QVERIFY(errorShown);
        QVERIFY(!screenAnswering(app));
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
        QVERIFY(screenAddNewestFile(app, "kn-failed", "Broken scan.pdf", "failed"));

        QVERIFY(screenAttachVia(app, QStringLiteral("promptAttachDrive")));
        QVERIFY(app.clock().advanceUntil([&] { return app.find(QStringLiteral("promptKnowledgeRow")) != nullptr; }));
        QVERIFY(!app.find(QStringLiteral("promptKnowledgeSelect"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("promptKnowledgeTab1")));
        QList<QQuickItem *> files;
        QVERIFY(app.clock().advanceUntil([&] {
            files = testing::itemsNamed(app.window().contentItem(), QStringLiteral("promptKnowledgeRow"));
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
        app.click(broken);
        testing::drainEvents();
        QVERIFY(!app.find(QStringLiteral("promptKnowledgeSelect"))->isEnabled());
        QStringList picked;
        for (QQuickItem *row : files) {
            if (row->isEnabled() && !row->property("isFolder").toBool() && picked.size() < 2) {
                picked << row->property("name").toString();
                QVERIFY(app.click(row));
            }
        }
        QTRY_VERIFY(app.find(QStringLiteral("promptKnowledgeSelect"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("promptKnowledgeSelect")));
        QTRY_VERIFY(!app.find(QStringLiteral("promptKnowledgeRow")));

        QVERIFY(screenSendPrompt(app, QStringLiteral("Compare them")));
        QTRY_COMPARE(app.standin().requests("POST", kScreenCompletion).size(), 1);
        const Json body = app.standin().requests("POST", kScreenCompletion).constFirst().json();
        QCOMPARE(body["keys_to_ask"].size(), std::size_t(2));
    }

    // Context files are chosen in their own sheet: only files ready to be
    // read are listed, the picks stay across tabs, Select is offered while
    // they differ from the files chosen before, and the prompt carries them
    // as the documents to read.
    void contextFilesGoWithThePrompt()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(screenOpenClassic(app));
        // A file still being read, the newest of the root.
        std::map<QString, std::string> documentOf;
        for (const Json &item : app.standin().data()[QStringLiteral("knowledge")]["items"])
            documentOf[QString::fromStdString(item.value("originalFilename", ""))] = item.value("documentId", "");
        QVERIFY(screenAddNewestFile(app, "kn-reading", "Scan being read.pdf", "processing"));

        // The file rows the list shows, top to bottom.
        const auto fileRows = [&app] {
            QList<QQuickItem *> files;
            QQuickItem *list = app.find(QStringLiteral("knowledgePickerRows"));
            if (!list)
                return files;
            const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            for (QQuickItem *row : testing::itemsNamed(list, QStringLiteral("knowledgePickerRow"))) {
                const QRectF at = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
                if (row->isVisible() && !row->property("isFolder").toBool() && shown.contains(at))
                    files << row;
            }
            std::sort(files.begin(), files.end(),
                      [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
            return files;
        };
        const auto fileRowNamed = [&fileRows](const QString &name) -> QQuickItem * {
            for (QQuickItem *row : fileRows()) {
                if (row->property("name").toString() == name)
                    return row;
            }
            return nullptr;
        };
        const auto selectEnabled = [&app] {
            QQuickItem *select = app.find(QStringLiteral("knowledgePickerSelect"));
            return select && select->isEnabled();
        };
        QVERIFY(screenAttachVia(app, QStringLiteral("promptAttachAiReady")));
        QVERIFY(app.waitFor(QStringLiteral("contextKnowledgeSheet")));
        QVERIFY(app.clock().advanceUntil([&] { return !fileRows().isEmpty(); }));
        QVERIFY(!selectEnabled());
        for (QQuickItem *row : fileRows())
            QCOMPARE(row->property("aiStatus").toString(), QStringLiteral("ready"));
        // Picked and unpicked again: nothing changed.
        const QString first = fileRows().constFirst()->property("name").toString();
        // Taps on one row a moment apart, as a person's are (not a double
        // tap).
        const auto tapAgain = [&](const QString &name) {
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            return app.click(fileRowNamed(name));
        };
        QVERIFY(app.click(fileRows().constFirst()));
        QTRY_VERIFY(selectEnabled());
        QVERIFY(tapAgain(first));
        QTRY_VERIFY(!selectEnabled());
        QVERIFY(app.find(QStringLiteral("contextKnowledgeSheet")));
        QVERIFY(tapAgain(first));
        QTRY_VERIFY(selectEnabled());

        // Another tab keeps the pick; the file being read is not listed.
        const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("knowledgePickerTab"));
        QVERIFY(app.click(tabs.value(1)));
        QVERIFY(app.clock().advanceUntil([&] { return fileRows().size() > 2; }));
        QVERIFY(!fileRowNamed(QStringLiteral("Scan being read.pdf")));
        QString second;
        for (QQuickItem *row : fileRows()) {
            if (row->property("name").toString() != first) {
                second = row->property("name").toString();
                QVERIFY(app.click(row));
                break;
            }
        }
        QTRY_VERIFY(fileRowNamed(second)->property("checked").toBool());
        QVERIFY(app.click(QStringLiteral("knowledgePickerSelect")));
        QTRY_VERIFY(!app.find(QStringLiteral("contextKnowledgeSheet")));

        // Opened again: both stay picked and nothing is to select yet.
        QVERIFY(screenAttachVia(app, QStringLiteral("promptAttachAiReady")));
        QVERIFY(app.clock().advanceUntil([&] { return fileRowNamed(first); }));
        QVERIFY(fileRowNamed(first)->property("checked").toBool());
        QVERIFY(!selectEnabled());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("contextKnowledgeSheet")));

        QVERIFY(screenSendPrompt(app, QStringLiteral("Compare both")));
        QTRY_COMPARE(app.standin().requests("POST", kScreenCompletion).size(), 1);
        const Json body = app.standin().requests("POST", kScreenCompletion).constFirst().json();
        QCOMPARE(body["document_ids"], Json::array({documentOf[first], documentOf[second]}));
        QCOMPARE(body["keys_to_ask"].size(), std::size_t(0));
    }

    // An answer that carries a canvas: once replayed, the canvas is saved
    // under its id with the conversation's, its body alone, and the
    // conversation shows the canvas's title.
    void answerCanvasIsSaved()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(screenOpenClassic(app));
        app.standin().data()[QStringLiteral("chat")]["answer"] = Json::array({
            {{"type", "content_chunk"}, {"content", "Here is the checklist.\n\n<varnCanvas title=\"Launch checklist\" docId=\"cv-answer-1\">\n"}},
            {{"type", "content_chunk"}, {"content", "## Checklist\n\n- Book the venue\n- Send the invitations\n</varnCanvas>"}},
        });
        QVERIFY(screenSendPrompt(app, QStringLiteral("Make a launch checklist")));
        QTRY_VERIFY(screenAnswering(app));
        QVERIFY(app.clock().advanceUntil([&] { return !screenAnswering(app); }));
        QTRY_COMPARE(app.standin().requests("POST", kScreenCanvasSave).size(), 1);
        const Json save = app.standin().requests("POST", kScreenCanvasSave).constFirst().json();
        QCOMPARE(save["id"], Json("cv-answer-1"));
        QCOMPARE(save["title"], Json("Launch checklist"));
        QCOMPARE(save["conversationId"], Json("conv-101"));
        const Json *stored = nullptr;
        for (const Json &canvas : app.standin().data()[QStringLiteral("canvas")]["canvases"]) {
            if (canvas.value("externalCanvasId", "") == "cv-answer-1")
                stored = &canvas;
        }
        QVERIFY(stored);
        QCOMPARE((*stored)["content"], Json("## Checklist\n\n- Book the venue\n- Send the invitations"));
        QTRY_COMPARE(app.textOf(QStringLiteral("chatConversationTitle")), QStringLiteral("Launch checklist"));
    }

    // The files of a prompt open from its bubble: a file in the preview, a
    // canvas the person may no longer open in the file-not-accessible
    // dialog.
    void bubbleFilesOpen()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        screenAttachRefusedCanvas(app);
        QVERIFY(screenOpenClassic(app));
        QList<QQuickItem *> cards;
        QTRY_VERIFY((cards = testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatMessageFile"))).size() == 2);
        QQuickItem *report = nullptr;
        QQuickItem *canvas = nullptr;
        for (QQuickItem *card : cards)
            (card->property("text").toString() == kScreenRefusedCanvas ? canvas : report) = card;
        QVERIFY(report && canvas);

        QVERIFY(app.click(canvas));
        QVERIFY(app.waitFor(QStringLiteral("dialogTitle")));
        QCOMPARE(app.textOf(QStringLiteral("dialogTitle")), QStringLiteral("File not accessible"));
        QVERIFY(!app.find(QStringLiteral("canvasPage")));
        QVERIFY(app.click(app.find(QStringLiteral("dialogPrimary")) ? QStringLiteral("dialogPrimary")
                                                                     : QStringLiteral("dialogCommonPrimary")));
        QTRY_VERIFY(!app.find(QStringLiteral("dialogTitle")));

        QVERIFY(app.click(report));
        QVERIFY(app.waitFor(QStringLiteral("filePreviewSheetTitle")));
        QCOMPARE(app.textOf(QStringLiteral("filePreviewSheetTitle")), QStringLiteral("q3-report.pdf"));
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
        screenAttachRefusedCanvas(app);
        QVERIFY(screenOpenClassic(app));
        QQuickItem *refused = nullptr;
        QTRY_VERIFY((refused = testing::firstVisible(app.window().contentItem(), QStringLiteral("chatMessageFile"))) != nullptr);
        for (QQuickItem *card : testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatMessageFile")))
            if (card->property("text").toString() == kScreenRefusedCanvas)
                refused = card;
        QVERIFY(app.click(refused));
        QVERIFY(app.waitFor(QStringLiteral("dialogTitle")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-not-accessible-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("dialogTitle")));
        app.standin().data()[QStringLiteral("chat")]["answer"] = screenAnswerWithCitations();
        QVERIFY(screenSendPrompt(app, QStringLiteral("How did Q3 go?")));
        QVERIFY(QTest::qWaitFor([&] { return screenLastContent(app) == QString::fromUtf8(kScreenAnswer); }, 5000));
        app.clock().advance(300);
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-streaming-") + suffix).isEmpty());
        QVERIFY(app.clock().advanceUntil([&] { return !screenAnswering(app); }));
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

        QVERIFY(screenAttachVia(app, QStringLiteral("promptAttachDrive")));
        QVERIFY(app.clock().advanceUntil([&] { return app.find(QStringLiteral("promptKnowledgeRow")) != nullptr; }));
        QVERIFY(app.click(testing::itemsNamed(app.window().contentItem(), QStringLiteral("promptKnowledgeRow")).constFirst()));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-knowledge-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("promptKnowledgeRow")));

        QVERIFY(screenAttachVia(app, QStringLiteral("promptAttachAiReady")));
        QVERIFY(app.clock().advanceUntil([&] { return app.find(QStringLiteral("knowledgePickerRow")) != nullptr; }));
        QVERIFY(app.click(testing::itemsNamed(app.window().contentItem(), QStringLiteral("knowledgePickerRow")).constFirst()));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-context-") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestChatPageScreen)
#include "tst_chat_page_screen.moc"
