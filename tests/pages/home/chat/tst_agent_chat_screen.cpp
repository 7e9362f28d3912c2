// The phone's agent conversation through the real shell at 390 x 844: a
// prompt sent from the home content streams its answer with every block,
// the stop button ends it halfway and keeps what arrived, a citation opens
// the answer's sources in the sheet, and a filename question is answered by
// picking a file and confirming it, which sends one follow-up. Every block
// kind is grabbed in English and Korean.

#include "generated/l10n.h"
#include "harness/answer_pieces.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/home/chat/chat_content_state.h"
#include "pages/home/chat/phone_chat.h"
#include "core/json.h"
#include "routes/agent_scripts.h"
#include "routes/answer_stream.h"
#include "services/chat_engine/agent_chat_session.h"
#include "os/fake_file_picker.h"
#include "routes/demo_files.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

using namespace kestrum;

namespace {

// `value` without its times of arrival, which follow the clock of the run.
json::Json withoutTimes(json::Json value)
{
    if (value.is_object()) {
        value.erase("createdAt");
        value.erase("updatedAt");
        for (auto &entry : value.items())
            entry.value() = withoutTimes(entry.value());
    } else if (value.is_array()) {
        for (auto &entry : value)
            entry = withoutTimes(entry);
    }
    return value;
}

} // namespace

class TestAgentChatScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tourStopsHalfwayAndOpensItsSources_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void tourStopsHalfwayAndOpensItsSources()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        PhoneChat f(locale);
        QCOMPARE(f.window().size(), QSize(390, 844));

        // Held by the service on its way, so that it is grabbed while it
        // thinks and stopped while it streams, however loaded the machine:
        // first after the reasoning, then after the first citation.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"holdAfter", 3}};
        QVERIFY(f.ask(QStringLiteral("tour")));
        const bool started = f.settle([&] { return f.messages() && f.answer(0) && f.answer(0)->showTimeline(); });
        if (!started) {
            qWarning() << "sends" << f.sends() << "messages" << f.messages() << "prompt" << f.app().textOf(QStringLiteral("homeContentPrompt"))
                       << "bubbles" << testing::itemsNamed(f.messages(), QStringLiteral("agentChatBubble")).size()
                       << "conversation" << (f.content() ? f.content()->conversation() : nullptr);
            f.grab(QStringLiteral("debug-") + lang);
        }
        QVERIFY(started);
        QVERIFY(f.grab(QStringLiteral("phone-agent-thinking-") + lang));
        f.standin().releaseHeldStreams(10);
        QVERIFY(f.settle([&] { return f.answer(0)->displayText().contains(QLatin1String("citation://doc-12")); }));
        QVERIFY(f.answer(0)->answerStreaming());
        QVERIFY(f.inAnswer(0, QStringLiteral("agentAnswerText")));
        QVERIFY(f.grab(QStringLiteral("phone-agent-streaming-") + lang));

        // The input's stop button ends the answer; the service sees the
        // connection go. It is the only stop control on the screen.
        QQuickItem *stop = nullptr;
        QTRY_VERIFY((stop = f.stopButton()) != nullptr);
        QVERIFY(!f.app().find(QStringLiteral("agentStopButton")));
        QVERIFY(f.app().click(stop));
        QTRY_VERIFY(!f.standin().streams().isEmpty()
                    && f.standin().streams().last().state == standin::StreamRecord::State::ClientGone);
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        agentview::AgentBubbleState *stopped = f.answer(0);
        QCOMPARE(stopped->statusWord(), QStringLiteral("complete"));
        const QString partial = stopped->displayText();
        QVERIFY(partial.contains(QLatin1String("citation://doc-12")));
        QVERIFY(stopped->followUps().isEmpty());
        f.app().clock().advance(5000);
        testing::drainEvents();
        QCOMPARE(f.answer(0)->displayText(), partial);
        QVERIFY(!f.stopButton());
        QVERIFY(!f.inAnswer(0, QStringLiteral("agentIncompleteMarker")));
        QVERIFY(f.inAnswer(0, QStringLiteral("agentSources")));
        QVERIFY(f.grab(QStringLiteral("phone-agent-stopped-") + lang));

        // The timeline's header closes and opens its tool call and reasoning.
        QVERIFY(f.inAnswer(0, QStringLiteral("toolCallRow")));
        QVERIFY(f.inAnswer(0, QStringLiteral("reasoningText")));
        QVERIFY(f.app().click(f.inAnswer(0, QStringLiteral("reasoningHeader"))));
        QTRY_VERIFY(!f.inAnswer(0, QStringLiteral("toolCallRow")));
        QVERIFY(f.app().click(f.inAnswer(0, QStringLiteral("reasoningHeader"))));
        QTRY_VERIFY(f.inAnswer(0, QStringLiteral("toolCallRow")));
        QVERIFY(f.grab(QStringLiteral("phone-agent-timeline-") + lang));

        // A citation badge opens the sheet of the answer's sources, on the
        // cited one.
        QVERIFY(f.clickBadge(0));
        QVERIFY(f.app().waitFor(QStringLiteral("sourceSheetPanel")));
        QTRY_VERIFY(f.app().find(QStringLiteral("sourceCard")));
        QVERIFY(f.grab(QStringLiteral("phone-agent-sources-") + lang));
        // A tap above the sheet closes it.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, QPoint(195, 40));
        QTRY_VERIFY(!f.app().find(QStringLiteral("sourceSheetPanel")));
    }

    // The whole answer arrives at once and its text is still being
    // revealed: the input's button stops it all the same, and the answer
    // then shows all it brought, at once, and holds still.
    void stopsWhileTheTextIsRevealed()
    {
        PhoneChat f(QStringLiteral("en_US"));
        QVERIFY(f.ask(QStringLiteral("Summarize the leave policy")));
        const auto revealing = [&] {
            chat::AgentChatSession *session = f.content() ? f.content()->session() : nullptr;
            return session && !session->isBusy() && session->isAnswering();
        };
        QVERIFY(f.settle([&] { return revealing() && f.answer(0) && !f.answer(0)->displayText().isEmpty(); }));
        const QString whole = f.content()->session()->controller().messages().constLast().text;
        QVERIFY(f.answer(0)->displayText().size() < whole.size());
        QQuickItem *stop = f.stopButton();
        QVERIFY2(stop, "no stop button while the text is revealed");
        QVERIFY(revealing());
        QVERIFY(f.app().click(stop));
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }, 2000));
        agentview::AgentBubbleState *stopped = f.answer(0);
        QCOMPARE(stopped->statusWord(), QStringLiteral("complete"));
        QCOMPARE(stopped->displayText(), f.answer(0)->displayText());
        const QString shown = stopped->displayText();
        f.app().clock().advance(5000);
        testing::drainEvents();
        QCOMPARE(f.answer(0)->displayText(), shown);
        QVERIFY(!f.stopButton());
        QVERIFY(!f.content()->session()->isAnswering());
        QCOMPARE(f.content()->session()->controller().messages().constLast().text, whole);
    }

    // An answer stopped inside a code block keeps that code as code, to the
    // end of what arrived, and its words as written ("->" is no arrow).
    void stoppedInsideCodeKeepsItAsCode_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void stoppedInsideCodeKeepsItAsCode()
    {
        QFETCH(QString, locale);
        PhoneChat f(locale);
        const QList<standin::Json> events{
            {{"type", "status"}, {"content", "streaming"}},
            {{"type", "text"}, {"content", "The step, in Python:\n\n```python\ndef step(x):\n"}},
            {{"type", "text"}, {"content", "    # x -> x + 1\n    return x + 1\n"}},
            {{"type", "text"}, {"content", "\nprint(step(1))\n```\n\nThat is all."}}};
        f.standin().route("POST", kChat, [events](const standin::Request &) {
            return standin::answerStream(events, {{"holdAfter", 3}}).withHeader("x-conversation-id", "aconv-code");
        });
        QVERIFY(f.ask(QStringLiteral("the step")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.answer(0)->displayText().contains(QLatin1String("return x + 1")); }));
        QQuickItem *stop = nullptr;
        QVERIFY(f.settle([&] { return (stop = f.stopButton()) != nullptr; }));
        QVERIFY(f.app().click(stop));
        QVERIFY(f.settle([&] { return !f.content()->isBusy() && f.answer(0)->statusWord() == QLatin1String("complete"); }));
        f.standin().releaseHeldStreams();

        QQuickItem *code = nullptr;
        QVERIFY(f.settle([&] { return (code = f.inAnswer(0, QStringLiteral("codeText"))) != nullptr; }));
        const auto plain = [](QQuickItem *item) {
            auto *document = item->property("textDocument").value<QQuickTextDocument *>();
            return document ? document->textDocument()->toPlainText() : QString();
        };
        const QString shown = plain(code);
        QVERIFY2(shown.contains(QLatin1String("# x -> x + 1")) && shown.contains(QLatin1String("return x + 1")), qPrintable(shown));
        for (QQuickItem *words : testing::itemsNamed(f.answerBubbles().at(0), QStringLiteral("answerText"))) {
            const QString text = plain(words);
            QVERIFY2(!text.contains(QLatin1String("x + 1")) && !text.contains(QChar(0x2192)), qPrintable(text));
        }
        QVERIFY(f.grab(QStringLiteral("phone-agent-stopped-in-code-") + locale.left(2)));
    }

    // A document of the answer's source sheet opens in the preview, whose
    // "Add to Chat" puts that document into the prompt; sent with the next
    // prompt, its tile in the person's bubble opens it again.
    void citedFileOpensAndJoinsThePrompt_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void citedFileOpensAndJoinsThePrompt()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        PhoneChat f(locale);
        standin::demo_files::addDemoFiles(f.standin());

        QVERIFY(f.ask(QStringLiteral("tour")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.answer(0)->statusWord() == QLatin1String("complete"); }));
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        QVERIFY(f.clickBadge(0));
        QVERIFY(f.app().waitFor(QStringLiteral("sourceSheetPanel")));
        QTRY_VERIFY(f.app().find(QStringLiteral("sourceFileRow")));
        QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
        QVERIFY(f.app().click(QStringLiteral("sourceFileRow")));
        // The file downloads in real time while its time limits run on the
        // fake clock: the clock stands still meanwhile, so that a busy
        // machine's slow download is not taken for a stalled one.
        QTRY_VERIFY_WITH_TIMEOUT(f.app().find(QStringLiteral("filePreviewPdf")), 30000);
        QCOMPARE(f.app().textOf(QStringLiteral("filePreviewSheetTitle")), QString::fromUtf8("휴가 규정 2025.pdf"));
        QVERIFY(f.standin().requests("GET", QStringLiteral("/v1/documents/detail/doc-12")).size() >= 1);
        QVERIFY(f.grab(QStringLiteral("phone-agent-source-preview-") + lang));

        QCOMPARE(f.promptFiles(), 0);
        QVERIFY(f.app().click(QStringLiteral("filePreviewSheetAddToChat")));
        QVERIFY(f.previewClosed());
        QVERIFY(f.settle([&] { return !f.app().find(QStringLiteral("sourceSheetPanel")) && f.promptFiles() == 1; }));

        const qsizetype before = f.sends();
        QVERIFY(f.askInChat(QStringLiteral("Summarize the leave policy")));
        QVERIFY(f.settle([&] { return f.sends() == before + 1 && f.answerBubbles().size() == 2 && !f.content()->isBusy(); }));
        const auto sent = f.standin().requests("POST", kChat).constLast();
        QVERIFY2(sent.body.contains("leave-policy-2025.pdf"), sent.body.constData());
        // The earlier answer's follow-up questions went with the new prompt.
        QVERIFY(!f.answer(0)->followUps().isEmpty());
        QVERIFY(!f.answer(0)->showFollowUps());
        QVERIFY(!f.inAnswer(0, QStringLiteral("followUps")));

        // The tile names its file and opens it.
        QQuickItem *tile = nullptr;
        QVERIFY(f.settle([&] { return (tile = f.app().find(QStringLiteral("userAttachment"))) != nullptr; }));
        QCOMPARE(tile->property("accessibleName").toString(), QString::fromUtf8("휴가 규정 2025.pdf"));
        QVERIFY(tile->property("activeFocusOnTab").toBool());
        f.scrollTo(tile);
        QVERIFY(f.grab(QStringLiteral("phone-agent-attachment-") + lang));
        QVERIFY(f.app().click(tile));
        QTRY_VERIFY_WITH_TIMEOUT(f.app().find(QStringLiteral("filePreviewPdf")), 30000);
        // Its "Add to Chat" puts the file into the next prompt again.
        QCOMPARE(f.promptFiles(), 0);
        QVERIFY(f.app().click(QStringLiteral("filePreviewSheetAddToChat")));
        QVERIFY(f.previewClosed());
        QVERIFY(f.settle([&] { return f.promptFiles() == 1; }));

        // A cited document that is a canvas opens over the chat instead, and
        // the sheet goes.
        for (auto &document : f.standin().data()[QStringLiteral("document")]["documents"]) {
            if (document.value("id", "") == "doc-13")
                document["sourceType"] = "canvas";
        }
        QQuickItem *sourcesButton = f.inAnswer(0, QStringLiteral("agentSources"));
        QVERIFY(sourcesButton);
        f.scrollTo(sourcesButton);
        QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
        QVERIFY(f.app().click(sourcesButton));
        QVERIFY(f.app().waitFor(QStringLiteral("sourceSheetPanel")));
        QList<QQuickItem *> rows;
        QVERIFY(f.settle([&] {
            rows = testing::itemsNamed(f.window().contentItem(), QStringLiteral("sourceFileRow"));
            rows.removeIf([](QQuickItem *row) { return !row->isVisible(); });
            return rows.size() == 2 && testing::waitUntilStill(f.window(), {}, 200);
        }));
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        QVERIFY(f.app().click(rows.at(1)));
        QVERIFY(f.settle([&] { return f.app().find(QStringLiteral("canvasPage")) && !f.app().find(QStringLiteral("sourceSheetPanel")); }));
        QVERIFY(f.app().waitFor(QStringLiteral("canvasBackButton")));
        QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QVERIFY(f.settle([&] { return !f.app().find(QStringLiteral("canvasPage")); }));
    }

    // An export's download saves the file into the folder the person picks.
    void exportDownloads_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void exportDownloads()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        PhoneChat f(locale);
        standin::demo_files::addDemoFiles(f.standin());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto &picker = f.app().app().platform().add(std::make_unique<platform::FakeFilePicker>());
        picker.pickedFolder = QUrl::fromLocalFile(folder.path());

        QVERIFY(f.ask(QStringLiteral("export")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.answer(0)->statusWord() == QLatin1String("complete"); }));
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        QQuickItem *download = nullptr;
        QVERIFY(f.settle([&] { return (download = f.inAnswer(0, QStringLiteral("fileExportDownload"))) != nullptr; }));
        f.scrollTo(download);
        const QString storagePath = QStringLiteral("/storage/exports/sales.xlsx");
        QCOMPARE(f.standin().requests("GET", storagePath).size(), 0);
        QVERIFY(f.app().click(download));
        const QString saved = folder.filePath(QString::fromUtf8("2025-매출-요약.xlsx"));
        QVERIFY(f.settle([&] { return QFileInfo::exists(saved); }));
        QCOMPARE(f.standin().requests("GET", storagePath).size(), 1);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto stored = f.standin().storage().object(QStringLiteral("exports/sales.xlsx"));
        QVERIFY(stored);
        QCOMPARE(file.readAll(), stored->bytes);
        QVERIFY(f.grab(QStringLiteral("phone-agent-export-saved-") + lang));
    }

    void filenameQuestionSendsOnce_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void filenameQuestionSendsOnce()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        PhoneChat f(locale);

        QVERIFY(f.ask(QStringLiteral("which file")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.answer(0)->statusWord() == QLatin1String("complete"); }));
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        QTRY_VERIFY(f.inAnswer(0, QStringLiteral("filenameCard")));
        QQuickItem *confirm = f.inAnswer(0, QStringLiteral("filenameConfirm"));
        QVERIFY(confirm);
        QVERIFY(f.grab(QStringLiteral("phone-agent-filename-") + lang));

        // A pick, then the confirmation: one follow-up names the file.
        QQuickItem *row = f.inAnswer(0, QStringLiteral("candidateRow"));
        QVERIFY(row);
        f.scrollTo(row);
        QVERIFY(f.app().click(row));
        QTRY_VERIFY(f.answer(0)->filenameCard()->canConfirm());
        f.scrollTo(confirm);
        QVERIFY(f.grab(QStringLiteral("phone-agent-filename-picked-") + lang));
        const qsizetype before = f.sends();
        // The answer to the confirmation waits on its first event until the
        // second confirmation has been tried.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"holdAfter", 1}};
        const qsizetype streamsBefore = f.standin().streams().size();
        QVERIFY(f.app().click(confirm));
        QTRY_COMPARE(f.sends(), before + 1);
        // Only a stream that has begun is held, and let go below.
        QTRY_VERIFY(f.standin().streams().size() == streamsBefore + 1 && f.standin().streams().last().piecesWritten == 1);
        QVERIFY(f.answer(0)->filenameCard()->locked());
        QVERIFY(f.content()->isBusy());
        // Confirming again while that answer runs sends nothing.
        QQuickItem *change = f.inAnswer(0, QStringLiteral("filenameChangeSelection"));
        QVERIFY(change);
        QVERIFY(f.app().click(change));
        QTRY_VERIFY(f.inAnswer(0, QStringLiteral("filenameConfirm")));
        QVERIFY(f.answer(0)->filenameCard()->canConfirm());
        // The card has grown by its buttons: the confirmation is brought
        // into view before it is pressed.
        QQuickItem *confirmAgain = f.inAnswer(0, QStringLiteral("filenameConfirm"));
        f.scrollTo(confirmAgain);
        QVERIFY(f.app().click(confirmAgain));
        QTRY_VERIFY(f.answer(0)->filenameCard()->locked());
        testing::drainEvents();
        QCOMPARE(f.sends(), before + 1);
        f.standin().releaseHeldStreams();
        QVERIFY(f.settle([&] { return f.answerBubbles().size() == 2 && !f.content()->isBusy(); }));
        QCOMPARE(f.sends(), before + 1);
        const auto sent = f.standin().requests("POST", kChat).constLast();
        QVERIFY2(sent.body.contains("doc-31"), sent.body.constData());
        QVERIFY(f.answer(0)->filenameCard()->locked());
        QTRY_VERIFY(f.inAnswer(1, QStringLiteral("resolvedSourceChip")));
        QVERIFY(f.grab(QStringLiteral("phone-agent-filename-confirmed-") + lang));
    }

    // A long paragraph of an answer reads as one paragraph while it streams
    // and once it has ended: the words after each cut go on along the line
    // of the words before it.
    void longParagraphRunsOn_data() { testing::addLongParagraphRows(); }
    void longParagraphRunsOn()
    {
        QFETCH(QString, locale);
        QFETCH(QString, sentence);
        const QString lang = locale.left(2);
        PhoneChat f(locale);
        json::Json events = json::Json::array();
        for (int i = 0; i < 10; ++i)
            events.push_back({{"type", "text"}, {"content", sentence.repeated(8).toStdString()}});
        f.standin().data()[QStringLiteral("agent_scripts")]["scripts"].push_back(
            {{"name", "long paragraph"}, {"triggers", {"one long paragraph"}}, {"events", events}});
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"holdAfter", 6}};
        QVERIFY(f.ask(QStringLiteral("one long paragraph")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.answer(0)->displayText().size() > 1300; }));
        QVERIFY(f.answer(0)->answerStreaming());
        testing::drainEvents();
        QVERIFY(f.grab(QStringLiteral("phone-agent-long-paragraph-streaming-") + lang));
        QQuickItem *bubble = f.answerBubbles().constFirst();
        QVERIFY2(testing::piecesRunningOn(bubble) >= 1, qPrintable(QString::number(testing::piecesRunningOn(bubble))));

        f.standin().releaseHeldStreams();
        QVERIFY(f.settle([&] { return f.answer(0)->statusWord() == QLatin1String("complete") && !f.content()->isBusy(); }));
        testing::drainEvents();
        QVERIFY(f.grab(QStringLiteral("phone-agent-long-paragraph-") + lang));
        QVERIFY2(testing::piecesRunningOn(bubble) >= 1, qPrintable(QString::number(testing::piecesRunningOn(bubble))));
    }

    // Every block kind of one answer, each brought into view and grabbed;
    // its canvas card opens the canvas over the chat.
    void everyBlockKind_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void everyBlockKind()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        PhoneChat f(locale);

        QVERIFY(f.ask(QStringLiteral("every block")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.answer(0)->statusWord() == QLatin1String("complete"); }));
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        agentview::AgentBubbleState *answer = f.answer(0);
        QVERIFY(answer->hasCanvas());
        QCOMPARE(answer->exportCards().size(), 3);
        QVERIFY(!answer->followUps().isEmpty());
        if (!answer->timelineExpanded())
            QVERIFY(f.app().click(f.inAnswer(0, QStringLiteral("reasoningHeader"))));
        QTRY_VERIFY(f.inAnswer(0, QStringLiteral("toolCallRow")));

        const QStringList blocks = {QStringLiteral("toolCallRow"), QStringLiteral("codeTimelineRow"), QStringLiteral("filenameCard"),
                                    QStringLiteral("agentCanvasCard"), QStringLiteral("fileExportCard"), QStringLiteral("followUps")};
        for (const QString &block : blocks) {
            QQuickItem *item = f.inAnswer(0, block);
            QVERIFY2(item, qPrintable(block));
            f.scrollTo(item);
            QVERIFY(f.grab(QStringLiteral("phone-agent-block-") + block + u'-' + lang));
        }
        // The export the answer ended without says so, and nothing on the
        // page keeps loading.
        QQuickItem *failed = f.inAnswer(0, QStringLiteral("fileExportFailed"));
        QVERIFY(failed);
        f.scrollTo(failed);
        QCOMPARE(testing::firstVisible(failed, QStringLiteral("fileExportTitle"))->property("text").toString(), QStringLiteral("memo.pdf"));
        QCOMPARE(testing::firstVisible(failed, QStringLiteral("fileExportType"))->property("text").toString(),
                 S::current().error_export_failed());
        QVERIFY(!testing::firstVisible(failed, QStringLiteral("fileExportDownload")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.grab(QStringLiteral("phone-agent-export-failed-") + lang));
        // The web results of the search are links; the code run's code shows.
        QQuickItem *toggle = f.inAnswer(0, QStringLiteral("codeToggle"));
        QVERIFY(toggle);
        f.scrollTo(toggle);
        QVERIFY(f.app().click(toggle));
        QTRY_VERIFY(f.inAnswer(0, QStringLiteral("codePanel")));
        QVERIFY(f.grab(QStringLiteral("phone-agent-block-code-") + lang));

        QQuickItem *open = f.inAnswer(0, QStringLiteral("canvasOpen"));
        QVERIFY(open);
        f.scrollTo(open);
        QVERIFY(f.app().click(open));
        QVERIFY(f.app().waitFor(QStringLiteral("canvasPage")));
        // While the canvas loads, its loading overlay takes every tap, the
        // back arrow's too.
        const auto loaded = [&] {
            QQuickItem *page = f.app().find(QStringLiteral("canvasPage"));
            QObject *screen = page ? page->findChild<QObject *>(QStringLiteral("canvasScreenState")) : nullptr;
            return screen && !screen->property("busy").toBool();
        };
        QVERIFY(f.settle([&] { return loaded() && testing::waitUntilStill(f.window(), {}, 200); }));
        QVERIFY(f.grab(QStringLiteral("phone-agent-canvas-") + lang));
        // Back leaves the canvas for the chat.
        QVERIFY(f.app().waitFor(QStringLiteral("canvasBackButton")));
        QVERIFY(f.app().click(QStringLiteral("canvasBackButton")));
        QVERIFY(f.settle([&] { return !f.app().find(QStringLiteral("canvasPage")); }));
        QVERIFY(f.inAnswer(0, QStringLiteral("agentCanvasCard")));
        // Escape and the system's back key close it as the arrow does.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
            QVERIFY(f.app().click(f.inAnswer(0, QStringLiteral("canvasOpen"))));
            QVERIFY(f.app().waitFor(QStringLiteral("canvasBackButton")));
            QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
            QTest::keyClick(&f.window(), key);
            QVERIFY2(f.settle([&] { return !f.app().find(QStringLiteral("canvasPage")); }), qPrintable(QString::number(key)));
            QVERIFY(f.inAnswer(0, QStringLiteral("agentCanvasCard")));
        }
    }

    // On the phone a drag over an answer's words, over the person's own
    // prompt or over a code run's code scrolls the messages, by finger or
    // mouse, and selects nothing; a long press selects the word under it.
    void wordsScrollByDragAndSelectByLongPress_data()
    {
        QTest::addColumn<QString>("within");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byTouch");
        for (const bool touch : {true, false}) {
            const char *how = touch ? "touch" : "mouse";
            QTest::addRow("answer, %s", how) << QString() << QStringLiteral("answerText") << touch;
            QTest::addRow("prompt, %s", how) << QString() << QStringLiteral("userPromptText") << touch;
            QTest::addRow("code run, %s", how) << QStringLiteral("codePanel") << QStringLiteral("codeText") << touch;
        }
    }

    void wordsScrollByDragAndSelectByLongPress()
    {
        QFETCH(QString, within);
        QFETCH(QString, text);
        QFETCH(bool, byTouch);
        PhoneChat f(QStringLiteral("en_US"));
        QVERIFY(f.ask(QStringLiteral("every block")));
        // The whole answer is sent before the app's clock moves on: its time
        // limits run on that clock, faster than a busy machine sends. Then
        // the long answer's reveal, on the same clock, runs as far as it
        // takes, however slow each look is.
        QVERIFY(QTest::qWaitFor([&] {
            return !f.standin().streams().isEmpty()
                && f.standin().streams().last().state == standin::StreamRecord::State::Completed;
        }, 30000));
        QVERIFY(f.app().clock().advanceUntilMoved(
            [&] { return f.answer(0) && f.answer(0)->statusWord() == QLatin1String("complete"); }, 32, 60000));
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        QQuickItem *list = f.app().find(QStringLiteral("agentMessageList"));
        QVERIFY(list);
        QVERIFY(f.settle([&] { return !list->property("moving").toBool(); }));
        QVERIFY(testing::waitUntilStill(f.window()));
        if (within == QLatin1String("codePanel")) {
            // The code run's code, shown from the timeline.
            if (!f.answer(0)->timelineExpanded())
                QVERIFY(f.app().click(f.inAnswer(0, QStringLiteral("reasoningHeader"))));
            QQuickItem *toggle = nullptr;
            QTRY_VERIFY((toggle = f.inAnswer(0, QStringLiteral("codeToggle"))) != nullptr);
            f.scrollTo(toggle);
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(f.app().click(toggle));
            QTRY_VERIFY(f.inAnswer(0, QStringLiteral("codePanel")));
            QVERIFY(testing::waitUntilStill(f.window()));
        }
        // The texts looked at: all of that name, or those inside the shown
        // code run.
        const auto texts = [&] {
            QList<QQuickItem *> found;
            const QList<QQuickItem *> holders = within.isEmpty() ? QList<QQuickItem *>{list} : testing::itemsNamed(list, within);
            for (QQuickItem *holder : holders) {
                if (holder->isVisible())
                    found << testing::itemsNamed(holder, text);
            }
            return found;
        };
        // The start of the first line of the longest such text, brought to
        // the top of the messages.
        const auto textStart = [&]() -> QPoint {
            QQuickItem *longest = nullptr;
            for (QQuickItem *item : texts()) {
                if (item->isVisible() && (!longest || item->property("length").toInt() > longest->property("length").toInt()))
                    longest = item;
            }
            if (!longest)
                return {};
            f.scrollTo(longest);
            (void)testing::waitUntilStill(f.window());
            return longest->mapToScene(QPointF(24, 10)).toPoint();
        };
        const auto selected = [&] {
            QStringList found;
            for (QQuickItem *item : texts()) {
                if (!item->property("selectedText").toString().isEmpty())
                    found << item->property("selectedText").toString();
            }
            return found;
        };
        QPoint from = textStart();
        QVERIFY(!from.isNull());
        const qreal before = list->property("contentY").toReal();
        // Towards the start when there is room above, else towards the end
        // (the prompt is the first message).
        const bool down = before > 40;
        const QPoint to = from + QPoint(0, down ? 240 : -std::min(240, from.y() - 10));
        if (byTouch) {
            QVERIFY(testing::dragByTouch(f.window(), f.app().clock(), from, to, 8, 16));
        } else {
            const testing::NoLongPress drag;
            QTest::mousePress(&f.window(), Qt::LeftButton, {}, from);
            for (int i = 1; i <= 8; ++i)
                QTest::mouseMove(&f.window(), from + (to - from) * i / 8, 16);
            QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, to, 16);
        }
        QVERIFY(f.settle([&] { return !list->property("moving").toBool(); }));
        QCOMPARE(selected(), QStringList());
        const qreal after = list->property("contentY").toReal();
        QVERIFY2(down ? after < before - 20 : after > before + 20, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));

        // A press held still selects the word under it once held long
        // enough; the lift keeps it.
        list->setProperty("contentY", before);
        QVERIFY(testing::waitUntilStill(f.window()));
        from = textStart();
        QVERIFY(!from.isNull());
        if (byTouch)
            QTest::touchEvent(&f.window(), testing::touchScreen()).press(0, from, &f.window());
        else
            QTest::mousePress(&f.window(), Qt::LeftButton, {}, from);
        QTRY_COMPARE_WITH_TIMEOUT(selected().size(), 1,
                                  3 * QGuiApplication::styleHints()->mousePressAndHoldInterval() + 2000);
        if (byTouch)
            QTest::touchEvent(&f.window(), testing::touchScreen()).release(0, from, &f.window());
        else
            QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, from);
        const QString word = selected().value(0).trimmed();
        QVERIFY2(!word.isEmpty() && !word.contains(u' '), qPrintable(word));
        if (byTouch) {
            const QString what = QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0).replace(u' ', u'-');
            QVERIFY(f.grab(QStringLiteral("phone-agent-%1-word-selected-en").arg(what)));
        }
    }

    // A conversation of several answers, resting at its end as a person
    // finds it when the last answer has come: a drag down (finger or
    // mouse) or the wheel turned up shows earlier answers, and nothing
    // along the way leaves a blank under the last one.
    void scrollsBackFromItsEnd_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("reopened");
        for (const bool reopened : {false, true}) {
            const char *when = reopened ? "opened again" : "just answered";
            QTest::addRow("touch drag, %s", when) << "touch" << reopened;
            QTest::addRow("mouse drag, %s", when) << "mouse" << reopened;
            QTest::addRow("wheel, %s", when) << "wheel" << reopened;
        }
    }

    void scrollsBackFromItsEnd()
    {
        QFETCH(QString, how);
        QFETCH(bool, reopened);
        PhoneChat f(QStringLiteral("en_US"));
        const QStringList prompts(5, QStringLiteral("Summarize the leave policy"));
        QVERIFY(f.ask(prompts.first()));
        QVERIFY(f.settle([&] { return f.answerBubbles().size() == 1 && !f.content()->isBusy(); }));
        for (qsizetype i = 1; i < prompts.size(); ++i) {
            QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
            QVERIFY(f.askInChat(prompts.at(i)));
            QVERIFY2(f.settle([&] { return f.sends() == i + 1 && !f.content()->isBusy(); }), qPrintable(prompts.at(i)));
        }
        if (reopened) {
            // Left for a new chat and opened again from the drawer: its
            // answers come from the stored history.
            const QString id = f.content()->conversationId();
            QVERIFY(!id.isEmpty());
            QVERIFY(f.settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
            QVERIFY(f.app().click(QStringLiteral("chatCloseButton")));
            QVERIFY(f.settle([&] { return f.content()->conversationId().isEmpty() && testing::waitUntilStill(f.window(), {}, 200); }));
            QVERIFY(f.app().click(QStringLiteral("chatMenuButton")));
            QQuickItem *row = nullptr;
            QVERIFY(f.settle([&] {
                for (QQuickItem *candidate : testing::itemsNamed(f.window().contentItem(), QStringLiteral("drawerConversationRow"))) {
                    if (candidate->isVisible() && candidate->property("conversationId").toString() == id)
                        row = candidate;
                }
                return row != nullptr && testing::waitUntilStill(f.window(), {}, 200);
            }));
            QVERIFY(f.app().click(row));
            QVERIFY(f.settle([&] { return f.content()->conversationId() == id && !f.content()->isResolving() && f.answerBubbles().size() >= 1; }));
        }
        QQuickItem *list = f.app().find(QStringLiteral("agentMessageList"));
        QVERIFY(list);
        QVERIFY(f.settle([&] { return !list->property("moving").toBool() && testing::waitUntilStill(f.window(), {}, 200); }));

        // Under the lowest row made: what the list shows below it, up to the
        // list's lower edge less its margin.
        // The lower edge of the lowest row made, in the list: where the
        // last answer ends on screen.
        const auto lastEnd = [&] {
            auto *content = list->property("contentItem").value<QQuickItem *>();
            qreal lowest = -1;
            for (QQuickItem *row : content->childItems()) {
                if (row->isVisible() && row->height() > 0)
                    lowest = std::max(lowest, row->mapToItem(list, QPointF(0, row->height())).y());
            }
            return lowest;
        };
        const auto blankBelowLast = [&] { return list->height() - list->property("bottomMargin").toReal() - lastEnd(); };
        const qreal start = lastEnd();

        // Looked at after each step of the gesture: the blank under the
        // last answer, and how far the messages went back the other way.
        qreal worstBlank = 0;
        qreal backwards = 0;
        qreal last = start;
        const auto look = [&] {
            (void)f.window().grabWindow();
            worstBlank = std::max(worstBlank, blankBelowLast());
            const qreal now = lastEnd();
            backwards = std::max(backwards, last - now);
            last = now;
        };
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, 60)).toPoint();
        const QPoint to = from + QPoint(0, 450);
        QVERIFY(list->mapToScene(QPointF(0, list->height())).y() > to.y());
        if (how == QLatin1String("touch")) {
            const testing::NoLongPress drag;
            QTest::touchEvent(&f.window(), testing::touchScreen()).press(0, from, &f.window());
            for (int i = 1; i <= 15; ++i) {
                f.app().clock().advance(16);
                QVERIFY(testing::moveByTouch(f.window(), from + (to - from) * i / 15));
                look();
            }
            QTest::touchEvent(&f.window(), testing::touchScreen()).release(0, to, &f.window());
        } else if (how == QLatin1String("mouse")) {
            const testing::NoLongPress drag;
            QTest::mousePress(&f.window(), Qt::LeftButton, {}, from);
            for (int i = 1; i <= 15; ++i) {
                QTest::mouseMove(&f.window(), from + (to - from) * i / 15, 16);
                look();
            }
            QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, to, 16);
        } else {
            // Six notches up, a turn at a time as a person's wheel gives them.
            for (int notch = 1; notch <= 6; ++notch) {
                QWheelEvent event(from, f.window().mapToGlobal(QPointF(from)), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                event.setTimestamp(ulong(1000 + 400 * notch));
                QCoreApplication::sendEvent(&f.window(), &event);
                QVERIFY(f.settle([&] {
                    look();
                    return !list->property("moving").toBool();
                }));
            }
        }
        QVERIFY(f.settle([&] {
            look();
            return !list->property("moving").toBool() && testing::waitUntilStill(f.window(), {}, 200);
        }));
        look();
        // The drag takes the messages along (less what it takes to start a
        // drag); six notches of the wheel go back as far.
        const qreal moved = lastEnd() - start;
        QVERIFY2(moved > 350, qPrintable(QStringLiteral("moved by %1").arg(moved)));
        QVERIFY2(backwards < 1, qPrintable(QStringLiteral("went %1 the other way").arg(backwards)));
        QVERIFY2(worstBlank < 2, qPrintable(QStringLiteral("a blank of %1 under the last answer").arg(worstBlank)));
    }

    // The recorded answers give, through the phone's chat, the messages
    // they give the session on its own.
    void replaysAsRecorded_data()
    {
        QTest::addColumn<QString>("name");
        const QString folder = qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/tests/services/chat_engine/fixtures");
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.sse")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file.chopped(4))) << folder + u'/' + file.chopped(4);
    }

    void replaysAsRecorded()
    {
        QFETCH(QString, name);
        QFile recorded(name + QStringLiteral(".sse"));
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QByteArray bytes = recorded.readAll();
        QFile expectedFile(name + QStringLiteral(".expected.json"));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const json::Json expected = json::parse(expectedFile.readAll());

        PhoneChat f(QStringLiteral("en_US"));
        f.standin().route("POST", kChat, [bytes](const standin::Request &) {
            return standin::recordedAnswer(bytes, standin::Json::object()).withHeader("x-conversation-id", "aconv-replay");
        });
        QVERIFY(f.ask(QStringLiteral("replay")));
        QVERIFY(f.settle([&] { return f.answer(0) && f.content()->session() && !f.content()->session()->isAnswering(); }));
        const chat::AgentMessageModel &last = f.content()->session()->controller().messages().constLast();
        QCOMPARE(chat::messageStatusWord(last.status), QString::fromStdString(expected["status"].get<std::string>()));
        QCOMPARE(last.text, QString::fromStdString(expected["text"].get<std::string>()));
        QCOMPARE(QString::fromStdString(withoutTimes(last.metadata ? *last.metadata : json::Json()).dump(2)),
                 QString::fromStdString(withoutTimes(expected["metadata"]).dump(2)));
        json::Json citations = json::Json::array();
        for (const json::Json &citation : last.citations)
            citations.push_back(citation);
        QCOMPARE(QString::fromStdString(citations.dump(2)), QString::fromStdString(expected["citations"].dump(2)));
        // The page's bubble shows that message.
        agentview::AgentBubbleState *bubble = f.answer(0);
        QCOMPARE(bubble->messageId(), last.id);
        QCOMPARE(bubble->statusWord(), chat::messageStatusWord(last.status));
        QCOMPARE(bubble->displayText().isEmpty(), last.text.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestAgentChatScreen)
#include "tst_agent_chat_screen.moc"
