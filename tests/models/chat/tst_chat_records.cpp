// Classic chat records: conversations, stored messages with their two
// metadata forms, the chat-completion body, stream events, chat settings,
// prompt enhancement and the pre-signed upload and download records.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/chat_request/chat_request.h"
#include "models/remote/chat_response/chat_setting_response.h"
#include "models/remote/chat_response/conversation_data_response.h"
#include "models/remote/chat_response/knowledge_status.h"
#include "models/remote/chat_response/message_data_response.h"
#include "models/remote/chat_response/prompt_enhance_response.h"
#include "models/remote/chat_response/streaming_response.h"
#include "models/remote/pre_signed_upload/pre_signed_download_response.h"
#include "models/remote/pre_signed_upload/pre_signed_upload_response.h"
#include "models/domain/chat_model_helper.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::json;
using namespace kestrum::models;
using kestrum::testing::bodyOf;
using kestrum::testing::decodeFailure;
using kestrum::testing::decodeOutcome;
using kestrum::testing::jsonText;
using kestrum::testing::standinDocument;

namespace {

// The document is loaded on the first call and copied out on later ones. The tests take their
// sections from it by key: conversations, messages filed under a conversation id, settings, and
// the two enhancement answers.
Json chatFixture()
{
    static const Json document = standinDocument(QStringLiteral("chat"));
    return document;
}

// Builds the page form for conversations and messages alike. total is taken from the items, so it
// agrees with the fixture, and the block carries a null next key that the decoders must put up
// with.
Json page(const Json &items)
{
    return {{"data", items}, {"meta", {{"page", 1}, {"take", 20}, {"total", items.size()}, {"next", nullptr}}}};
}

} // namespace

