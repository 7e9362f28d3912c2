// Agent answer records: the stored agent conversation with its metadata,
// tool calls, exports, filename resolution, code executions and citations,
// read leniently where lists are concerned.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/agent_response/agent_citation_model.h"
#include "models/remote/agent_response/code_execution_block.h"
#include "models/remote/agent_response/conversation_detail_response.h"
#include "models/remote/agent_response/file_export_info.h"
#include "models/remote/agent_response/filename_resolution.h"
#include "services/chat_engine/agent_message_model.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::json;
using namespace kestrum::models;
using kestrum::chat::AgentMessageModel;
using kestrum::testing::decodeFailure;
using kestrum::testing::decodeOutcome;
using kestrum::testing::jsonText;
using kestrum::testing::standinDocument;

namespace {

// The fixture is parsed on the first call and kept for later ones; if loading throws, the static
// stays uninitialised and the next call tries again. The conversation is returned by value, so a
// test can change its copy without touching what other tests read.
Json storedConversation()
{
    static const Json document = standinDocument(QStringLiteral("agent"));
    return document["conversations"]["aconv-1"];
}

// Whether `value` lies within a few seconds of now.
bool isAboutNow(const DateTime &value)
{
    // secsTo counts whole seconds, so a gap of up to four either way passes. The value must also
    // be in local time: the same instant held as UTC fails, because the decoders' fallback date is
    // a local one.
    return !value.isUtc() && qAbs(value.toQDateTime().secsTo(QDateTime::currentDateTime())) < 5;
}

FilenameCandidate candidate(const char *object)
{
    return FilenameCandidate::fromJson(parse(QByteArray(object)));
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot named x_data fills the table for
// slot x, which then runs once per row with the row's columns fetched by name, so the QFETCH names
// and types must match the addColumn calls.
class TestAgentAnswerRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Decodes one rich fixture conversation and checks each layer in turn: conversation, message,
    // metadata, tool calls and exports. The expected values are those of the "agent" fixture, so a
    // change there has to be carried over here.
    void storedConversationDecodes()
    {
        const ConversationDetailResponse detail = ConversationDetailResponse::fromJson(storedConversation());
        QCOMPARE(detail.id, QStringLiteral("aconv-1"));
        QCOMPARE(detail.agentId, QStringLiteral("agent-hr"));
        QCOMPARE(detail.title, QStringLiteral("휴가 규정 문의"));
        QCOMPARE(detail.createdAt.toIsoString(), QStringLiteral("2025-09-29T02:03:04.567Z"));
        QCOMPARE(detail.messages.size(), 3); // the stray text is skipped

        // Indexes count the decoded list, in which skipped elements take no place, so they can
        // differ from positions in the fixture.
        const AgentConversationMessage &answer = detail.messages[1];
        QCOMPARE(answer.tokensUsed, 912);
        // Microseconds survive the decode. toIsoString writes six digits here but three for the
        // conversation's date above, which has nothing below a millisecond.
        QCOMPARE(answer.createdAt.toIsoString(), QStringLiteral("2025-09-29T02:03:10.002345Z"));
        // The optional is dereferenced directly, so this fixture message must carry a metadata
        // object.
        const MessageMetadata &metadata = *answer.metadata;
        QCOMPARE(metadata.citationSources.size(), 1); // the text element is skipped
        // Citation sources are kept as raw JSON, so they are read by their stored key and not
        // through a typed record.
        QCOMPARE(metadata.citationSources[0]["doc_id"], Json("doc-12"));
        QCOMPARE(metadata.canvas->title, QStringLiteral("연차 안내문"));
        QCOMPARE(metadata.toolCalls.size(), 2); // the number is skipped
        QCOMPARE(metadata.toolCalls[0].result, QStringLiteral("3 documents"));
        QCOMPARE(metadata.toolCalls[1].code, QStringLiteral("print(15 * 1)"));
        QCOMPARE(metadata.toolCalls[1].language, QStringLiteral("python"));
        QCOMPARE(metadata.toolCalls[1].toolName(), QStringLiteral("code_execution"));
        // The arguments are held as JSON and compared by value; the nested braces build an object
        // with the single key "timeout".
        QCOMPARE(metadata.toolCalls[1].function->arguments, Json({{"timeout", 30}}));
        QCOMPARE(metadata.files.size(), 1);
        QCOMPARE(metadata.files[0].storagePath, QStringLiteral("exports/org-1/leave.docx"));
        QCOMPARE(metadata.fileExports.size(), 1);
        QCOMPARE(metadata.followUpQuestions,
                 (QList<QString>{QStringLiteral("반차도 있나요?"), QStringLiteral("How is leave carried over?")}));
        QCOMPARE((*metadata.fileExportDocument)["id"], Json("fx-1"));
        // The metadata keeps the filename resolution as raw JSON, and turning it into a record is
        // a separate step that the caller takes.
        const FilenameResolution resolution = FilenameResolution::fromJson(*metadata.filenameResolution);
        QCOMPARE(resolution.candidates.size(), 2);
        QCOMPARE(metadata.documentIds, QList<QString>{QStringLiteral("doc-12")});

        // Without a role, a date or usable metadata.
        const AgentConversationMessage &bare = detail.messages[2];
        QCOMPARE(bare.role, QStringLiteral("assistant"));
        QCOMPARE(bare.metadata, std::nullopt);
        QVERIFY(isAboutNow(bare.createdAt));
    }

    // Checks the writer three ways: the key order of a full message, a read of what was written,
    // and the exact text of a message and a metadata with next to nothing set.
    void storedMessageWriter()
    {
        // Copied by value on purpose: the decoded conversation is a temporary, and a reference to
        // its message would dangle after this statement.
        const AgentConversationMessage answer = ConversationDetailResponse::fromJson(storedConversation()).messages[1];
        const Json written = answer.toJson();
        // The list comparison below is sensitive to order, so it fixes the sequence of the written
        // keys as well as their presence.
        QStringList keys;
        for (const auto &[key, value] : written.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{QStringLiteral("id"), QStringLiteral("role"), QStringLiteral("content"),
                                    QStringLiteral("metadata"), QStringLiteral("model"), QStringLiteral("tokensUsed"),
                                    QStringLiteral("createdAt")}));
        QStringList metadataKeys;
        for (const auto &[key, value] : written["metadata"].items())
            metadataKeys << QString::fromStdString(key);
        // "fileExports" is read but never written.
        QCOMPARE(metadataKeys, (QStringList{QStringLiteral("citationSources"), QStringLiteral("canvas"),
                                            QStringLiteral("toolCalls"), QStringLiteral("reasoning"),
                                            QStringLiteral("files"), QStringLiteral("followUpQuestions"),
                                            QStringLiteral("fileExportDocument"), QStringLiteral("filenameResolution"),
                                            QStringLiteral("documentIds")}));
        // Read again, it is the same message but for the exports it never wrote.
        AgentConversationMessage expected = answer;
        // The writer leaves the exports out, so the message read back has none; without clearing
        // them here the comparison would fail.
        expected.metadata->fileExports.clear();
        QCOMPARE(AgentConversationMessage::fromJson(written), expected);

        // With no metadata, model or token count set, those keys are left out altogether and not
        // written as null.
        AgentConversationMessage question;
        question.id = QStringLiteral("m-1");
        question.role = QStringLiteral("user");
        question.content = QStringLiteral("안녕");
        // A date without a zone is taken as local and written back without a "Z". The parse result
        // is an optional, dereferenced directly because this literal is a valid date.
        question.createdAt = *DateTime::parse(u"2025-01-02T03:04:05.006");
        QCOMPARE(jsonText(question.toJson()), QStringLiteral(R"({"id":"m-1","role":"user","content":"안녕","createdAt":"2025-01-02T03:04:05.006"})"));
        // The four lists and fileExportDocument are written even when nothing is set, the latter
        // as null, while canvas, reasoning, filenameResolution and documentIds are left out.
        MessageMetadata empty;
        QCOMPARE(jsonText(empty.toJson()),
                 QStringLiteral(R"({"citationSources":[],"toolCalls":[],"files":[],"followUpQuestions":[],"fileExportDocument":null})"));
    }

