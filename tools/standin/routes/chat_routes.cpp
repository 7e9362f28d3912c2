#include "routes/access.h"
#include "routes/answer_stream.h"
#include "routes/paging.h"
#include "routes/route_helpers.h"
#include "routes/stored_messages.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QDateTime>

namespace kestrum::standin {

namespace {

using helpers::findById;
using helpers::nowIso;
using helpers::textOf;

// One page of `items` with its "meta" object.
Json pageOf(const Json &items, qint64 page, qint64 take)
{
    return {{"data", paging::slice(items, page, take)}, {"meta", paging::meta(page, take, qint64(items.size()))}};
}

// Keeps a sent prompt and its answer with the conversation's messages, the
// newest first as the service lists them; the answer is stored as it was
// streamed. Every page of the history then moves down by two.
void storeExchange(Server &server, Json &messages, const std::string &conversationId, const Json &body,
                   const QList<Json> &events)
{
    const std::string prompt = textOf(body, "message");
    const stored_messages::ClassicAttachments attachments = stored_messages::classicPromptAttachments(server, body);
    if (!messages.is_array())
        messages = Json::array();
    std::string streamed;
    for (const Json &event : events)
        streamed += "data: " + event.dump() + "\n\n";
    streamed += "data: [DONE]";
    const auto record = [&](const char *role, const std::string &content, const std::string &at) {
        return Json{{"id", conversationId + "-m" + std::to_string(messages.size() + 1)},
                    {"conversationId", conversationId},
                    {"role", role},
                    {"content", content},
                    {"metadata", nullptr},
                    {"timestamp", at},
                    {"model", nullptr},
                    {"status", "completed"},
                    {"createdAt", at},
                    {"updatedAt", at},
                    {"deletedAt", nullptr},
                    {"presignedUrls", nullptr}};
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto iso = [](const QDateTime &at) { return at.toString(Qt::ISODateWithMs).toStdString(); };
    Json question = record("user", prompt, iso(now));
    if (!attachments.metadata.empty()) {
        question["metadata"] = attachments.metadata;
        question["presignedUrls"] = attachments.presignedUrls;
    }
    Json answer = record("assistant", streamed, iso(now.addMSecs(1)));
    if (!textOf(body, "model").empty())
        answer["model"] = textOf(body, "model");
    messages.insert(messages.begin(), question);
    messages.insert(messages.begin(), answer);
}

// A canvas refine: the scripted answer of the document chat.refine, by the
// request's tool ("translate" by its language too) else "default"; a
// passage containing "[fail]" gets "error". Nothing is stored.
Response refineAnswer(Json &chat, const Json &body)
{
    const Json &scripts = chat["refine"];
    std::string key = textOf(body, "tool_selected");
    if (key == "translate" && body.contains("tool_config") && body["tool_config"].is_string())
        key += ":" + body["tool_config"].get<std::string>();
    if (textOf(body, "message").find("[fail]") != std::string::npos)
        key = "error";
    if (!scripts.contains(key))
        key = "default";
    QList<Json> events;
    if (scripts.contains(key)) {
        for (const Json &event : scripts[key])
            events.append(event);
    }
    return answerStream(events, chat["streamOptions"]);
}

} // namespace

// Classic chat: the streamed chat completion, conversations and their
// messages, chat settings, prompt enhancement and chat file downloads.
// Streamed answers are shaped by the document chat.streamOptions (see
// answerStream).
static void registerChatRoutes(Server &server)
{
    serve(server, "POST", QStringLiteral("/v1/chat/completion"), Access::Member,
          [&server](const Request &request) {
        Json &chat = server.data()[QStringLiteral("chat")];
        const Json body = request.json();
        if (!body.is_object() || textOf(body, "message").empty())
            return Response::error(400, QStringLiteral("message should not be empty"));
        if (textOf(body, "agent") == "canvas_enhancement")
            return refineAnswer(chat, body);
        Json &conversations = chat["conversations"];
        const auto conversationId = body.find("conversation_id");
        std::string id;
        if (conversationId != body.end() && conversationId->is_string()) {
            id = conversationId->get<std::string>();
            if (!findById(conversations, id))
                return Response::error(404, QStringLiteral("Conversation not found"));
        } else {
            id = "conv-" + std::to_string(conversations.size() + 101);
            conversations.insert(conversations.begin(),
                                 Json{{"id", id},
                                      {"title", textOf(body, "message").substr(0, 60)},
                                      {"userId", "u-1"},
                                      {"orgId", request.header("x-org-id").toStdString()},
                                      {"isActive", true},
                                      {"createdAt", nowIso()},
                                      {"updatedAt", nowIso()},
                                      {"deletedAt", nullptr},
                                      {"metadata", nullptr},
                                      {"agent", textOf(body, "agent")},
                                      {"agentId", nullptr}});
        }
        QList<Json> events;
        const std::string stamp = nowIso();
        for (const Json &event : chat["answer"]) {
            Json stamped = event;
            stamped["timestamp"] = stamp;
            events.append(stamped);
        }
        events.append(Json{{"type", "conversation_meta"},
                           {"content", {{"source", "conversation"}, {"title", id}}},
                           {"timestamp", stamp}});
        storeExchange(server, chat["messages"][id], id, body, events);
        return answerStream(server, events, chat["streamOptions"]);
    });

    serve(server, "GET", QStringLiteral("/v1/chat/settings"), Access::Member,
          [&server](const Request &) {
        return Response::json({{"data", server.data()[QStringLiteral("chat")]["settings"]}, {"status", true}});
    });

    // The caller's workspace's conversations only.
    serve(server, "GET", QStringLiteral("/v1/conversation"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json &all = server.data()[QStringLiteral("chat")]["conversations"];
        const QString keyword = request.queryValue(QStringLiteral("keyword"));
        const std::string workspace = caller.workspace ? caller.workspace->value("id", "") : std::string();
        Json matching = Json::array();
        for (const Json &conversation : all) {
            const QString title = QString::fromStdString(conversation.value("title", ""));
            if (conversation.value("orgId", "") != workspace)
                continue;
            if (keyword.isEmpty() || title.contains(keyword, Qt::CaseInsensitive))
                matching.push_back(conversation);
        }
        return Response::json(pageOf(matching, paging::number(request, QStringLiteral("page"), 1),
                                     paging::number(request, QStringLiteral("take"), 10)));
    });

    serve(server, "GET", QStringLiteral("/v1/conversation/list-message"), Access::Member,
          [&server](const Request &request) {
        Json &messages = server.data()[QStringLiteral("chat")]["messages"];
        const std::string id = request.queryValue(QStringLiteral("conversationId")).toStdString();
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 20);
        if (messages.contains(id))
            return Response::json(pageOf(messages[id], page, take));
        // An agent conversation's history is listed here too.
        const Json &agentConversations = server.data()[QStringLiteral("agent")]["conversations"];
        if (agentConversations.is_object() && agentConversations.contains(id))
            return Response::json(pageOf(stored_messages::asHistory(agentConversations[id]), page, take));
        // A listed conversation nothing was said in yet has an empty history.
        if (findById(server.data()[QStringLiteral("chat")]["conversations"], id))
            return Response::json(pageOf(Json::array(), page, take));
        return Response::error(404, QStringLiteral("Conversation not found"));
    });

