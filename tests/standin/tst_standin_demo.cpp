// What the demo relies on, over real HTTP: an upload joins its folder and is
// processed on the stand-in's clock, its bytes served back; answers stream
// at the server's pace with the same text as at once; a conversation made
// during the run is kept with what its answer had; an exported canvas reads
// as a document, without its mark-up.

#include "harness/api_test_env.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "http_exchange.h"

#include "routes/answer_stream.h"
#include "routes/canvas_files.h"
#include "routes/demo_files.h"
#include "services/file_preview/office/office_archive.h"

#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

// The workspace each DemoClient request names in its X-Org-Id header.
const QByteArray kDemoWorkspace = "org_01HX40A1KL";

// Bad JSON gives a discarded value instead of a parse exception. Such a value is not an object, so
// calling value() on it still throws.
Json parsedBody(const QByteArray &body)
{
    return Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
}

// A signed-in member's request to the stand-in.
struct DemoClient {
    explicit DemoClient(StandinFixture &server)
        : standin(server)
    {
    }
    // Held by reference, so the fixture must be declared before the client and outlive it.
    StandinFixture &standin;
    QNetworkAccessManager manager;

    // A null `body`, the default, sends no body and no content type; an empty JSON object is not
    // null and goes out as {}.
    HttpResult call(QByteArray method, const QString &path, const Json &body = Json())
    {
        QNetworkRequest request(path.startsWith(u"http") ? QUrl(path) : standin.url(path));
        request.setRawHeader("Authorization", "Bearer " + kMinjiToken.toUtf8());
        request.setRawHeader("X-Org-Id", kDemoWorkspace);
        if (body.is_null())
            return send(manager, request, method);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        return send(manager, request, method, QByteArray::fromStdString(body.dump()));
    }
    Json json(QByteArray method, const QString &path, const Json &body = Json())
    {
        // The status is not looked at, so an error answer is parsed in the same way. A test that
        // cares about the status uses call().
        return parsedBody(call(std::move(method), path, body).body);
    }
    // The entry named `name` in the drive folder `folderId`, as listed.
    Json listed(const QString &folderId, const std::string &name)
    {
        // An empty `folderId` asks for the top level. Only the first 100 entries are searched.
        const Json page = json("GET", QStringLiteral("/v3/knowledge/list?parentFolderId=%1&take=100").arg(folderId));
        for (const Json &item : page.value("data", Json::array())) {
            if (item.value("originalFilename", "") == name)
                return item;
        }
        // A null value means not found, so callers test is_object() before they read fields.
        return Json();
    }
};

// A null or non-string value gives an empty QString, so a wrong field fails as a comparison and
// not as a JSON type exception.
QString stringOf(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Every picture address (a text ending in ".png") anywhere in `value`.
void collectPictures(const Json &value, QStringList &out)
{
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>());
        if (text.endsWith(QLatin1String(".png")))
            out << text;
    } else if (value.is_structured()) {
        // Walking an object visits its values and not its keys. A picture that occurs twice is
        // collected twice.
        for (const Json &child : value)
            collectPictures(child, out);
    }
}

// The titles a stream body gives its conversation.
QStringList titlesOf(const QByteArray &body)
{
    QStringList titles;
    for (const QByteArray &line : body.split('\n')) {
        // Takes only data lines that hold a JSON object. mid(6) then drops "data: " and keeps the
        // opening brace.
        if (!line.startsWith("data: {"))
            continue;
        const Json event = parsedBody(line.mid(6));
        // The titles are listed and not just detected, so a test can tell one title from two.
        if (event.value("type", "") == "conversation_title")
            titles << stringOf(event["content"]);
    }
    return titles;
}

// The answer text of a stream body: the text events' contents, joined.
QString answerTextOf(const QByteArray &body, int *textEvents = nullptr, int *longest = nullptr)
{
    // The counters are added to and never reset here, so the caller must start them at zero.
    QString joined;
    for (const QByteArray &line : body.split('\n')) {
        if (!line.startsWith("data: {"))
            continue;
        const Json event = parsedBody(line.mid(6));
        if (event.value("type", "") != "text")
            continue;
        const QString piece = stringOf(event["content"]);
        joined += piece;
        if (textEvents)
            ++*textEvents;
        // size() counts UTF-16 units, so an emoji outside the basic plane counts as two.
        if (longest)
            *longest = std::max(*longest, int(piece.size()));
    }
    return joined;
}

} // namespace

