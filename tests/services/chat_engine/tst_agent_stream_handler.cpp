// Stream events applied to an answer: what each event type does to the
// message, which hooks run, and what is dropped.

#include "harness/test_registry.h"
#include "harness/metatypes.h"
#include "services/chat_engine/agent_stream_handler.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::chat;
using json::Json;

namespace {

// The 5 milliseconds show that times are written with three padded digits: the rows below expect
// "2026-03-01T09:00:00.005", local time without a zone.
const QDateTime kFirst(QDate(2026, 3, 1), QTime(9, 0, 0, 5), Qt::LocalTime);

// A chat with an earlier answer "old" and the answer "a" being streamed.
struct Chat {
    // Members are set up in the order they are declared, so the controller has to stay above the
    // handler that is built with it. The hooks capture this, so a Chat must not be copied or
    // moved: the copied hooks would still write into the first object.
    AgentChatController controller;
    // All hooks write into one list, as "name:id" or "name:id:text", so a test checks the order
    // between different hooks as well as their arguments.
    QStringList hooks;
    // Read anew at each call of the handler's clock function. No test here changes it, which is
    // why createdAt and updatedAt come out equal in the rows below.
    QDateTime now = kFirst;
    AgentStreamHandler handler{controller,
                               AgentStreamHooks{
                                   [this](const QString &id) { hooks << QStringLiteral("update:") + id; },
                                   [this](const QString &id, const QString &text) { hooks << QStringLiteral("text:") + id + u':' + text; },
                                   [this](const QString &id) { hooks << QStringLiteral("error:") + id; },
                                   [this](const QString &title) { hooks << QStringLiteral("title:") + title; },
                                   [this](const QString &id) { hooks << QStringLiteral("done:") + id; },
                                   [this] { hooks << QStringLiteral("end"); },
                               },
                               [this] { return now; }};

    Chat()
    {
        // Both answers get fixed ids in place of the stub's own, so that events and expected hooks
        // can name them. This one is already complete, while the stub for "a" keeps the default
        // status, streaming.
        AgentMessageModel old = AgentMessageModel::assistantStub(kFirst, MessageStatus::complete);
        old.id = QStringLiteral("old");
        controller.addMessage(old);
        AgentMessageModel answer = AgentMessageModel::assistantStub(kFirst);
        answer.id = QStringLiteral("a");
        controller.addMessage(answer);
    }

    // Events as "data:" lines, applied to "a" (lines that are no event are skipped).
    void apply(const QStringList &lines, const QString &id = QStringLiteral("a"))
    {
        // A line with broken JSON is skipped without a word, so a typing mistake in a test's event
        // shows only through the result. "[DONE]" does pass, as the event of type "__done__".
        for (const QString &line : lines) {
            if (const std::optional<AgentSseEvent> event = AgentSseEvent::parse(QStringLiteral("data: ") + line))
                handler.handleEvent(*event, id);
        }
    }

    // The id must be one the controller holds, "old" or "a", because the result is dereferenced
    // unchecked. unknownMessage therefore looks at the hooks and the message count instead.
    const AgentMessageModel &message(const QString &id = QStringLiteral("a")) { return *controller.message(id); }
    QString metadata(const QString &id = QStringLiteral("a"))
    {
        // "none" means that no metadata was ever set, which the rows keep apart from metadata
        // holding an empty list.
        const auto &meta = message(id).metadata;
        return meta ? QString::fromUtf8(json::dump(*meta)) : QStringLiteral("none");
    }
};

} // namespace