    // The rows mark the border between lenient and strict reading: an unsuitable container or list
    // element is mostly dropped, while a wrong kind in a plain field fails with the path to it.
    void storedMessageRules_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("expected"); // metadata written back, "none", or "!" and the failure
        auto row = [](const char *name, const char *message, const char *expected) {
            QTest::newRow(name) << QByteArray(message) << QString::fromUtf8(expected);
        };
        // Metadata that is not an object counts as absent, so the message still decodes.
        row("metadata a list", R"({"metadata":[]})", "none");
        row("metadata a text", R"({"metadata":"x"})", "none");
        // Each list keeps its usable elements: the number 1 goes from toolCalls, null and 2 go
        // from followUpQuestions, and the text in files gives an empty list. The object in
        // documentIds leaves nothing, so that key is not written.
        row("lenient lists",
            R"({"metadata":{"toolCalls":[1,{"id":"a"}],"files":"x","followUpQuestions":["q",null,2],"documentIds":{}}})",
            R"({"citationSources":[],"toolCalls":[{"id":"a"}],"files":[],"followUpQuestions":["q"],"fileExportDocument":null})");
        row("canvas and resolution of other kinds", R"({"metadata":{"canvas":[],"filenameResolution":"x"}})",
            R"({"citationSources":[],"toolCalls":[],"files":[],"followUpQuestions":[],"fileExportDocument":null})");
        // A function that is not an object is ignored without losing the rest of the tool call,
        // here its name.
        row("function of another kind", R"({"metadata":{"toolCalls":[{"function":"f","name":"web"}]}})",
            R"({"citationSources":[],"toolCalls":[{"name":"web"}],"files":[],"followUpQuestions":[],"fileExportDocument":null})");
        // A call without its own code takes it from the content object. That object names no
        // language, so the language comes out as an empty text and is still written.
        row("code from the content object", R"({"metadata":{"toolCalls":[{"content":{"code":"1+1"}}]}})",
            R"({"citationSources":[],"toolCalls":[{"code":"1+1","language":""}],"files":[],"followUpQuestions":[],"fileExportDocument":null})");
        // The fallback works field by field: code stays "a" because the call has its own, while
        // language is missing there and comes from content as "js".
        row("own code wins", R"({"metadata":{"toolCalls":[{"code":"a","content":{"code":"b","language":"js"}}]}})",
            R"({"citationSources":[],"toolCalls":[{"code":"a","language":"js"}],"files":[],"followUpQuestions":[],"fileExportDocument":null})");
        // A content text offers neither code nor language, so both stay unset and the call is
        // written as an empty object.
        row("content of another kind", R"({"metadata":{"toolCalls":[{"content":"x"}]}})",
            R"({"citationSources":[],"toolCalls":[{}],"files":[],"followUpQuestions":[],"fileExportDocument":null})");
        // Unlike canvas and filenameResolution, an export document of the wrong kind is an error
        // and is not dropped.
        row("export document a text", R"({"metadata":{"fileExportDocument":"x"}})",
            "!metadata.fileExportDocument: expected object");
        // Leniency ends at the element: once a tool call is an object, its fields are checked, and
        // the error path carries its list index.
        row("tool status a number", R"({"metadata":{"toolCalls":[{"status":1}]}})",
            "!metadata.toolCalls[0].status: expected text");
        row("reasoning a list", R"({"metadata":{"reasoning":["a"]}})", "!metadata.reasoning: expected text");
        row("canvas title a number", R"({"metadata":{"canvas":{"title":1}}})", "!metadata.canvas.title: expected text");
        row("file name a number", R"({"metadata":{"files":[{"name":1}]}})", "!metadata.files[0].name: expected text");
        row("id a number", R"({"id":5})", "!id: expected text");
        // A fraction is refused and not cut down to 1, unlike a candidate's file_size.
        row("tokens with a fraction", R"({"tokensUsed":1.5})", "!tokensUsed: expected integer");
    }

    // One body serves both sorts of row: the try part compares the metadata written back, the
    // catch part compares the failure.
    void storedMessageRules()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, expected);
        try {
            const AgentConversationMessage decoded = AgentConversationMessage::fromJson(parse(message));
            QCOMPARE(decoded.metadata ? jsonText(decoded.metadata->toJson()) : QStringLiteral("none"), expected);
        } catch (const DecodeError &error) {
            // A row that expects success but fails to decode stops here and shows the decoder's
            // own message. The reverse case is caught above, since written metadata never starts
            // with "!".
            QVERIFY2(expected.startsWith(QLatin1Char('!')), error.what());
            // mid(1) drops the "!" marker, and decodeMessage cuts off the ", found" ending that
            // the rows leave out.
            QCOMPARE(testing::decodeMessage(error), expected.mid(1));
        }
    }

    // Covers the three readable forms of a date and the inputs that fall back to the current time
    // without an error.
    void storedDates_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("iso"); // empty: the current local time
        // The fraction .5 is half a second and is padded to three digits, .500.
        QTest::newRow("UTC") << QByteArray(R"({"createdAt":"2025-09-29T02:03:04.5Z"})") << QStringLiteral("2025-09-29T02:03:04.500Z");
        // An offset is converted to UTC: 11:03:04 less nine hours is 02:03:04Z.
        QTest::newRow("offset") << QByteArray(R"({"createdAt":"2025-09-29T11:03:04+09:00"})") << QStringLiteral("2025-09-29T02:03:04.000Z");
        // Without a zone the date stays local, so no "Z" is written, and all six digits of the
        // fraction are kept.
        QTest::newRow("local") << QByteArray(R"({"createdAt":"2025-09-29T02:03:04.123456"})") << QStringLiteral("2025-09-29T02:03:04.123456");
        QTest::newRow("absent") << QByteArray("{}") << QString();
        QTest::newRow("not a date") << QByteArray(R"({"createdAt":"yesterday"})") << QString();
        // A number is not read as a count of seconds since the epoch; like an unreadable text, it
        // gives the current time.
        QTest::newRow("a number") << QByteArray(R"({"createdAt":1727575384})") << QString();
    }

    void storedDates()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, iso);
        const AgentConversationMessage decoded = AgentConversationMessage::fromJson(parse(message));
        if (iso.isEmpty())
            QVERIFY(isAboutNow(decoded.createdAt));
        else
            QCOMPARE(decoded.createdAt.toIsoString(), iso);
        // The same object is decoded again as a conversation, which shares the createdAt key and
        // has to follow the same rules.
        const ConversationDetailResponse detail = ConversationDetailResponse::fromJson(parse(message));
        if (iso.isEmpty())
            QVERIFY(isAboutNow(detail.createdAt));
        else
            QCOMPARE(detail.createdAt.toIsoString(), iso);
        // No row sets updatedAt, so it falls back to the current time whatever createdAt holds.
        QVERIFY(isAboutNow(detail.updatedAt));
    }

    // agentId is looked up first and agent_id is used when it is absent or null. A wrong kind
    // under the first key is an error and does not lead on to the second.
    void conversationKeys()
    {
        const auto detail = [](const char *text) { return ConversationDetailResponse::fromJson(parse(QByteArray(text))); };
        QCOMPARE(detail(R"({"agent_id":"a2"})").agentId, QStringLiteral("a2"));
        QCOMPARE(detail(R"({"agentId":null,"agent_id":"a2"})").agentId, QStringLiteral("a2"));
        QCOMPARE(detail(R"({"agentId":"a1","agent_id":"a2"})").agentId, QStringLiteral("a1"));
        // A messages value that is not a list reads as no messages, though the fields of a message
        // object are checked strictly, as the last case here shows.
        QCOMPARE(detail(R"({"messages":{"id":"x"}})").messages.size(), 0);
        QCOMPARE(detail("{}").id, QString());
        // decodeFailure returns a null text when nothing is thrown, and that does not start with
        // the expected message, so an unexpected success fails the check.
        QVERIFY(decodeFailure([&] { detail(R"({"agentId":3})"); }).startsWith(QLatin1String("agentId: expected text")));
        QVERIFY(decodeFailure([&] { detail(R"({"messages":[{"role":4}]})"); })
                    .startsWith(QLatin1String("messages[0].role: expected text")));
    }

    // Expected texts begin with "!" for a failure, as decodeOutcome writes them. In the others,
    // id, fileName, documentId, slides and isReady are present even when the payload lacks them,
    // while mimeType, title and downloadUrl are left out.
    void exportReads_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *payload, const char *expected) {
            QTest::newRow(name) << QByteArray(payload) << QString::fromUtf8(expected);
        };
        // Which spelling wins depends on the field: document_id goes before documentId and gives
        // "a", but mimeType goes before mime_type and gives "n".
        row("both spellings", R"({"document_id":"a","documentId":"b","mime_type":"m","mimeType":"n"})",
            R"({"id":"","fileName":"","mimeType":"n","documentId":"a","slides":[],"isReady":false})");
        row("second spelling", R"({"id":"x","documentId":"b","download_url":"d","title":"T","isReady":true})",
            R"({"id":"x","fileName":"","title":"T","documentId":"b","downloadUrl":"d","slides":[],"isReady":true})");
        // A slide without an index gets 0, not its place in the list, so the second slide here is
        // written with index 0.
        row("slides", R"({"slides":[{"index":2,"url":"s2"},{"url":"s3","title":"끝"}]})",
            R"({"id":"","fileName":"","documentId":"","slides":[{"index":2,"url":"s2"},{"index":0,"url":"s3","title":"끝"}],"isReady":false})");
        // Slides are read strictly, unlike the lists in message metadata: a wrong container or
        // element fails the whole export.
        row("slides an object", R"({"slides":{}})", "!slides: expected array");
        row("slide a text", R"({"slides":["s"]})", "!slides[0]: expected object");
        row("slide index a text", R"({"slides":[{"index":"1"}]})", "!slides[0].index: expected integer");
        row("ready flag a text", R"({"isReady":"yes"})", "!isReady: expected boolean");
    }

    void exportReads()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, expected);
        QCOMPARE(decodeOutcome([&] { return FileExportInfo::fromJson(parse(payload)); }), expected);
    }

    // Follows an export from its start payload to its ready payload and checks which values are
    // carried over, replaced or reset.
    void exportLifecycle()
    {
        // The start payload uses other names: its title becomes the file name and its format
        // becomes mimeType, as given. The record's own title therefore stays unset.
        const FileExportInfo started = FileExportInfo::fromFileExportStart(
            parse(QByteArray(R"({"id":"fx","title":"보고서","documentId":"d1","format":"pptx"})")));
        QCOMPARE(started.fileName, QStringLiteral("보고서"));
        QCOMPARE(started.documentId, QStringLiteral("d1"));
        QCOMPARE(started.mimeType, QStringLiteral("pptx"));
        QCOMPARE(started.title, std::nullopt);
        QCOMPARE(started.downloadUrl, std::nullopt);
        QVERIFY(!started.isReady);
        // file_name goes before fileName when a start payload has both.
        QCOMPARE(FileExportInfo::fromFileExportStart(parse(QByteArray(R"({"file_name":"a","fileName":"b"})"))).fileName,
                 QStringLiteral("a"));
        QCOMPARE(FileExportInfo::fromFileExportStart(Json::object()).mimeType, QString());

        // A title and three slides are added so that the next step can show that withReadyData
        // does not carry them over.
        FileExportInfo deck = started;
        deck.title = QStringLiteral("T");
        deck.slides = {SlideFrame{0, QStringLiteral("a"), {}}, SlideFrame{1, QStringLiteral("b"), {}},
                       SlideFrame{2, QStringLiteral("c"), {}}};
        // The payload names just a file, so id, mimeType and documentId come from the earlier
        // record, while slides and title are reset and isReady is set.
        const FileExportInfo ready = deck.withReadyData(parse(QByteArray(R"({"filename":"deck.pptx"})")));
        QCOMPARE(ready.id, QStringLiteral("fx"));
        QCOMPARE(ready.fileName, QStringLiteral("deck.pptx"));
        QCOMPARE(ready.mimeType, QStringLiteral("pptx"));
        QCOMPARE(ready.documentId, QStringLiteral("d1"));
        QVERIFY(ready.slides.isEmpty());
        QVERIFY(ready.isReady);
        QCOMPARE(ready.title, std::nullopt);

        // A ready payload overrides the earlier values where it has the keys, but fileName is not
        // among those read, so the name stays as it was. download_url goes before downloadUrl,
        // giving "u1", and the payload's single slide replaces the three.
        const FileExportInfo full = deck.withReadyData(parse(QByteArray(
            R"({"fileName":"ignored","mime_type":"application/pdf","documentId":"d2","download_url":"u1","downloadUrl":"u2","slides":[{"index":0,"url":"p"}]})")));
        QCOMPARE(full.fileName, started.fileName);
        QCOMPARE(full.mimeType, QStringLiteral("application/pdf"));
        QCOMPARE(full.documentId, QStringLiteral("d2"));
        QCOMPARE(full.downloadUrl, QStringLiteral("u1"));
        QCOMPARE(full.slides.size(), 1);
    }

    // Two exports can be equal with different slide contents, titles and document ids; the number
    // of slides and mimeType do count. Code that compares exports to detect a change will miss the
    // former.
    void exportEquality()
    {
        FileExportInfo a;
        a.id = QStringLiteral("fx");
        a.slides = {SlideFrame{0, QStringLiteral("a"), {}}};
        FileExportInfo b = a;
        b.slides[0].url = QStringLiteral("other");
        b.title = QStringLiteral("other title");
        b.documentId = QStringLiteral("other document");
        QCOMPARE(a, b);
        // Equal values must have equal hashes or hashed containers break, so the hash may not
        // depend on a field that equality ignores.
        QCOMPARE(qHash(a), qHash(b));
        // One slide against two makes the records differ, although a changed slide url did not.
        b.slides.append(SlideFrame{});
        QVERIFY(!(a == b));
        b = a;
        b.mimeType = QStringLiteral("text/plain");
        QVERIFY(!(a == b));
        // A slide compared on its own does take its title into account, unlike slides compared as
        // part of an export.
        QVERIFY(!(SlideFrame{0, QStringLiteral("a"), {}} == SlideFrame{0, QStringLiteral("a"), QStringLiteral("t")}));
    }

    // doc_id and file_name are written even when empty; the other keys appear when there is
    // something to tell.
    void candidateReads_data()
    {
        QTest::addColumn<QByteArray>("candidate");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *candidate, const char *expected) {
            QTest::newRow(name) << QByteArray(candidate) << QString::fromUtf8(expected);
        };
        row("nothing", "{}", R"({"doc_id":"","file_name":""})");
        // The text is split at "›", ">" and "/", the parts are trimmed and empty ones dropped, so
        // the closing slash adds no fourth folder.
        row("folder path text", R"({"folder_path":"HR › Policies > 2025/"})",
            R"({"doc_id":"","file_name":"","folder_path":["HR","Policies","2025"]})");
        // In a list, null and empty entries are dropped and the number 3 becomes the text "3".
        row("folder path list", R"({"folder_path":["HR",null,"",3]})",
            R"({"doc_id":"","file_name":"","folder_path":["HR","3"]})");
        row("folder path empty text", R"({"folder_path":""})", R"({"doc_id":"","file_name":""})");
        // Splitting leaves no parts here, and an empty path is not written, just as for an empty
        // text.
        row("folder path of separators", R"({"folder_path":" / › "})", R"({"doc_id":"","file_name":""})");
        row("folder path a number", R"({"folder_path":7})", R"({"doc_id":"","file_name":""})");
        // The nested owner goes before the flat owner_name, so "Ann" wins over "Bo".
        row("owner object wins", R"({"owner":{"name":"Ann","avatar":"a.png"},"owner_name":"Bo"})",
            R"({"doc_id":"","file_name":"","owner_name":"Ann","owner_avatar":"a.png"})");
        // An empty or null value inside owner counts as missing, so each field falls back to its
        // flat key.
        row("empty owner values fall back", R"({"owner":{"name":"","avatar":null},"owner_name":"Bo","owner_avatar":"b.png"})",
            R"({"doc_id":"","file_name":"","owner_name":"Bo","owner_avatar":"b.png"})");
        row("owner of another kind", R"({"owner":"Ann","owner_name":""})", R"({"doc_id":"","file_name":""})");
        // The size may be a fraction and is cut, not rounded: 2048.9 gives 2048.
        row("size with a fraction", R"({"file_size":2048.9})", R"({"doc_id":"","file_name":"","file_size":2048})");
        row("processed date", R"({"processed_at":"2025-09-01T10:00:00Z"})",
            R"({"doc_id":"","file_name":"","processed_at":"2025-09-01T10:00:00.000Z"})");
        // An unreadable date leaves processed_at out; there is no fallback to the current time as
        // with createdAt.
        row("processed date unreadable", R"({"processed_at":"soon"})", R"({"doc_id":"","file_name":""})");
        row("processed date a number", R"({"processed_at":5})", R"({"doc_id":"","file_name":""})");
        row("inaccessible", R"({"inaccessible":true,"score":0.5,"snippet":"…"})",
            R"({"doc_id":"","file_name":"","score":0.5,"snippet":"…","inaccessible":true})");
        // The flag is written when true and left out when false, so its absence means accessible.
        row("accessible", R"({"inaccessible":false})", R"({"doc_id":"","file_name":""})");
        row("score a text", R"({"score":"0.9"})", "!score: expected number");
        row("size a text", R"({"file_size":"1 KB"})", "!file_size: expected number");
        row("owner name a number", R"({"owner":{"name":1}})", "!owner.name: expected text");
        row("inaccessible a text", R"({"inaccessible":"yes"})", "!inaccessible: expected boolean");
    }

    void candidateReads()
    {
        QFETCH(QByteArray, candidate);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return FilenameCandidate::fromJson(parse(candidate)); });
        // A prefix match is enough: an expected JSON text ends with its closing brace, so nothing
        // can follow it, and a failure may have a longer message than the row gives.
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
    }

    // Each row stores "a" first, which the test relies on when it checks that the stored order is
    // kept.
    void candidateOrder_data()
    {
        QTest::addColumn<QByteArray>("candidates");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("strictBest");
        // Sorted by falling score, 0.95 then 0.9, with the unscored "b" last. The top score is
        // higher than the second, so there is a strict best match.
        QTest::newRow("scored first") << QByteArray(R"([{"doc_id":"a","score":0.9},{"doc_id":"b"},{"doc_id":"c","score":0.95}])")
                                      << QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")} << true;
        // Equal scores keep their stored order, and a tie gives no strict best match.
        QTest::newRow("equal top scores") << QByteArray(R"([{"doc_id":"a","score":0.9},{"doc_id":"b","score":0.9}])")
                                          << QStringList{QStringLiteral("a"), QStringLiteral("b")} << false;
        // A lone candidate is not a strict best match, even with a score, as there is no second to
        // beat.
        QTest::newRow("single") << QByteArray(R"([{"doc_id":"a","score":1}])") << QStringList{QStringLiteral("a")} << false;
        // The scored "b" moves ahead of "a", but a strict best match needs a score on the second
        // place too.
        QTest::newRow("second unscored") << QByteArray(R"([{"doc_id":"a"},{"doc_id":"b","score":0.1}])")
                                         << QStringList{QStringLiteral("b"), QStringLiteral("a")} << false;
        QTest::newRow("none scored") << QByteArray(R"([{"doc_id":"a"},{"doc_id":"b"}])")
                                     << QStringList{QStringLiteral("a"), QStringLiteral("b")} << false;
    }

    void candidateOrder()
    {
        QFETCH(QByteArray, candidates);
        QFETCH(QStringList, order);
        QFETCH(bool, strictBest);
        const FilenameResolution resolution = FilenameResolution::fromJson(
            Json{{"status", "ambiguous"}, {"query_text", "q"}, {"candidates", parse(candidates)}});
        QStringList sorted;
        for (const FilenameCandidate &entry : resolution.sortedCandidates())
            sorted << entry.docId;
        QCOMPARE(sorted, order);
        QCOMPARE(resolution.hasStrictBestMatch(), strictBest);
        // Sorting has to work on a copy. In the "scored first" row the sorted list starts with
        // "c", so sorting in place would show here.
        QCOMPARE(resolution.candidates[0].docId, QStringLiteral("a")); // stored order kept
        // A single suggestion depends on the number of candidates, not on their scores.
        QCOMPARE(resolution.isSingleSuggestion(), order.size() == 1);
    }

    void resolutionStates()
    {
        const auto read = [](const char *text) { return FilenameResolution::fromJson(parse(QByteArray(text))); };
        // A candidates value that is not a list reads as empty and does not fail. When written,
        // query_text and candidates are still present, while the unset confirmedDocId is left out.
        const FilenameResolution missing = read(R"({"status":"not_found","candidates":"none"})");
        QVERIFY(missing.isNotFound());
        QVERIFY(!missing.isAmbiguous());
        QVERIFY(missing.candidates.isEmpty());
        QCOMPARE(jsonText(missing.toJson()), QStringLiteral(R"({"status":"not_found","query_text":"","candidates":[]})"));
        // The stray 5 is skipped before counting, which leaves one candidate and so a single
        // suggestion.
        const FilenameResolution picked = read(R"({"status":"ambiguous","candidates":[5,{"doc_id":"d"}],"confirmedDocId":"d"})");
        QVERIFY(picked.isSingleSuggestion());
        QCOMPARE(jsonText(picked.toJson()),
                 QStringLiteral(R"({"status":"ambiguous","query_text":"","candidates":[{"doc_id":"d","file_name":""}],"confirmedDocId":"d"})"));
    }

    void codeExecutions_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("expected");
        // An empty object decodes to a usable block: generating, idle and python, with the unset
        // stdout, stderr and exitCode left out when written.
        QTest::newRow("defaults") << QByteArray("{}")
                                  << QStringLiteral(R"({"id":"","status":"generating","sandboxStatus":"idle","code":"","language":"python"})");
        // Exit code 0 is a value of its own and is written; it is not treated as unset.
        QTest::newRow("states") << QByteArray(R"({"id":"x","status":"done","sandboxStatus":"running","stdout":"15","exitCode":0})")
                                << QStringLiteral(R"({"id":"x","status":"done","sandboxStatus":"running","code":"","language":"python","stdout":"15","exitCode":0})");
        // Matching is exact, so "DONE" is not "done", and an unknown word falls back to the
        // default state. A null language reads as the default too.
        QTest::newRow("unknown words") << QByteArray(R"({"status":"DONE","sandboxStatus":"busy","language":null})")
                                       << QStringLiteral(R"({"id":"","status":"generating","sandboxStatus":"idle","code":"","language":"python"})");
        QTest::newRow("error output") << QByteArray(R"({"status":"error","sandboxStatus":"error","stderr":"Traceback","exitCode":1,"language":"bash"})")
                                      << QStringLiteral(R"({"id":"","status":"error","sandboxStatus":"error","code":"","language":"bash","stderr":"Traceback","exitCode":1})");
        // The fallback covers unknown words, not other kinds: a number as status fails the decode.
        QTest::newRow("status a number") << QByteArray(R"({"status":2})") << QStringLiteral("!status: expected text");
        QTest::newRow("exit code a text") << QByteArray(R"({"exitCode":"1"})") << QStringLiteral("!exitCode: expected integer");
    }

    void codeExecutions()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, expected);
        QCOMPARE(decodeOutcome([&] { return CodeExecutionBlock::fromJson(parse(block)); }), expected);
    }

    void codeExecutionCopies()
    {
        // The raw string needs the delimiter x because the code text contains a parenthesis
        // followed by a quote, which would end a plain raw literal early.
        const CodeExecutionBlock generating = CodeExecutionBlock::fromJson(parse(QByteArray(R"x({"id":"x","code":"print(1)"})x")));
        // copyWith takes pairs of a member pointer and its new value, and the other members are
        // carried over, as the code text below shows.
        const CodeExecutionBlock running = generating.copyWith(&CodeExecutionBlock::status, CodeExecutionStatus::pending,
                                                               &CodeExecutionBlock::sandboxStatus, SandboxStatus::running);
        QCOMPARE(running.code, QStringLiteral("print(1)"));
        QCOMPARE(running.sandboxStatus, SandboxStatus::running);
        QVERIFY(!(running == generating));
        const CodeExecutionBlock finished = running.copyWith(&CodeExecutionBlock::standardOutput, QStringLiteral("1\n"),
                                                             &CodeExecutionBlock::exitCode, qint64(0));
        // Writing and reading back must give an equal block, output and exit code included, and
        // the next check asks the same of the hash.
        QCOMPARE(CodeExecutionBlock::fromJson(finished.toJson()), finished);
        QCOMPARE(qHash(CodeExecutionBlock::fromJson(finished.toJson())), qHash(finished));
    }

    // Citations write their unset values too: snippet appears as null, unlike in the records
    // above, which leave such keys out.
    void citations_data()
    {
        QTest::addColumn<QByteArray>("citation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << QByteArray("{}")
                                  << QStringLiteral(R"({"url":"","title":"","doc_id":"","content":"","snippet":null,"file_name":"",)"
                                                    R"("source_type":"web","cited_chunks":[],"citation_type":"web"})");
        // The score is read as a floating-point number, so 1 is written back as 1.0. A source_type
        // of "knowledge" does not change citation_type, which stays "web".
        QTest::newRow("chunk") << QByteArray(R"({"source_type":"knowledge","cited_chunks":[{"page":3,"score":1,"chunk_id":"c"}]})")
                               << QStringLiteral(R"({"url":"","title":"","doc_id":"","content":"","snippet":null,"file_name":"",)"
                                                 R"("source_type":"knowledge","cited_chunks":[{"url":"","page":3,"score":1.0,"title":"",)"
                                                 R"("content":"","chunk_id":"c","chunk_index":null,"total_chunks":null,"source_number":0}],"citation_type":"web"})");
        // The chunk list is strict, in both the container and its elements, and errors name the
        // chunk by its index.
        QTest::newRow("chunks an object") << QByteArray(R"({"cited_chunks":{}})") << QStringLiteral("!cited_chunks: expected array");
        QTest::newRow("chunk a text") << QByteArray(R"({"cited_chunks":["c"]})") << QStringLiteral("!cited_chunks[0]: expected object");
        QTest::newRow("page a text") << QByteArray(R"({"cited_chunks":[{"page":"3"}]})")
                                     << QStringLiteral("!cited_chunks[0].page: expected integer");
    }

    void citations()
    {
        QFETCH(QByteArray, citation);
        QFETCH(QString, expected);
        QCOMPARE(decodeOutcome([&] { return AgentCitationModel::fromJson(parse(citation)); }), expected);
    }

    // The order of the calls matters: metadata is set in the middle step, so the last check proves
    // that an unsuitable value clears what was there.
    void messageMetadataMap()
    {
        AgentMessageModel message;
        // An empty object is stored as no metadata, so a reader need not tell the two apart.
        message.setMetadata(Json::object());
        QCOMPARE(message.metadata, std::nullopt);
        // This model keeps metadata as raw JSON and does not check the kinds inside it: a
        // reasoning list is stored as it is, while MessageMetadata refuses one.
        message.setMetadata(Json{{std::string(AgentMessageModel::MetadataKey::reasoning), Json::array({"a"})}});
        QCOMPARE(jsonText(*message.metadata), QStringLiteral(R"({"reasoning":["a"]})"));
        message.setMetadata(Json::array());
        QCOMPARE(message.metadata, std::nullopt);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc file has to be
// included after it; without that its meta-object code would be missing at link time.
KESTRUM_REGISTER_TEST(TestAgentAnswerRecords)
#include "tst_agent_answer_records.moc"