// The tests that send requests each build their own StandinFixture, so changes to its data, clock
// or pace end with the test.
class TestStandinDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One piece goes by a single PUT and a batch confirm; two parts go by numbered PUTs and a
    // complete call that lists their ETags.
    void uploadJoinsItsFolderAndIsProcessed_data()
    {
        QTest::addColumn<int>("parts");
        QTest::newRow("one piece") << 1;
        QTest::newRow("in parts") << 2;
    }
    void uploadJoinsItsFolderAndIsProcessed()
    {
        QFETCH(int, parts);
        StandinFixture standin;
        qint64 now = 1'800'000'000;
        standin->storage().setNow([&now] { return now; });
        const QByteArray bytes(parts == 1 ? QByteArray("name,days\nMinji,15\n") : QByteArray(12, 'x'));
        if (parts > 1) {
            // Set before the upload is announced, because the announcement decides between one
            // piece and parts. The 12 bytes exceed the threshold of 8 and make two parts of 6.
            standin->data()[QStringLiteral("upload")]["multipartThreshold"] = 8;
            standin->data()[QStringLiteral("upload")]["partSize"] = 6;
        }
        DemoClient client(standin);
        const std::string name = "휴가 현황.csv";
        const Json announced = client.json("POST", QStringLiteral("/v3/documents/pre-signed-upload"),
                                           Json{{"files", {{{"filename", name}, {"fileSize", bytes.size()},
                                                            {"mimeType", "text/csv"}, {"folderId", "fd-brand"}}}}});
        const Json item = announced["data"][0];
        const QString docId = stringOf(item["docId"]);
        if (parts == 1) {
            // A bare request without token or workspace: the signed address alone must be enough
            // for the storage.
            QNetworkRequest put(QUrl(stringOf(item["preSignedUrl"])));
            QCOMPARE(send(client.manager, put, "PUT", bytes).status, 200);
            const Json confirmed = client.json("POST", QStringLiteral("/v3/documents/pre-signed-upload/confirm/batch"),
                                               Json{{"docIds", {docId.toStdString()}}});
            QCOMPARE(confirmed["data"]["confirmed"].size(), std::size_t(1));
        } else {
            Json etags = Json::array();
            for (const Json &part : item["parts"]) {
                const int number = part["partNumber"].get<int>();
                QNetworkRequest put(QUrl(stringOf(part["preSignedUrl"])));
                // Part numbers start at one: part 1 is bytes 0 to 5 and part 2 is bytes 6 to 11.
                const HttpResult sent = send(client.manager, put, "PUT", bytes.mid((number - 1) * 6, 6));
                QCOMPARE(sent.status, 200);
                // The storage names each stored part by its ETag, and complete has to give that
                // value back with the part's number.
                etags.push_back(Json{{"partNumber", number}, {"etag", sent.header("ETag").toStdString()}});
            }
            // Without this check, an announcement with too few parts would only show up later, as
            // a refused completion.
            QCOMPARE(etags.size(), std::size_t(parts));
            QCOMPARE(client.call("POST", QStringLiteral("/v3/documents/pre-signed-upload/complete"),
                                 Json{{"docId", docId.toStdString()}, {"parts", etags}})
                         .status,
                     200);
        }

        // In the folder it was sent to, queued, then processing, then ready.
        Json entry = client.listed(QStringLiteral("fd-brand"), name);
        QVERIFY(entry.is_object());
        QCOMPARE(stringOf(entry["documentId"]), docId);
        QCOMPARE(entry.value("fileSize", 0), bytes.size());
        // The clock has not moved since the upload, so the document is still waiting.
        QCOMPARE(stringOf(entry["status"]), QStringLiteral("in_queue"));
        // The state depends on the clock when the folder is listed: processing at 3 after the
        // upload, active at 6. The folder is therefore listed again after each step.
        now += 3;
        QCOMPARE(stringOf(client.listed(QStringLiteral("fd-brand"), name)["status"]), QStringLiteral("processing"));
        now += 3;
        QCOMPARE(stringOf(client.listed(QStringLiteral("fd-brand"), name)["status"]), QStringLiteral("active"));
        QVERIFY(!client.listed(QString(), name).is_object()); // not at the top level

        // Its address gives the uploaded bytes back.
        const Json detail = client.json("GET", QStringLiteral("/v1/documents/detail/%1").arg(docId));
        const HttpResult file = client.call("GET", stringOf(detail["data"]["fileUrl"]));
        QCOMPARE(file.status, 200);
        // For the upload in parts this also shows that the two pieces were joined into one object
        // of 12 bytes.
        QCOMPARE(file.body, bytes);
    }

    // At a pace, the answer's text goes out a few characters an event, the
    // events spaced by the time their characters take; the text is the same
    // as sent at once.
    void answersStreamAtTheServersPace()
    {
        StandinFixture standin;
        // The text mixes Korean, digits and an emoji, which takes two UTF-16 units and must not be
        // cut in half.
        const QList<Json> events{Json{{"type", "status"}, {"content", "streaming"}},
                                 Json{{"type", "reasoning"}, {"content", "One whole step of the reasoning."}},
                                 Json{{"type", "text"}, {"content", "연차는 15일입니다 🌴 and more."}}};
        standin->setAnswerPace(300);
        const standin::Response paced = standin::answerStream(standin.server(), events, Json::object());
        // Six characters at 300 a second take 6 / 300 s, which is 20 ms between events.
        QCOMPARE(paced.stream.delayMs, 20);
        // The text has 23 UTF-16 units, so pieces of six or seven make four; with the status and
        // the reasoning that gives six pieces.
        QVERIFY(paced.pieces->size() > 4);
        // A reasoning event is one step: it is never cut.
        const QByteArray pacedBytes = paced.pieces->join();
        QVERIFY(pacedBytes.contains("One whole step of the reasoning."));
        // A test's own cut is kept as it is.
        const standin::Response cut = standin::answerStream(standin.server(), events, Json{{"splitEvery", 5}});
        // The pace is still 300 here, yet a cut given by the test brings no delay with it.
        QCOMPARE(cut.stream.delayMs, 0);

        DemoClient client(standin);
        const Json prompt{{"message", "What does the leave policy say?"}};
        // A pace of 0 sends the text at once. The same prompt is asked twice without a
        // conversation id, so neither answer builds on the other.
        standin->setAnswerPace(0);
        int instantEvents = 0;
        const QString instant = answerTextOf(client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"), prompt).body,
                                             &instantEvents);
        // A pace this high still cuts the text, but leaves next to no wait between events, which
        // keeps the test quick.
        standin->setAnswerPace(60000);
        int pacedEvents = 0;
        int longest = 0;
        const QString atPace = answerTextOf(client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"), prompt).body,
                                            &pacedEvents, &longest);
        QVERIFY(!instant.isEmpty());
        // Equal text shows that no character was lost or broken at a cut.
        QCOMPARE(atPace, instant);
        QVERIFY(pacedEvents > instantEvents);
        QVERIFY(longest <= 7); // six characters, or one more to keep a surrogate pair whole
    }

    // An agent conversation made during the run is listed, and both
    // histories give what its answer had.
    void newAgentConversationKeepsItsAnswer()
    {
        StandinFixture standin;
        DemoClient client(standin);
        // The files and document ids sent here are looked for again in the stored question further
        // down.
        const Json prompt{{"message", "Show me every block"},
                          {"files", {{{"key", "chat_ask/7/leave.pdf"}, {"name", "leave.pdf"}, {"mime_type", "application/pdf"}}}},
                          {"document_ids", {"doc-12"}}};
        const HttpResult answer = client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"), prompt);
        QCOMPARE(answer.status, 200);
        // The answer's body is an event stream, so the new conversation's id is taken from a
        // response header.
        const QString id = QString::fromUtf8(answer.header("x-conversation-id"));
        QVERIFY(!id.isEmpty());

        const Json conversations = client.json("GET", QStringLiteral("/v1/conversation?page=1&take=10"));
        // The newest conversation is listed first, so the one just made is at index 0.
        QCOMPARE(stringOf(conversations["data"][0]["id"]), id);

        const Json history = client.json("GET", QStringLiteral("/v1/conversation/list-message?conversationId=%1&page=1&take=20").arg(id));
        const Json detail = client.json("GET", QStringLiteral("/v1/agent/conversations/%1?page=1&take=20").arg(id));
        QCOMPARE(history["data"].size(), std::size_t(2));
        QCOMPARE(detail["data"]["messages"].size(), std::size_t(2));
        // The two histories run in opposite directions: the agent's detail has the question at 0
        // and the answer at 1, while list-message has the answer at 0.
        const Json stored = detail["data"]["messages"][1];
        QCOMPARE(stringOf(history["data"][0]["id"]), stringOf(stored["id"])); // newest first
        QCOMPARE(history["data"][0]["metadata"], stored["metadata"]);
        // What is stored must be the very text that was streamed, with its pieces joined.
        QCOMPARE(stringOf(history["data"][0]["content"]), answerTextOf(answer.body));

        const Json question = detail["data"]["messages"][0]["metadata"];
        QCOMPARE(stringOf(question["files"][0]["key"]), QStringLiteral("chat_ask/7/leave.pdf"));
        QCOMPARE(stringOf(question["files"][0]["name"]), QStringLiteral("leave.pdf"));
        QVERIFY(stringOf(question["files"][0]["download_url"]).startsWith(standin.baseUrl().toString()));
        // Sent as document_ids and given back as documentIds.
        QCOMPARE(question["documentIds"], Json::array({"doc-12"}));

        const Json metadata = stored["metadata"];
        // The reasoning is kept as a single text, with an empty line between its two paragraphs.
        QCOMPARE(stringOf(metadata["reasoning"]), QStringLiteral("The question needs last quarter's sales and the current "
                                                             "leave policy.\n\n매출 합계는 코드로 직접 계산해 확인한다."));
        QCOMPARE(metadata["citationSources"].size(), std::size_t(2));
        QCOMPARE(stringOf(metadata["canvas"]["id"]), QStringLiteral("cv-blk-1"));
        QCOMPARE(stringOf(metadata["canvas"]["title"]), QStringLiteral("분기 보고서 초안"));
        // Tool calls merged by id: the web search began executing and completed.
        const Json web = metadata["toolCalls"][0];
        QCOMPARE(stringOf(web["id"]), QStringLiteral("tc-blk-web"));
        QCOMPARE(stringOf(web["name"]), QStringLiteral("web_search"));
        QCOMPARE(stringOf(web["status"]), QStringLiteral("completed"));
        QVERIFY(web.contains("function") && web.contains("result"));
        QCOMPARE(metadata["followUpQuestions"].size(), std::size_t(2));
        QCOMPARE(stringOf(metadata["filenameResolution"]["status"]), QStringLiteral("ambiguous"));
        QCOMPARE(stringOf(metadata["fileExportDocument"]["document_id"]), QStringLiteral("doc-fx-9"));
        QCOMPARE(metadata["files"].size(), std::size_t(2));
        QCOMPARE(stringOf(metadata["files"][0]["key"]), QStringLiteral("exports/sales.xlsx"));
        QCOMPARE(stringOf(metadata["files"][0]["name"]), QStringLiteral("2025-매출-요약.xlsx"));
        QCOMPARE(stringOf(stored["model"]), QStringLiteral("claude-sonnet-4-5-20250929"));

        // The conversation goes on: the next prompt's pair comes first.
        client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"), Json{{"message", "And the leave policy?"}, {"conversationId", id.toStdString()}});
        const Json later = client.json("GET", QStringLiteral("/v1/conversation/list-message?conversationId=%1&page=1&take=20").arg(id));
        // Two exchanges of a question and an answer each make four messages.
        QCOMPARE(later["data"].size(), std::size_t(4));
        // With the newest first, the second answer is at 0 and its question at 1.
        QCOMPARE(stringOf(later["data"][1]["content"]), QStringLiteral("And the leave policy?"));
    }

    // The first answer titles a new conversation; later answers keep the
    // title it has, one its person gave it included.
    void aConversationIsTitledOnce()
    {
        StandinFixture standin;
        DemoClient client(standin);
        // No conversation id is sent, so this prompt starts a conversation. The later calls send
        // the id and continue it.
        const HttpResult first = client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"), Json{{"message", "Show me every block"}});
        QCOMPARE(titlesOf(first.body).size(), 1);
        const QString id = QString::fromUtf8(first.header("x-conversation-id"));
        const HttpResult second = client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"),
                                              Json{{"message", "Show me every block"}, {"conversationId", id.toStdString()}});
        // The same prompt gave a title the first time, so the empty list here is due to the
        // conversation having one already.
        QCOMPARE(titlesOf(second.body), QStringList());
        QCOMPARE(client.call("PUT", QStringLiteral("/v1/conversation/%1").arg(id), Json{{"title", "My own title"}}).status, 200);
        // Asked after the rename and with another prompt, so an answer that still sent its own
        // title would be caught.
        const HttpResult third = client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"),
                                             Json{{"message", "What does the leave policy say?"}, {"conversationId", id.toStdString()}});
        QCOMPARE(titlesOf(third.body), QStringList());
        const Json conversations = client.json("GET", QStringLiteral("/v1/conversation?page=1&take=10"));
        QCOMPARE(stringOf(conversations["data"][0]["title"]), QStringLiteral("My own title"));
    }

    // A prompt that asks to update the canvas gets the update, not a new
    // draft, though its words hold the draft's trigger too.
    void anUpdateIsNotTakenForADraft_data()
    {
        // The `update` column is the expected value of the flag, not something that is sent.
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("update");
        QTest::newRow("draft") << QStringLiteral("Write a canvas draft") << false;
        QTest::newRow("update") << QStringLiteral("Please update the canvas") << true;
        QTest::newRow("update, Korean") << QStringLiteral("캔버스 수정해 줘") << true;
    }
    void anUpdateIsNotTakenForADraft()
    {
        QFETCH(QString, prompt);
        QFETCH(bool, update);
        StandinFixture standin;
        DemoClient client(standin);
        const HttpResult answer = client.call("POST", QStringLiteral("/v1/agent/agent-hr/chat"), Json{{"message", prompt.toStdString()}});
        QCOMPARE(answer.status, 200);
        // Searched as raw bytes, so the pattern relies on the JSON being written without spaces.
        QCOMPARE(answer.body.contains("\"update\":true"), update);
        // Draft and update name the same canvas, so the id cannot tell them apart here; the flag
        // above does.
        QVERIFY(answer.body.contains("\"id\":\"cv-demo-1\""));
    }

    // The drive's download gives a single file as it is stored, so the
    // saved file opens; a folder comes as a ZIP archive of its files under
    // the folder's name.
    void downloadGivesTheStoredFiles()
    {
        StandinFixture standin;
        // Has to run before the listing below, which looks in the folder these files are put in.
        standin::demo_files::addDemoFiles(standin.server());
        DemoClient client(standin);
        const Json file = client.listed(QStringLiteral("fd-demo"), "Leave policy 2026.docx");
        QVERIFY(file.is_object());
        const std::optional<standin::ObjectStorage::StoredObject> stored =
            standin.server().storage().object(stringOf(file["storagePath"]));
        // An empty stored object would make the byte comparisons below pass for a download that
        // gives nothing.
        QVERIFY(stored && !stored->bytes.isEmpty());

        const Json one = client.json("POST", QStringLiteral("/v1/knowledge/folder/download"),
                                     Json{{"items", {{{"type", "document"}, {"id", file["documentId"]}}}}});
        QCOMPARE(stringOf(one["data"]["fileName"]), QStringLiteral("Leave policy 2026.docx"));
        const HttpResult saved = client.call("GET", stringOf(one["data"]["downloadUrl"]));
        QCOMPARE(saved.status, 200);
        // The download is compared with the storage's own copy and not just checked for success,
        // so a wrapped or converted file fails.
        QCOMPARE(saved.body, stored->bytes);
        QCOMPARE(one["data"]["fileSize"].get<qint64>(), qint64(stored->bytes.size()));

        const Json folder = client.json("POST", QStringLiteral("/v1/knowledge/folder/download"),
                                        Json{{"items", {{{"type", "folder"}, {"id", "fd-demo"}}}}});
        QCOMPARE(stringOf(folder["data"]["fileName"]), QStringLiteral("Team library.zip"));
        const HttpResult archive = client.call("GET", stringOf(folder["data"]["downloadUrl"]));
        office::OfficeArchive zip(archive.body);
        // Paths in the archive start with the folder's name. On failure the message lists the
        // entries that were found.
        QVERIFY2(zip.entries().contains(QStringLiteral("Team library/Leave policy 2026.docx")), qPrintable(zip.entries().join(u',')));
        QCOMPARE(zip.read(QStringLiteral("Team library/Leave policy 2026.docx")), std::optional<QByteArray>(stored->bytes));
    }

    // The agents' pictures, their members' and those of a stored answer lie
    // on the stand-in's own host, where the app takes pictures from.
    void agentPicturesComeFromTheStandin()
    {
        StandinFixture standin;
        DemoClient client(standin);
        QStringList pictures;
        collectPictures(client.json("GET", QStringLiteral("/v1/agent?page=1&take=100")), pictures);
        collectPictures(client.json("GET", QStringLiteral("/v1/agent/agent-hr/members?page=1&take=20")), pictures);
        collectPictures(client.json("GET", QStringLiteral("/v1/agent/conversations/aconv-1?page=1&take=20")), pictures);
        // Guards the loop below, which would pass without checking anything if no pictures were
        // collected.
        QVERIFY(pictures.size() >= 3);
        for (const QString &picture : pictures) {
            QVERIFY2(picture.startsWith(standin.baseUrl().toString() + QStringLiteral("/images/")), qPrintable(picture));
            // The right prefix is not enough; the picture must also be served. call() takes the
            // full address as it is.
            QCOMPARE(client.call("GET", picture).status, 200);
        }
    }

    // A classic prompt's attached files are kept with it.
    void classicPromptKeepsItsFiles()
    {
        StandinFixture standin;
        DemoClient client(standin);
        client.call("POST", QStringLiteral("/v1/chat/completion"),
                    Json{{"conversation_id", nullptr}, {"message", "Summarise this"}, {"agent", "assistant"},
                         {"model", "gpt-5.4"}, {"keys_to_ask", {"chat_ask/3/q3.pdf"}}, {"document_ids", Json::array()}});
        const Json conversations = client.json("GET", QStringLiteral("/v1/conversation?page=1&take=10"));
        // The id is taken from the list, where the conversation just made comes first.
        const QString id = stringOf(conversations["data"][0]["id"]);
        const Json history = client.json("GET", QStringLiteral("/v1/conversation/list-message?conversationId=%1&page=1&take=20").arg(id));
        // Index 1 is the question, as the newer answer comes before it.
        const Json question = history["data"][1];
        // Here the metadata is the plain array of file keys, where an agent conversation's
        // question keeps an object.
        QCOMPARE(question["metadata"], Json::array({"chat_ask/3/q3.pdf"}));
        // The prompt gave only a key, so the title is the key's last segment, q3.pdf, and the type
        // fits its extension.
        QCOMPARE(stringOf(question["presignedUrls"]["presignedUrls"][0]["title"]), QStringLiteral("q3.pdf"));
        QCOMPARE(stringOf(question["presignedUrls"]["presignedUrls"][0]["mimeType"]), QStringLiteral("application/pdf"));
        QCOMPARE(stringOf(history["data"][0]["model"]), QStringLiteral("gpt-5.4"));
    }

    void canvasMarkupReadsAsADocument()
    {
        // The sample puts each kind of mark-up in one text: a hidden comment, colour, underline, a
        // link, code, a quote, a table and a rule.
        const QList<standin::canvas_files::Block> blocks = standin::canvas_files::blocksOf(QStringLiteral(
            "# Plan\n\n<!-- pm-meta:{\"cellAlignments\":[]} -->\n- Ship on {{color:#2563EB}}**November 3**{{/color}}\n"
            "2. Reach <u>200 teams</u> with [the guide](https://example.com) and `code`\n\n> *Owner*: Minji\n\n"
            "| Risk | Owner |\n|---|:---:|\n| Late | Dan |\n\n---\n"));
        QStringList texts;
        for (const auto &block : blocks)
            texts << block.text();
        // Six blocks remain: the comment, the table's separator row and the closing rule give
        // none. A table row becomes one text with four spaces between its cells.
        QCOMPARE(texts, QStringList({QStringLiteral("Plan"), QStringLiteral("\u2022 Ship on November 3"),
                                     QStringLiteral("2. Reach 200 teams with the guide and code"),
                                     QStringLiteral("Owner: Minji"), QStringLiteral("Risk    Owner"),
                                     QStringLiteral("Late    Dan")}));
        QCOMPARE(blocks[0].heading, 1);
        // "Ship on" with its bullet is one run and the bold date the other; the colour marks
        // around the date add no run of their own.
        QCOMPARE(blocks[1].runs.size(), 2);
        QVERIFY(blocks[1].runs[1].bold);
    }

    // Exports read as the canvas does: a list counts on from its first
    // number, the title shows once, and a table stays a table.
    void exportsFollowTheCanvasBlocks()
    {
        // The items are written as 1, 1, 1 and 2 on the outer level, with two more items numbered
        // 1 nested between them, so the expected numbers must come from counting.
        const QString markup = QStringLiteral("# Launch plan\n\n1. Book the venue\n1. Send the invites\n\n1. Print the badges\n"
                                              "   1. Names first\n   1. Then roles\n2. Open the doors\n\nAfter the list.\n\n"
                                              "3. A new list\n\n| Risk | Owner |\n|---|---|\n| Late | Dan |\n");
        QStringList texts;
        for (const auto &block : standin::canvas_files::blocksOf(markup))
            texts << block.text();
        // Index 0 is the heading. The blank line and the nested list do not end the outer count,
        // so "2. Open the doors" becomes 4, while the nested items count from 1.
        QCOMPARE(texts.mid(1, 7), QStringList({QStringLiteral("1. Book the venue"), QStringLiteral("2. Send the invites"),
                                               QStringLiteral("3. Print the badges"), QStringLiteral("1. Names first"),
                                               QStringLiteral("2. Then roles"), QStringLiteral("4. Open the doors"),
                                               QStringLiteral("After the list.")}));
        // A paragraph ended the earlier list, so this one starts from its own number, 3. value()
        // gives an empty text if the block is missing.
        QCOMPARE(texts.value(8), QStringLiteral("3. A new list"));

        office::OfficeArchive archive(standin::canvas_files::docx(QStringLiteral("Launch plan"), markup));
        const QString document = QString::fromUtf8(archive.read(QStringLiteral("word/document.xml")).value_or(QByteArray()));
        // The title is passed as an argument and is also the mark-up's heading, so writing both
        // would count two.
        QCOMPARE(document.count(QStringLiteral("Launch plan")), 1);
        QCOMPARE(document.count(QStringLiteral("<w:tbl>")), 1);
        // The heading row and one body row, with two cells each; the separator line must not
        // become a third row.
        QCOMPARE(document.count(QStringLiteral("<w:tr>")), 2);
        QCOMPARE(document.count(QStringLiteral("<w:tc>")), 4);
        // This is the joined text blocksOf() gives for the row; finding it here would mean the
        // table was written as a paragraph.
        QVERIFY(!document.contains(QStringLiteral("Risk    Owner")));

        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("plan.pdf")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(standin::canvas_files::pdf(QStringLiteral("Launch plan"), markup));
        // Closed before loading, so that the buffered bytes are in the file when the PDF is read
        // by its name.
        out.close();
        QPdfDocument pdf;
        pdf.load(out.fileName());
        // The outcome of load() is read from the status, so broken output stops the test before
        // any text is asked for.
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        const QString shown = pdf.getAllText(0).text();
        QCOMPARE(shown.count(QStringLiteral("Launch plan")), 1);
        QVERIFY2(shown.contains(QStringLiteral("2. Send the invites")), qPrintable(shown));
    }

    // Both formats go through the same checks on their plain text; only the way of getting that
    // text differs.
    void exportedCanvasIsADocument_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("pdf") << "pdf";
        QTest::newRow("docx") << "docx";
    }
    void exportedCanvasIsADocument()
    {
        QFETCH(QString, format);
        StandinFixture standin;
        DemoClient client(standin);
        const Json exported = client.json("POST", QStringLiteral("/v1/canvas/ext-cv-202/export"),
                                          Json{{"format", format.toStdString()}});
        // The export answers with an address and not with the file, so a second request fetches
        // it.
        const HttpResult file = client.call("GET", stringOf(exported["data"]["url"]));
        QCOMPARE(file.status, 200);
        QString shown;
        if (format == u"pdf") {
            QTemporaryDir dir;
            QFile out(dir.filePath(QStringLiteral("canvas.pdf")));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.body);
            out.close();
            QPdfDocument pdf;
            pdf.load(out.fileName());
            QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
            // Only the first page is read, so the texts looked for below have to be on it.
            shown = pdf.getAllText(0).text();
        } else {
            office::OfficeArchive archive(file.body);
            // The document's text: its runs, without the XML around them.
            shown = QString::fromUtf8(archive.read(QStringLiteral("word/document.xml")).value_or(QByteArray()))
                        .remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        }
        QVERIFY2(shown.contains(QStringLiteral("Revenue grew 14% year on year.")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Japan")));
        // These are left over when bold, table, heading or rule mark-up is copied into the export
        // unread. The second argument names the mark that was found.
        for (const char *markup : {"**", "|", "# ", "---"})
            QVERIFY2(!shown.contains(QLatin1String(markup)), markup);
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file.
KESTRUM_REGISTER_TEST(TestStandinDemo)
#include "tst_standin_demo.moc"