// Most tests here come as a table and a check: the slot ending in _data adds the rows and Qt Test
// runs its partner once per row. The order and types of the addColumn calls must match what the
// rows stream in and what QFETCH names.
class TestChatRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conversationPageDecodes()
    {
        const ListConversationResponse list =
            listConversationResponseFromJson(bodyOf(page(chatFixture()["conversations"])));
        QCOMPARE(list.data.size(), 6);
        QCOMPARE(list.meta->total, 6);

        const ConversationDataResponse &first = list.data[0];
        QCOMPARE(first.title, QStringLiteral("3분기 매출 보고서 요약"));
        QCOMPARE(first.isActive, true);
        QCOMPARE(first.createdAt, QStringLiteral("2025-09-30T08:12:44.120Z")); // kept as sent
        QCOMPARE(first.deletedAt, std::nullopt);
        // Conversation metadata is a typed record behind an optional, so reading through the arrow
        // relies on this conversation having one.
        QCOMPARE(first.metadata->webSearchSources.size(), 1);
        QCOMPARE(first.metadata->retrievedDocs, 4);
        QCOMPARE(first.metadata->webSearchPerformed, true);
        QCOMPARE(first.agentId, std::nullopt);

        // An empty metadata object is a record whose values are all unset.
        const ConversationDataResponse &third = list.data[2];
        // Conversations and messages differ here: an empty object gives a conversation a metadata
        // record with unset values, but gives a message no metadata at all, as the "empty object"
        // row of messageMetadataForms_data() shows.
        QVERIFY(third.metadata);
        QVERIFY(third.metadata->webSearchSources.isEmpty());
        QCOMPARE(third.metadata->retrievedDocs, std::nullopt);
        QCOMPARE(third.description, std::nullopt);

        // The writer emits every key, nulls included, in table order.
        QCOMPARE(jsonText(list.data[1].toJson()),
                 QStringLiteral(R"({"id":"conv-102","title":"Onboarding checklist for new hires","userId":"u-1",)"
                                R"("orgId":"org_01HX40A1KL","isActive":true,"createdAt":"2025-09-28T01:02:03.000Z",)"
                                R"("updatedAt":"2025-09-29T10:11:12.345Z","deletedAt":null,"description":"HR draft",)"
                                R"("metadata":null,"agent":"creation","agentId":null})"));
        // The whole page, meta included, goes back through the decoder as bytes and must compare
        // equal, so a field missing from either direction shows up once the fixture has a value
        // for it.
        QCOMPARE(listConversationResponseFromJson(bodyOf(list.toJson())), list);

        // Renaming a copy and then restoring the title must give back a record equal to the first,
        // which shows that copyWith carries the other fields over unchanged.
        const ConversationDataResponse renamed = first.copyWith(&ConversationDataResponse::title, QStringLiteral("Q3"));
        QCOMPARE(renamed.title, QStringLiteral("Q3"));
        QCOMPARE(renamed.copyWith(&ConversationDataResponse::title, first.title), first);
    }

    void conversationPageFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure"); // start of the error message; empty: decodes
        auto row = [](const char *name, const char *body, const char *failure) {
            QTest::newRow(name) << QByteArray(body) << QString::fromUtf8(failure);
        };
        // A missing data or meta and an explicit null are both accepted for a conversation page.
        row("no data, no meta", "{}", "");
        row("nulls", R"({"data":null,"meta":null})", "");
        // The bare list that messages accept as an older form of metadata is an error for a
        // conversation.
        row("metadata as a bare list", R"({"data":[{"id":"c","metadata":["a"]}]})", "data[0].metadata: expected object");
        row("active flag as text", R"({"data":[{"isActive":"true"}]})", "data[0].isActive: expected boolean");
        row("title a number", R"({"data":[{"title":3}]})", "data[0].title: expected text");
        // The first item is fine and the second is not, so the index in the message proves that
        // the failing element is named and not merely the list.
        row("item not an object", R"({"data":[{"id":"c"},"c2"]})", "data[1]: expected object");
        row("source list element not an object", R"({"data":[{"metadata":{"web_search_sources":[1]}}]})",
            "data[0].metadata.web_search_sources[0]: expected object");
        // A fraction is refused, not rounded: 1.5 is no integer.
        row("retrieved docs with a fraction", R"({"data":[{"metadata":{"retrieved_docs":1.5}}]})",
            "data[0].metadata.retrieved_docs: expected integer");
        row("top level a list", "[]", "top level: expected object");
        // The failure column is empty although this body must fail, because the wording comes from
        // parsing and is not pinned. conversationPageFailures() recognises the row by its leading
        // angle bracket.
        row("not JSON", "<html>", "");
    }

    void conversationPageFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const QString message = decodeFailure([&] { listConversationResponseFromJson(body); });
        // This test has to come first. The row that is not JSON has an empty failure text, and the
        // next branch would take that to mean that the body decodes.
        if (body.startsWith('<'))
            QVERIFY(!message.isEmpty());
        else if (failure.isEmpty())
            QVERIFY2(message.isNull(), qPrintable(message));
        else
            QVERIFY2(message.startsWith(failure), qPrintable(message));
    }

    void messagePageDecodes()
    {
        const ListMessageResponse list =
            listMessageResponseFromJson(bodyOf(page(chatFixture()["messages"]["conv-101"])));
        QCOMPARE(list.data.size(), 2);

        const MessageDataResponse &question = list.data[0];
        QCOMPARE(question.role, ChatRole::user);
        // The empty list is the older form with nothing in it and counts as no metadata, so this
        // is unset and not a record with an empty source list.
        QCOMPARE(question.metadata, std::nullopt); // "metadata": []
        QCOMPARE(question.presignedUrls->keysToAsk, QList<QString>{QStringLiteral("chat/org-1/q3-report.pdf")});
        QCOMPARE(question.presignedUrls->presignedUrls.size(), 1);
        QCOMPARE(question.presignedUrls->presignedUrls[0].mimeType, QStringLiteral("application/pdf"));
        QCOMPARE(question.presignedUrls->presignedUrls[0].documentId, std::nullopt);

        // The older metadata form: a bare address, a source without an
        // address (dropped) and a full source.
        const MessageDataResponse &answer = list.data[1];
        QCOMPARE(answer.role, ChatRole::assistant);
        QCOMPARE(answer.tokensUsed, 1834);
        QVERIFY(answer.metadata);
        const QList<WebSearchSourceResponse> &sources = answer.metadata->webSearchSources;
        // Three stored entries give two sources, because the one without an address is dropped.
        // Positions therefore shift: the entry stored third is sources[1].
        QCOMPARE(sources.size(), 2);
        QCOMPARE(sources[0].url, QStringLiteral("https://example.com/q3"));
        // A bare address fills the other values itself: the title is empty text and the source is
        // "web". For a source sent as an object, a missing source value stays null instead.
        QCOMPARE(sources[0].title, QString());
        QCOMPARE(sources[0].source, QStringLiteral("web"));
        QCOMPARE(sources[1].title, QStringLiteral("국내 시장 동향"));
        // The list form has no place for counts, so they stay unset and are not derived from the
        // number of sources.
        QCOMPARE(answer.metadata->retrievedDocs, std::nullopt);

        // Written back in the current form, it reads the same.
        const Json written = answer.toJson();
        // Writing does not keep the older list form; the metadata comes out as an object whichever
        // form was read. The comparison two lines down shows that nothing is lost by the change.
        QVERIFY(written["metadata"].is_object());
        QCOMPARE(written["role"], Json("assistant"));
        QCOMPARE(MessageDataResponse::fromJson(written), answer);
        QCOMPARE(listMessageResponseFromJson(bodyOf(list.toJson())), list);
    }

    void messageMetadataForms_data()
    {
        QTest::addColumn<QByteArray>("metadata");
        QTest::addColumn<QString>("expected"); // the metadata written back; "none"; or "!" and the failure
        auto row = [](const char *name, const char *metadata, const char *expected) {
            QTest::newRow(name) << QByteArray(metadata) << QString::fromUtf8(expected);
        };
        // The empty column stands for a message without the metadata key. It differs from the next
        // row, where the key is there and holds null.
        row("absent", "", "none");
        row("null", "null", "none");
        row("empty list", "[]", "none");
        row("empty object", "{}", "none");
        // Metadata that is neither an object nor a list is ignored, so a stray text or number does
        // not cost the reader the whole page.
        row("text", R"("web")", "none");
        row("number", "7", "none");
        row("object", R"({"web_search_performed":false,"retrieved_docs":2})",
            R"({"web_search_sources":[],"retrieved_docs":2,"web_search_results_count":null,"web_search_performed":false})");
        // Four entries give two sources. The bare text becomes url "a.example" with an empty title
        // and source "web"; the object keeps its title and has a null source; the entry with no
        // address and the one with an empty address are dropped.
        row("list of sources",
            R"(["a.example", {"url":"b.example","title":"B"}, {"title":"no address"}, {"url":""}])",
            R"({"web_search_sources":[{"url":"a.example","title":"","source":"web"},{"url":"b.example","title":"B","source":null}],)"
            R"("retrieved_docs":null,"web_search_results_count":null,"web_search_performed":null})");
        // Dropping the sole entry leaves a record with an empty source list, not "none". Whether
        // metadata exists is thus decided by the list as sent, before the sources are filtered.
        row("list with only unaddressed sources", R"([{"url":null}])",
            R"({"web_search_sources":[],"retrieved_docs":null,"web_search_results_count":null,"web_search_performed":null})");
        // Leniency ends inside the list: an entry without an address is skipped, but one that is
        // neither object nor text fails the message, and so does a title of the wrong kind.
        row("list holding a number", R"(["a.example", 3])", "!metadata[1]: expected object or text");
        row("list source with a numeric title", R"([{"url":"a","title":1}])", "!metadata[0].title: expected text");
        row("object with a wrong type", R"({"web_search_performed":"yes"})",
            "!metadata.web_search_performed: expected boolean");
    }

    void messageMetadataForms()
    {
        QFETCH(QByteArray, metadata);
        QFETCH(QString, expected);
        // The fragment is pasted into the message as raw JSON, so rows can hold values of
        // different kinds. The role is there because a message without one does not decode.
        const QByteArray message = metadata.isEmpty() ? QByteArray(R"({"role":"user"})")
                                                      : R"({"role":"user","metadata":)" + metadata + "}";
        try {
            const MessageDataResponse decoded = MessageDataResponse::fromJson(parse(message));
            // A row that expects a failure is caught here as well: if decoding succeeds, the
            // written text cannot equal one that begins with an exclamation mark, so the
            // comparison fails.
            QCOMPARE(decoded.metadata ? jsonText(decoded.metadata->toJson()) : QStringLiteral("none"), expected);
        } catch (const DecodeError &error) {
            // An error is acceptable only for rows marked with an exclamation mark. The mark
            // belongs to the table and not to the message, so mid(1) removes it before the two are
            // compared.
            QVERIFY2(expected.startsWith(QLatin1Char('!')), error.what());
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(expected.mid(1)), error.what());
        }
    }

    void messagePageFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        auto row = [](const char *name, const char *body, const char *failure) {
            QTest::newRow(name) << QByteArray(body) << QString::fromUtf8(failure);
        };
        // The role is required, while in the other rows ids, tokens and attachments can be absent.
        // A null counts as missing and gives the same message.
        row("role missing", R"({"data":[{"id":"m"}]})", "data[0].role: required key is missing or null");
        row("role null", R"({"data":[{"role":null}]})", "data[0].role: required key is missing or null");
        // Only exact, lower-case role names are taken: "system" and "User" both fail with "unknown
        // role". In this row the first message is valid, so the index reported is 1.
        row("role system", R"({"data":[{"role":"user"},{"role":"system"}]})", "data[1].role: unknown role");
        row("role in capitals", R"({"data":[{"role":"User"}]})", "data[0].role: unknown role");
        row("role a number", R"({"data":[{"role":1}]})", "data[0].role: expected text");
        // The outer presignedUrls is an object that holds keysToAsk and a list also named
        // presignedUrls, hence the doubled name in the path of the attachment row below.
        row("attachments a list", R"({"data":[{"role":"user","presignedUrls":[]}]})",
            "data[0].presignedUrls: expected object");
        row("key to ask a number", R"({"data":[{"role":"user","presignedUrls":{"keysToAsk":[1]}}]})",
            "data[0].presignedUrls.keysToAsk[0]: expected text");
        row("attachment item a text", R"({"data":[{"role":"user","presignedUrls":{"presignedUrls":["x"]}}]})",
            "data[0].presignedUrls.presignedUrls[0]: expected object");
        row("tokens as text", R"({"data":[{"role":"assistant","tokensUsed":"12"}]})",
            "data[0].tokensUsed: expected integer");
        // Both lists inside the attachments may be missing, so an empty object decodes where an
        // empty list, a few rows up, does not.
        row("attachments without keys", R"({"data":[{"role":"user","presignedUrls":{}}]})", "");
    }

    void messagePageFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        // The decoded page is thrown away, since this test is about the message alone. Rows with a
        // failure give its start, and an empty one demands that nothing is thrown.
        const QString message = decodeFailure([&] { listMessageResponseFromJson(body); });
        if (failure.isEmpty())
            QVERIFY2(message.isNull(), qPrintable(message));
        else
            QVERIFY2(message.startsWith(failure), qPrintable(message));
    }

    // Each body goes through both decoders, so a row holds two expected results. Unknown keys are
    // ignored and the fields are optional, which lets a delete answer decode as a rename with a
    // conversation full of nulls, and the other way round.
    void renameAndDeleteAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("rename");
        QTest::addColumn<QString>("removal");
        QTest::newRow("renamed") << QByteArray(R"({"data":{"id":"c","title":"새 제목"},"status":true})")
                                 << QStringLiteral(R"({"data":{"id":"c","title":"새 제목","userId":null,"orgId":null,)"
                                                   R"("isActive":null,"createdAt":null,"updatedAt":null,"deletedAt":null,)"
                                                   R"("description":null,"metadata":null,"agent":null,"agentId":null},"status":true})")
                                 << QStringLiteral(R"({"data":{"success":null},"status":true})");
        QTest::newRow("deleted") << QByteArray(R"({"data":{"success":true},"status":true})")
                                 << QStringLiteral(R"({"data":{"id":null,"title":null,"userId":null,"orgId":null,)"
                                                   R"("isActive":null,"createdAt":null,"updatedAt":null,"deletedAt":null,)"
                                                   R"("description":null,"metadata":null,"agent":null,"agentId":null},"status":true})")
                                 << QStringLiteral(R"({"data":{"success":true},"status":true})");
        // A missing success flag stays null here, and so does a missing status. The caller can
        // tell "not said" from "refused", which the delete answer for agents, with its default of
        // false, does not allow.
        QTest::newRow("no success flag") << QByteArray(R"({"data":{}})")
                                         << QStringLiteral(R"({"data":{"id":null,"title":null,"userId":null,"orgId":null,)"
                                                           R"("isActive":null,"createdAt":null,"updatedAt":null,"deletedAt":null,)"
                                                           R"("description":null,"metadata":null,"agent":null,"agentId":null},"status":null})")
                                         << QStringLiteral(R"({"data":{"success":null},"status":null})");
        QTest::newRow("no data") << QByteArray(R"({"status":false})") << QStringLiteral(R"({"data":null,"status":false})")
                                 << QStringLiteral(R"({"data":null,"status":false})");
        // The one shape both decoders turn down is data that is present but not an object.
        QTest::newRow("data a text") << QByteArray(R"({"data":"ok"})") << QStringLiteral("!data: expected object")
                                     << QStringLiteral("!data: expected object");
    }

    void renameAndDeleteAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, rename);
        QFETCH(QString, removal);
        QCOMPARE(decodeOutcome([&] { return updateConversationResponseFromJson(body); }), rename);
        QCOMPARE(decodeOutcome([&] { return deleteConversationResponseFromJson(body); }), removal);
    }

    void chatRequestBody_data()
    {
        QTest::addColumn<ChatRequest>("request");
        QTest::addColumn<QString>("body");
        // Three fields are set and eight keys are written. The others come from defaults: a null
        // conversation_id, stream switched on and three empty lists, all of which are sent and not
        // left out.
        ChatRequest plain;
        plain.message = QStringLiteral("안녕");
        plain.agent = QStringLiteral("assistant");
        plain.model = QStringLiteral("gpt-4.1");
        QTest::newRow("eight keys") << plain
                                    << QStringLiteral(R"({"conversation_id":null,"message":"안녕","agent":"assistant",)"
                                                      R"("model":"gpt-4.1","stream":true,"sources":[],"keys_to_ask":[],"document_ids":[]})");

        // Starts from a copy of the plain request, so the text and the model carry over. The five
        // keys after document_ids are optional ones, and with them the body has thirteen keys.
        ChatRequest full = plain;
        full.conversationId = QStringLiteral("conv-1");
        full.agent = QStringLiteral("creation");
        full.sources = {QStringLiteral("web_search"), QStringLiteral("slack")};
        full.keysToAsk = {QStringLiteral("chat/a.pdf")};
        full.documentIds = {QStringLiteral("doc-1"), QStringLiteral("doc-2")};
        full.toolSelected = ToolSelected::translate;
        // toolConfig is free JSON and is written as it stands: a text here, an object in the row
        // that follows.
        full.toolConfig = Json("Korean");
        full.autoTemplate = true;
        full.refinePrompt = QStringLiteral("shorter");
        full.canvasId = QStringLiteral("cv-1");
        QTest::newRow("every key")
            << full
            << QStringLiteral(R"({"conversation_id":"conv-1","message":"안녕","agent":"creation","model":"gpt-4.1",)"
                              R"("stream":true,"sources":["web_search","slack"],"keys_to_ask":["chat/a.pdf"],)"
                              R"("document_ids":["doc-1","doc-2"],"tool_selected":"translate","tool_config":"Korean",)"
                              R"("auto_template":true,"refine_prompt":"shorter","canvas_id":"cv-1"})");

        // autoTemplate is not set in this request and its key is missing from the body, so
        // auto_template is written when on and left out when off, unlike stream.
        ChatRequest tool = plain;
        tool.toolSelected = ToolSelected::spellingGrammar;
        tool.toolConfig = Json{{"tone", "formal"}};
        QTest::newRow("tool with an object configuration, template off")
            << tool
            << QStringLiteral(R"({"conversation_id":null,"message":"안녕","agent":"assistant","model":"gpt-4.1",)"
                              R"("stream":true,"sources":[],"keys_to_ask":[],"document_ids":[],)"
                              R"("tool_selected":"spelling_grammar","tool_config":{"tone":"formal"}})");
    }

    void chatRequestBody()
    {
        QFETCH(ChatRequest, request);
        QFETCH(QString, body);
        QCOMPARE(jsonText(request.toJson()), body);
    }

    void toolWireTexts()
    {
        const QStringList expected{QStringLiteral("form_template"), QStringLiteral("upload_your_own_template"),
                                   QStringLiteral("select_from_knowledge_template"), QStringLiteral("autocomplete"),
                                   QStringLiteral("shorten"), QStringLiteral("summarization"),
                                   QStringLiteral("spelling_grammar"), QStringLiteral("translate"),
                                   QStringLiteral("improve_writing"), QStringLiteral("modify_with_prompt")};
        QStringList texts;
        // Walks the enumeration by number from 0 to modifyWithPrompt, ten values, so the
        // enumerators must stay without gaps and in the order of the list above. One added after
        // modifyWithPrompt is not visited until this bound moves.
        for (int value = 0; value <= int(ToolSelected::modifyWithPrompt); ++value)
            texts << wireQString(ToolSelected(value));
        QCOMPARE(texts, expected);
    }

    void streamEventTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<StreamingResponseType>("kind");
        QTest::newRow("content") << QStringLiteral("content_chunk") << StreamingResponseType::contentChunk;
        QTest::newRow("web") << QStringLiteral("web_search_results") << StreamingResponseType::webSearchResults;
        QTest::newRow("follow-ups") << QStringLiteral("follow_up_questions") << StreamingResponseType::followUpQuestions;
        QTest::newRow("export") << QStringLiteral("file_export_document") << StreamingResponseType::fileExportDocument;
        QTest::newRow("correction") << QStringLiteral("text_correction") << StreamingResponseType::textCorrection;
        QTest::newRow("error") << QStringLiteral("error") << StreamingResponseType::error;
        // Event types are matched with their case. A spelling that differs, an empty text and a
        // type nobody has defined yet all end as unknown, so a new kind of event does not raise an
        // error.
        QTest::newRow("other case") << QStringLiteral("Content_Chunk") << StreamingResponseType::unknown;
        QTest::newRow("empty") << QString() << StreamingResponseType::unknown;
        QTest::newRow("new type") << QStringLiteral("usage") << StreamingResponseType::unknown;
    }

    void streamEventTypes()
    {
        QFETCH(QString, type);
        QFETCH(StreamingResponseType, kind);
        QCOMPARE(toStreamingResponseType(type), kind);
    }

    void streamEventReads_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("expected"); // written back, or "!" for a dropped event
        // The extra key is ignored on reading and is absent when the event is written back.
        QTest::newRow("full") << QByteArray(R"({"type":"content_chunk","content":"안","timestamp":"t1","extra":1})")
                              << QStringLiteral(R"({"type":"content_chunk","content":"안","timestamp":"t1"})");
        // Missing and null are alike for type and timestamp, and both become empty text, whereas
        // missing content stays null.
        QTest::newRow("nothing") << QByteArray("{}") << QStringLiteral(R"({"type":"","content":null,"timestamp":""})");
        QTest::newRow("nulls") << QByteArray(R"({"type":null,"timestamp":null})")
                               << QStringLiteral(R"({"type":"","content":null,"timestamp":""})");
        // Content is kept as raw JSON: the list comes back with its number and its flag, not
        // turned into texts.
        QTest::newRow("list content") << QByteArray(R"({"type":"follow_up_questions","content":["a",1,true]})")
                                      << QStringLiteral(R"({"type":"follow_up_questions","content":["a",1,true],"timestamp":""})");
        // The mark alone means that the event fails to decode; streamEventReads() does not look at
        // the wording, so these rows survive a change of message.
        QTest::newRow("numeric type") << QByteArray(R"({"type":1,"content":"x"})") << QStringLiteral("!");
        QTest::newRow("numeric timestamp") << QByteArray(R"({"type":"status","timestamp":17})") << QStringLiteral("!");
    }

    void streamEventReads()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return StreamingResponse::fromJson(parse(event)); });
        if (expected == QLatin1String("!"))
            QVERIFY(outcome.startsWith(QLatin1Char('!')));
        else
            QCOMPARE(outcome, expected);
    }

    void errorEventStamp()
    {
        // Local time is written without an offset or a trailing Z, so the expected text does not
        // depend on the time zone of the machine. The 89 milliseconds show the padding to three
        // digits: .089.
        const QDateTime at(QDate(2025, 3, 4), QTime(5, 6, 7, 89), Qt::LocalTime);
        const StreamingResponse event = StreamingResponse::error(QStringLiteral("Unknown error"), at);
        // The message is wrapped in an object under the key error, so a reader of error events
        // finds content of that shape and not a bare text.
        QCOMPARE(jsonText(event.toJson()),
                 QStringLiteral(R"({"type":"error","content":{"error":"Unknown error"},"timestamp":"2025-03-04T05:06:07.089"})"));
        // kind() gives the enumerator for an event whose type is held as the text "error",
        // matching the table in streamEventTypes_data().
        QCOMPARE(event.kind(), StreamingResponseType::error);
    }

    void knowledgeStates_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<KnowledgeStatus>>("status");
        // The optionals are spelled out because Qt Test checks the type of a streamed value
        // against its column at run time; a bare QString or KnowledgeStatus would not match.
        QTest::newRow("none") << std::optional<QString>() << std::optional<KnowledgeStatus>();
        QTest::newRow("processing") << std::optional<QString>(QStringLiteral("processing"))
                                    << std::optional<KnowledgeStatus>(KnowledgeStatus::processing);
        // Knowledge states are matched without regard to case, unlike message roles and stream
        // event types.
        QTest::newRow("capitals") << std::optional<QString>(QStringLiteral("TEMPORARY"))
                                  << std::optional<KnowledgeStatus>(KnowledgeStatus::temporary);
        // An unknown state gives the same unset result as no text at all, so callers cannot tell
        // the two apart.
        QTest::newRow("unknown") << std::optional<QString>(QStringLiteral("archived")) << std::optional<KnowledgeStatus>();
    }

    void knowledgeStates()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<KnowledgeStatus>, status);
        QCOMPARE(knowledge_status::fromString(text), status);
    }

    void chatSettings_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Agents are plain texts and models are objects. The missing agents list becomes [], while
        // the values a model lacks become null, as does the missing status.
        QTest::newRow("models only")
            << QByteArray(R"({"data":{"models":[{"name":"gpt-4.1"}]}})")
            << QStringLiteral(R"({"data":{"agents":[],"models":[{"name":"gpt-4.1","title":null,"provider":null,)"
                              R"("provider_display":null}]},"status":null})");
        QTest::newRow("status only") << QByteArray(R"({"status":true})") << QStringLiteral(R"({"data":null,"status":true})");
        QTest::newRow("agent a number") << QByteArray(R"({"data":{"agents":["assistant",2]}})")
                                        << QStringLiteral("!data.agents[1]: expected text");
        QTest::newRow("models an object") << QByteArray(R"({"data":{"models":{}}})")
                                          << QStringLiteral("!data.models: expected array");
        QTest::newRow("model element a text") << QByteArray(R"({"data":{"models":["gpt"]}})")
                                              << QStringLiteral("!data.models[0]: expected object");
        QTest::newRow("provider display a number") << QByteArray(R"({"data":{"models":[{"provider_display":1}]}})")
                                                   << QStringLiteral("!data.models[0].provider_display: expected text");
    }

    void chatSettings()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return chatSettingResponseFromJson(body); });
        // Only the start is compared, but the rows that decode give the complete text up to the
        // last brace, so they are exact; the failure rows leave the rest of the message open.
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
    }

    void fixtureSettingsAndLogos()
    {
        const Json answer{{"data", chatFixture()["settings"]}, {"status", true}};
        const ChatSettingResponse settings = chatSettingResponseFromJson(bodyOf(answer));
        QCOMPARE(settings.data->agents.size(), 3);
        QStringList logos;
        // Collects the logo paths in the order of the models, so the comparison below depends on
        // the order in the fixture. The paths are not uniform: three are svg files and the last is
        // a png in another folder.
        for (const ChatModel &model : settings.data->models)
            logos << model.image().path;
        QCOMPARE(logos, (QStringList{QStringLiteral("assets/app/svg/claude_logo.svg"),
                                     QStringLiteral("assets/app/svg/chatGPT_logo.svg"),
                                     QStringLiteral("assets/app/svg/gemini_logo.svg"),
                                     QStringLiteral("assets/app/png/deepseek_logo.png")}));
        // The last model has no display name for its provider and still received its own logo
        // above.
        QCOMPARE(settings.data->models[3].providerDisplay, std::nullopt);
        // No name and an unfamiliar name both fall back to the same picture as the first model's.
        // A wrong logo in the pickers can therefore mean that a name was not recognised.
        QCOMPARE(ChatModelHelper::getModelImage(std::nullopt).path, QStringLiteral("assets/app/svg/claude_logo.svg"));
        QCOMPARE(ChatModelHelper::getModelImage(QStringLiteral("Mistral-large")).path,
                 QStringLiteral("assets/app/svg/claude_logo.svg"));
        // Capitals and a prefix do not get in the way of finding the logo for this name.
        QCOMPARE(ChatModelHelper::getModelImage(QStringLiteral("OpenAI-GPT-5")).path,
                 QStringLiteral("assets/app/svg/chatGPT_logo.svg"));
    }

    void promptEnhancement_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no suggestions") << QByteArray(R"({"data":{"enhanced_prompt":"Better"},"status":true})")
                                        << QStringLiteral(R"({"data":{"enhanced_prompt":"Better","suggestions":[]},"status":true})");
        // An empty suggestion is kept as an entry with three nulls and is not dropped, so code
        // that shows suggestions has to cope with one that says nothing.
        QTest::newRow("suggestion without values") << QByteArray(R"({"data":{"suggestions":[{}]}})")
                                                   << QStringLiteral(R"({"data":{"enhanced_prompt":null,"suggestions":[{"key":null,"hint":null,"reason":null}]},"status":null})");
        QTest::newRow("suggestions an object") << QByteArray(R"({"data":{"suggestions":{}}})")
                                               << QStringLiteral("!data.suggestions: expected array");
        QTest::newRow("suggestion hint a number") << QByteArray(R"({"data":{"suggestions":[{"hint":1}]}})")
                                                  << QStringLiteral("!data.suggestions[0].hint: expected text");
    }

    void promptEnhancement()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return promptEnhanceResponseFromJson(body); });
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
    }

    void instructionEnhancement_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Entries of improvements and warnings are turned into text whatever their kind: 1.5
        // becomes "1.5", true becomes "true" and even null becomes the word "null". Lists
        // elsewhere, such as agents in the chat settings, reject a number.
        QTest::newRow("texts of any value")
            << QByteArray(R"({"data":{"enhanced_instruction":"Be brief","improvements":[1.5,true],"warnings":[2,"x",null]}})")
            << QStringLiteral(R"({"data":{"enhanced_instruction":"Be brief","improvements":["1.5","true"],)"
                              R"("warnings":["2","x","null"]},"status":null})");
        QTest::newRow("lists absent") << QByteArray(R"({"data":{},"status":false})")
                                      << QStringLiteral(R"({"data":{"enhanced_instruction":null,"improvements":[],"warnings":[]},"status":false})");
        // The leniency covers the entries and not the list itself: a single text in its place is
        // an error, and enhanced_instruction must still be text.
        QTest::newRow("warnings a text") << QByteArray(R"({"data":{"warnings":"careful"}})")
                                         << QStringLiteral("!data.warnings: expected array");
        QTest::newRow("instruction a list") << QByteArray(R"({"data":{"enhanced_instruction":[]}})")
                                            << QStringLiteral("!data.enhanced_instruction: expected text");
    }

    void instructionEnhancement()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return instructionAgentEnhanceResponseFromJson(body); });
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
    }

    void fixtureEnhancements()
    {
        const Json chat = chatFixture();
        const PromptEnhanceResponse prompt =
            promptEnhanceResponseFromJson(bodyOf(Json{{"data", chat["promptEnhance"]}, {"status", true}}));
        QCOMPARE(prompt.data->suggestions.size(), 2);
        QCOMPARE(prompt.data->suggestions[1].hint, QStringLiteral("표 형식으로 요청해 보세요"));
        QCOMPARE(prompt.data->suggestions[1].reason, std::nullopt);
        // No status is sent with this answer, which the record allows, so data can be read without
        // one.
        const InstructionAgentEnhanceResponse instruction =
            instructionAgentEnhanceResponseFromJson(bodyOf(Json{{"data", chat["instructionEnhance"]}}));
        QCOMPARE(instruction.data->warnings, (QList<QString>{QStringLiteral("Salary questions are refused"), QStringLiteral("2")}));
    }

    void preSignedUpload_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("status only") << QByteArray(R"({"status":true})") << QStringLiteral(R"({"data":null,"status":true})");
        // Either half of the answer may be missing: here there is an address and the path is null.
        // Code that goes on to upload has to check both.
        QTest::newRow("no path") << QByteArray(R"({"data":{"preSignedUrl":"u"}})")
                                 << QStringLiteral(R"({"data":{"preSignedUrl":"u","path":null},"status":null})");
        QTest::newRow("data a list") << QByteArray(R"({"data":[]})") << QStringLiteral("!data: expected object");
        QTest::newRow("path a number") << QByteArray(R"({"data":{"path":1}})") << QStringLiteral("!data.path: expected text");
        QTest::newRow("status a text") << QByteArray(R"({"status":"ok"})") << QStringLiteral("!status: expected boolean");
    }

    void preSignedUpload()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return getPreSignedUploadResponseFromJson(body); });
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
        // This request does not depend on the row, so the same check simply repeats for each one.
        // It pins the two keys and their order, with a file name outside ASCII written as it is
        // and not escaped.
        const PreSignedUploadRequest request{QStringLiteral("보고서.pdf"), QStringLiteral("chat_ask")};
        QCOMPARE(jsonText(request.toJson()), QStringLiteral(R"({"filename":"보고서.pdf","dataSource":"chat_ask"})"));
    }

    void preSignedDownload_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // expiresIn is parsed into a date-time and written anew, which is why .000 appears in the
        // result. The dates of conversations are kept as text and come back exactly as they were
        // sent.
        QTest::newRow("expiry") << QByteArray(R"({"data":{"preSignedUrl":"u","path":"p","expiresIn":"2025-10-01T12:00:00Z"}})")
                                << QStringLiteral(R"({"data":{"preSignedUrl":"u","path":"p","expiresIn":"2025-10-01T12:00:00.000Z"}})");
        QTest::newRow("no expiry") << QByteArray(R"({"data":{"expiresIn":null}})")
                                   << QStringLiteral(R"({"data":{"preSignedUrl":null,"path":null,"expiresIn":null}})");
        // A number, such as a lifetime in seconds, is refused and not added to the current time.
        // Text that is not a date gets a message of its own, so the two causes can be told apart.
        QTest::newRow("expiry a number") << QByteArray(R"({"data":{"expiresIn":3600}})")
                                         << QStringLiteral("!data.expiresIn: expected date-time text");
        QTest::newRow("expiry not a date") << QByteArray(R"({"data":{"expiresIn":"in an hour"}})")
                                           << QStringLiteral("!data.expiresIn: not an ISO 8601 date-time");
        // The download record writes data alone, while the upload record also writes a status,
        // null when it was not sent.
        QTest::newRow("nothing") << QByteArray("{}") << QStringLiteral(R"({"data":null})");
    }

    void preSignedDownload()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return preSignedDownloadResponseFromJson(body); });
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
    }
};

KESTRUM_REGISTER_TEST(TestChatRecords)
#include "tst_chat_records.moc"