class TestAgentStreamHandler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Metadata after a few events, by event type.
    void metadata_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("metadata");
        // Each event adds one entry: a text as it is, an object as its JSON text, and missing
        // content as an empty text.
        QTest::newRow("reasoning") << QStringList{R"({"type":"reasoning","content":"찾는 중"})", R"({"type":"reasoning","content":{"n":1}})",
                                                  R"({"type":"reasoning"})"}
                                   << QStringLiteral("{\"reasoning\":[\"찾는 중\",\"{\\\"n\\\":1}\",\"\"]}");
        // The second event finds t1 again and changes that entry. The name and createdAt stay from
        // the first event, the status is replaced, and the result and updatedAt are added at the
        // end.
        QTest::newRow("tool call upsert")
            << QStringList{R"({"type":"tool_calls","content":{"id":"t1","name":"search","status":"executing"}})",
                           R"({"type":"tool_calls","content":{"id":"t1","status":"completed","result":"1 doc"}})"}
            << QStringLiteral(R"({"toolCalls":[{"id":"t1","name":"search","status":"completed","createdAt":"2026-03-01T09:00:00.005",)"
                              R"("result":"1 doc","updatedAt":"2026-03-01T09:00:00.005"}]})");
        // Without an id no entry is made, but the empty list is already there. Content that is not
        // an object, in the next row, leaves the metadata unset.
        QTest::newRow("tool call without id") << QStringList{R"({"type":"tool_calls","content":{"name":"search"}})"}
                                              << QStringLiteral(R"({"toolCalls":[]})");
        QTest::newRow("tool call not an object") << QStringList{R"({"type":"tool_calls","content":"x"})"} << QStringLiteral("none");
        // The second event has a text where the list should be, and the questions of the first one
        // stay.
        QTest::newRow("follow-ups") << QStringList{R"({"type":"follow_up_questions","content":{"questions":["반차는?","Why?"]}})",
                                                   R"({"type":"follow_up_questions","content":{"questions":"no list"}})"}
                                    << QStringLiteral(R"({"followUpQuestions":["반차는?","Why?"]})");
        // The ambiguous content is kept whole, with query_text in the spelling of the stream.
        // Other fields are renamed on the way in, such as exit_code to exitCode further down.
        QTest::newRow("filename question") << QStringList{R"({"type":"filename_resolution","content":{"status":"resolved"}})",
                                                          R"({"type":"filename_resolution","content":{"status":"ambiguous","candidates":[{"docId":"d1"}],"query_text":"보고서"}})"}
                                           << QStringLiteral(R"({"filenameResolution":{"status":"ambiguous","candidates":[{"docId":"d1"}],"query_text":"보고서"}})");
        // Export documents add up in the order they arrive; the second does not replace the first.
        QTest::newRow("export documents") << QStringList{R"({"type":"file_export_document","content":{"id":"x1"}})",
                                                         R"({"type":"file_export_document","content":{"id":"x2"}})"}
                                          << QStringLiteral(R"({"fileExportDocuments":[{"id":"x1"},{"id":"x2"}]})");
        // Whatever the first two pieces have built up, the code of the pending event takes its
        // place: the result is "y = 2", not "x = 1y = 2". The sandbox event then finds the run by
        // the same id and sets both status and sandboxStatus.
        QTest::newRow("code pieces join, pending replaces")
            << QStringList{R"({"type":"code_execution","content":{"id":"c1","code":"x = ","language":"python"}})",
                           R"({"type":"code_execution","content":{"id":"c1","code":"1","status":"generating"}})",
                           R"({"type":"code_execution","content":{"id":"c1","code":"y = 2","status":"pending"}})",
                           "{\"type\":\"sandbox_execution\",\"content\":{\"id\":\"c1\",\"status\":\"done\",\"stdout\":\"2\\n\",\"exit_code\":0}}"}
            << QStringLiteral(R"({"codeExecutions":[{"id":"c1","status":"done","sandboxStatus":"done","code":"y = 2",)"
                              "\"language\":\"python\",\"stdout\":\"2\\n\",\"exitCode\":0}]}");
        // An empty code in a pending event does not wipe the code collected so far, so "a"
        // remains. No event names a language here, and the run still gets "python".
        QTest::newRow("code piece appends after pending")
            << QStringList{R"({"type":"code_execution","content":{"id":"c1","code":"a"}})",
                           R"({"type":"code_execution","content":{"id":"c1","code":"","status":"pending"}})",
                           R"({"type":"sandbox_execution","content":{"id":"c1","status":"error","stderr":"boom","exit_code":1}})"}
            << QStringLiteral(R"({"codeExecutions":[{"id":"c1","status":"error","sandboxStatus":"error","code":"a",)"
                              R"("language":"python","stderr":"boom","exitCode":1}]})");
        // A text where a whole number belongs drops the whole event, not just that field: not even
        // an empty list is left, unlike in the next row.
        QTest::newRow("exit code not an integer") << QStringList{R"({"type":"code_execution","content":{"id":"c1","exit_code":"0"}})"}
                                                  << QStringLiteral("none");
        // A sandbox result does not create a run. An unknown id leaves only the empty list behind.
        QTest::newRow("sandbox without its run") << QStringList{R"({"type":"sandbox_execution","content":{"id":"zz"}})"}
                                                 << QStringLiteral(R"({"codeExecutions":[]})");
        // The ready event changes the entry with its id: f1 gets its final name, its downloadUrl
        // and isReady, while f2 stays not ready and has no downloadUrl member at all. The id
        // "nope" matches no export and adds none. The format of the start event lands in mimeType
        // as it stands, "docx".
        QTest::newRow("file export start and ready")
            << QStringList{R"({"type":"file_export_start","content":{"id":"f1","title":"보고서","documentId":"doc-1","format":"docx"}})",
                           R"({"type":"file_export_start","content":{"id":"f2","file_name":"b.pdf"}})",
                           R"({"type":"file_export_ready","content":{"id":"f1","filename":"보고서.docx","download_url":"files.example/f1"}})",
                           R"({"type":"file_export_ready","content":{"id":"nope"}})"}
            << QStringLiteral(R"({"fileExports":[{"id":"f1","fileName":"보고서.docx","mimeType":"docx","documentId":"doc-1",)"
                              R"("downloadUrl":"files.example/f1","slides":[],"isReady":true},)"
                              R"({"id":"f2","fileName":"b.pdf","mimeType":"","documentId":"","slides":[],"isReady":false}]})");
        // The result of a completed code_file_export call can carry the ready data inside an HTML
        // comment. Line breaks and tabs around the marker and inside its JSON are accepted. The
        // export f1 becomes ready, and the tool call is stored as well, with its result text
        // unchanged. fileExports stands first because the start event came first.
        QTest::newRow("export marker in a completed tool call")
            << QStringList{R"({"type":"file_export_start","content":{"id":"f1","file_name":"a.xlsx"}})",
                           "{\"type\":\"tool_calls\",\"content\":{\"id\":\"t9\",\"name\":\"code_file_export\",\"status\":\"completed\",\"result\":\"ok <!--\\n CODE_FILE_EXPORT_RESULT\\t{\\\"id\\\":\\\"f1\\\",\\n\\\"download_url\\\":\\\"files.example/a\\\"}  \\n-->\"}}"}
            << QStringLiteral(R"({"fileExports":[{"id":"f1","fileName":"a.xlsx","mimeType":"","documentId":"",)"
                              R"("downloadUrl":"files.example/a","slides":[],"isReady":true}],)"
                              "\"toolCalls\":[{\"id\":\"t9\",\"name\":\"code_file_export\",\"status\":\"completed\",\"result\":\"ok <!--\\n CODE_FILE_EXPORT_RESULT\\t{\\\"id\\\":\\\"f1\\\",\\n\\\"download_url\\\":\\\"files.example/a\\\"}  \\n-->\","
                              R"("createdAt":"2026-03-01T09:00:00.005"}]})");
        // A marker whose JSON cannot be read leaves the export not ready, but the tool call itself
        // is still recorded.
        QTest::newRow("export marker with bad json")
            << QStringList{R"({"type":"file_export_start","content":{"id":"f1"}})",
                           R"({"type":"tool_calls","content":{"id":"t9","name":"code_file_export","status":"completed","result":"<!-- CODE_FILE_EXPORT_RESULT {nope} -->"}})"}
            << QStringLiteral(R"({"fileExports":[{"id":"f1","fileName":"","mimeType":"","documentId":"","slides":[],"isReady":false}],)"
                              R"("toolCalls":[{"id":"t9","name":"code_file_export","status":"completed","result":"<!-- CODE_FILE_EXPORT_RESULT {nope} -->",)"
                              R"("createdAt":"2026-03-01T09:00:00.005"}]})");
        // The second event has no type at all and is parsed as type "unknown", so both take the
        // path of a type the handler does not know.
        QTest::newRow("unknown type") << QStringList{R"({"type":"mystery","content":{}})", R"({"content":"x"})"} << QStringLiteral("none");
    }

    void metadata()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, metadata);
        Chat chat;
        chat.apply(events);
        // The comparison is of JSON text, so the order of the members counts along with their
        // values. A change that adds a field earlier or later fails these rows.
        QCOMPARE(chat.metadata(), metadata);
    }

    void textAndStatus()
    {
        Chat chat;
        // The empty text and the number 7 neither add to the answer nor run a hook. The tool call
        // in between sets the status to searching, and the text after it has to bring it back to
        // streaming.
        chat.apply({R"({"type":"text","content":"연차는 "})", R"({"type":"text","content":""})", R"({"type":"text","content":7})",
                    R"({"type":"tool_calls","content":{"id":"t"}})", R"({"type":"text","content":"15일"})"});
        QCOMPARE(chat.message().text, QStringLiteral("연차는 15일"));
        QCOMPARE(chat.message().status, MessageStatus::streaming);
        // The text hook gets the whole text so far, not the new piece: the last call carries "연차는
        // 15일", not "15일".
        QCOMPARE(chat.hooks, (QStringList{QStringLiteral("text:a:연차는 "), QStringLiteral("update:a"), QStringLiteral("text:a:연차는 15일")}));

        chat.hooks.clear();
        // The one update comes from the status event. Text that arrives after completion must not
        // reopen the answer, so the status stays complete.
        chat.apply({R"({"type":"status","content":"done"})", R"({"type":"text","content":"!"})"});
        QCOMPARE(chat.message().status, MessageStatus::complete);
        QCOMPARE(chat.message().text, QStringLiteral("연차는 15일!")); // appended, but no text hook
        QCOMPARE(chat.hooks, QStringList{QStringLiteral("update:a")});
    }

    void statusWords_data()
    {
        // A new answer starts as streaming, so a row that expects streaming says that its word was
        // ignored.
        QTest::addColumn<QString>("event");
        QTest::addColumn<MessageStatus>("status");
        QTest::newRow("thinking") << QStringLiteral(R"({"type":"status","content":"thinking"})") << MessageStatus::thinking;
        QTest::newRow("searching") << QStringLiteral(R"({"type":"status","content":"searching"})") << MessageStatus::searching;
        QTest::newRow("done") << QStringLiteral(R"({"type":"status","content":"done"})") << MessageStatus::complete;
        QTest::newRow("error word") << QStringLiteral(R"({"type":"status","content":"error"})") << MessageStatus::error;
        QTest::newRow("case-sensitive") << QStringLiteral(R"({"type":"status","content":"Thinking"})") << MessageStatus::streaming;
        QTest::newRow("no word") << QStringLiteral(R"({"type":"status"})") << MessageStatus::streaming;
        // Content that is present but not a text gives thinking, while missing content, one row
        // up, changes nothing.
        QTest::newRow("not a text") << QStringLiteral(R"({"type":"status","content":1})") << MessageStatus::thinking;
        // The status moves to searching even though the call has no id and so adds no entry to the
        // list.
        QTest::newRow("tool call") << QStringLiteral(R"({"type":"tool_calls","content":{}})") << MessageStatus::searching;
    }

    void statusWords()
    {
        QFETCH(QString, event);
        QFETCH(MessageStatus, status);
        Chat chat;
        chat.apply({event});
        QCOMPARE(chat.message().status, status);
    }

    void citations()
    {
        Chat chat;
        // Sources that are not a list leave the two earlier citations in place, yet the update
        // hook runs for both events.
        chat.apply({R"({"type":"citation_results","content":{"sources":[{"doc_id":"d1"},{"doc_id":"d2"}]}})",
                    R"({"type":"citation_results","content":{"sources":"none"}})"});
        QCOMPARE(chat.message().citations.size(), 2);
        QCOMPARE(chat.hooks, (QStringList{QStringLiteral("update:a"), QStringLiteral("update:a")}));
    }

    void titleAndDone()
    {
        Chat chat;
        // The title is trimmed before the hook gets it, and a title of blanks alone runs no hook.
        // The end line runs only the done hook; the end hook belongs to an error event, as
        // errorIsFinal shows.
        chat.apply({R"({"type":"conversation_title","content":"  휴가 규정  "})", R"({"type":"conversation_title","content":"  "})", "[DONE]"});
        QCOMPARE(chat.hooks, (QStringList{QStringLiteral("title:휴가 규정"), QStringLiteral("done:a")}));
    }

    // An error replaces the text, ends the answer once, and is final.
    void errorIsFinal()
    {
        Chat chat;
        // Streaming is switched on by hand, as apply() does not do it; otherwise the isStreaming
        // check below would hold without the error doing anything.
        chat.controller.setStreaming(true);
        chat.apply({R"({"type":"text","content":"part"})", R"({"type":"canvas_start","content":{"id":"cv"}})",
                    R"({"type":"error"})"});
        QCOMPARE(chat.message().text, AgentStreamHandler::kDefaultError);
        QCOMPARE(chat.message().status, MessageStatus::error);
        QVERIFY(!chat.controller.state().isStreaming);
        // The canvas opened before the error must not stay the target, or later canvas pieces
        // would still have a place to land.
        QCOMPARE(chat.controller.getActiveCanvasTarget(QStringLiteral("a")), std::nullopt);
        // The first two entries are the text hook for "part" and the update from canvas_start.
        // After them the order is fixed: error, update, end.
        QCOMPARE(chat.hooks.mid(2), (QStringList{QStringLiteral("error:a"), QStringLiteral("update:a"), QStringLiteral("end")}));

        chat.hooks.clear();
        // Once an error event has been handled, text, status and reasoning are dropped without a
        // hook. The second error changes nothing either, so the end hook runs only once for the
        // answer.
        chat.apply({R"({"type":"text","content":"more"})", R"({"type":"status","content":"streaming"})",
                    R"({"type":"reasoning","content":"r"})", R"({"type":"error","content":"again"})"});
        QCOMPARE(chat.message().text, AgentStreamHandler::kDefaultError);
        QCOMPARE(chat.message().status, MessageStatus::error);
        QVERIFY(chat.hooks.isEmpty());
    }

    // The error's message shows and ends the answer, whatever came before.
    void errorWithText_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("text");
        QTest::newRow("its message") << QStringList{R"({"type":"error","content":"요금 한도를 넘었습니다"})"}
                                     << QStringLiteral("요금 한도를 넘었습니다");
        // The status word "error" sets the same status as an error event but does not close the
        // answer: the event that follows still puts in its text and runs its hooks. Whether the
        // answer has ended therefore cannot be read from the status alone.
        QTest::newRow("after an error status") << QStringList{R"({"type":"status","content":"error"})", R"({"type":"error"})"}
                                               << AgentStreamHandler::kDefaultError;
        QTest::newRow("after text and an error status")
            << QStringList{R"({"type":"text","content":"part"})", R"({"type":"status","content":"error"})",
                           R"({"type":"error","content":"e"})"}
            << QStringLiteral("e");
        // Completion is not final for errors: an error event after "done" still turns the answer
        // into a failed one.
        QTest::newRow("after a completion") << QStringList{R"({"type":"status","content":"done"})", R"({"type":"error","content":"e"})"}
                                            << QStringLiteral("e");
    }
    void errorWithText()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, text);
        Chat chat;
        chat.controller.setStreaming(true);
        chat.apply(events);
        QCOMPARE(chat.message().text, text);
        QCOMPARE(chat.message().status, MessageStatus::error);
        QVERIFY(!chat.controller.state().isStreaming);
        // Only the last three hooks are compared, because the rows run different numbers of hooks
        // before the error. The text row, for one, adds a text and an update entry first.
        QCOMPARE(chat.hooks.mid(chat.hooks.size() - 3), (QStringList{QStringLiteral("error:a"), QStringLiteral("update:a"), QStringLiteral("end")}));
    }

    // Events for a message the controller does not hold.
    void unknownMessage()
    {
        Chat chat;
        chat.apply({R"({"type":"text","content":"x"})", R"({"type":"reasoning","content":"r"})", R"({"type":"status","content":"done"})",
                    R"({"type":"citation_results","content":{"sources":[]}})", R"({"type":"error","content":"e"})"},
                   QStringLiteral("gone"));
        // The text event runs no hook for an id that is not held. Two of the three events after it
        // still report an update, and the error runs its full sequence, so the stream ends even
        // when its message is gone.
        QCOMPARE(chat.hooks, (QStringList{QStringLiteral("update:gone"), QStringLiteral("update:gone"), QStringLiteral("error:gone"),
                                          QStringLiteral("update:gone"), QStringLiteral("end")}));
        // Still the two messages from the constructor: no event creates a message for an unknown
        // id.
        QCOMPARE(chat.controller.messages().size(), 2);
    }

    void canvasOnItsOwnAnswer()
    {
        Chat chat;
        // Pieces count only between start and finish, so "lost" and "after" are both dropped. The
        // start event gives no id, kind or update flag, and the canvas takes the id of its
        // message, the kind "text" and false.
        chat.apply({R"({"type":"canvas_delta","content":"lost"})", R"({"type":"canvas_start","content":{"title":"기획서"}})",
                    "{\"type\":\"canvas_delta\",\"content\":\"# 제목\\n\"}", R"({"type":"canvas_delta","content":"본문"})",
                    R"({"type":"canvas_finish"})", R"({"type":"canvas_delta","content":"after"})"});
        QCOMPARE(chat.metadata(), QStringLiteral("{\"canvas\":{\"id\":\"a\",\"title\":\"기획서\",\"kind\":\"text\",\"delta\":\"# 제목\\n본문\",\"finished\":true,\"update\":false}}"));
        // Finishing removes the active target but keeps the owner, so a later update can still
        // find the message that holds this canvas.
        QCOMPARE(chat.controller.getCanvasOwner(QStringLiteral("a")), QStringLiteral("a"));
        QCOMPARE(chat.controller.getActiveCanvasTarget(QStringLiteral("a")), std::nullopt);
    }

    void canvasUpdateLandsOnItsOwner()
    {
        Chat chat;
        // Stands for a canvas made by the earlier answer: with the id registered on "old", the
        // events applied to "a" are written there.
        chat.controller.registerCanvasLocation(QStringLiteral("cv-1"), QStringLiteral("old"));
        chat.apply({R"({"type":"canvas_start","content":{"id":"cv-1","title":"v2","kind":"doc","update":true}})",
                    R"({"type":"canvas_delta","content":"new"})"});
        // The delta event names no canvas; it follows the target that canvas_start set for "a",
        // which is the message "old". The hooks name "old" too, since that is the message that
        // changed.
        QCOMPARE(chat.metadata(QStringLiteral("old")),
                 QStringLiteral(R"({"canvas":{"id":"cv-1","title":"v2","kind":"doc","delta":"new","finished":false,"update":true}})"));
        QCOMPARE(chat.metadata(), QStringLiteral("none"));
        QCOMPARE(chat.hooks, (QStringList{QStringLiteral("update:old"), QStringLiteral("update:old")}));
    }

    void canvasUpdateFlagMustBeBoolean()
    {
        Chat chat;
        // A flag that is not a boolean is not read as false: the whole start event is dropped, so
        // there is neither a canvas nor an update.
        chat.apply({R"({"type":"canvas_start","content":{"update":"yes"}})"});
        QCOMPARE(chat.metadata(), QStringLiteral("none"));
        QVERIFY(chat.hooks.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestAgentStreamHandler)
#include "tst_agent_stream_handler.moc"