    serve(server, "PUT", QStringLiteral("/v1/conversation/:id"), Access::Member,
          [&server](const Request &request) {
        Json &conversations = server.data()[QStringLiteral("chat")]["conversations"];
        Json *conversation = findById(conversations, request.param(QStringLiteral("id")).toStdString());
        if (!conversation)
            return Response::error(404, QStringLiteral("Conversation not found"));
        const Json body = request.json();
        if (!body.is_object() || !body.contains("title") || !body["title"].is_string())
            return Response::error(400, QStringLiteral("title must be a string"));
        (*conversation)["title"] = body["title"];
        (*conversation)["updatedAt"] = nowIso();
        // An agent's conversation keeps the person's title for its answers.
        Json &agentConversations = server.data()[QStringLiteral("agent")]["conversations"];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        if (agentConversations.is_object() && agentConversations.contains(id))
            agentConversations[id]["title"] = body["title"];
        return Response::json({{"data", *conversation}, {"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/conversation/:id"), Access::Member,
          [&server](const Request &request) {
        Json &conversations = server.data()[QStringLiteral("chat")]["conversations"];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        for (auto it = conversations.begin(); it != conversations.end(); ++it) {
            if (it->value("id", "") == id) {
                conversations.erase(it);
                return Response::json({{"data", {{"success", true}}}, {"status", true}});
            }
        }
        return Response::error(404, QStringLiteral("Conversation not found"));
    });

    serve(server, "POST", QStringLiteral("/v1/prompt/enhance"), Access::Member,
          [&server](const Request &request) {
        const Json body = request.json();
        if (!body.is_object() || textOf(body, "prompt").empty())
            return Response::error(400, QStringLiteral("prompt should not be empty"));
        return Response::json({{"data", server.data()[QStringLiteral("chat")]["promptEnhance"]}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/prompt/instruction-agent"), Access::Member,
          [&server](const Request &request) {
        const Json body = request.json();
        if (!body.is_object() || textOf(body, "instructionPrompt").empty())
            return Response::error(400, QStringLiteral("instructionPrompt should not be empty"));
        return Response::json(
            {{"data", server.data()[QStringLiteral("chat")]["instructionEnhance"]}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/utils/pre-signed-download"), Access::Member,
          [&server](const Request &request) {
        const Json body = request.json();
        const std::string path = body.is_object() ? textOf(body, "path") : std::string();
        if (path.empty())
            return Response::error(400, QStringLiteral("path should not be empty"));
        const qint64 expires = QDateTime::currentSecsSinceEpoch() + 3600;
        const QString address =
            server.url(ObjectStorage::signedPath(QString::fromStdString(path), expires)).toString();
        return Response::json(
            {{"data",
              {{"preSignedUrl", address.toStdString()},
               {"path", path},
               {"expiresIn", QDateTime::fromSecsSinceEpoch(expires, Qt::UTC).toString(Qt::ISODateWithMs).toStdString()}}}});
    });
}

KESTRUM_STANDIN_ROUTES(chat, registerChatRoutes)

} // namespace kestrum::standin
