/*
 * Answers the /v1/agent requests from the server's "agent" document, which holds the agents, their
 * conversations, members and share links. Each route is added with Access::Member, so a handler
 * runs only for a signed-in member of the workspace named in the request. Handlers work on
 * references into the stored data, so what one request changes the next one sees. Changes to an
 * agent or its members first pass mayEdit or mayDelete. A chat request stores the prompt and the
 * whole answer, keeps the "chat" document's conversation list in step, and then returns the answer
 * as a stream.
 */
#include "routes/access.h"
#include "routes/account_data.h"
#include "routes/agent_scripts.h"
#include "routes/answer_stream.h"
#include "routes/drive_data.h"
#include "routes/paging.h"
#include "routes/route_helpers.h"
#include "routes/stored_messages.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QDateTime>

#include <algorithm>

namespace kestrum::standin {

namespace {

using helpers::findById;
using helpers::nowIso;

// An answer whose pictures lie in the stand-in's own picture folder.
Response servedJson(Server &server, const Json &body)
{
    return Response::json(helpers::withOrigin(body, server.baseUrl().toString().toStdString()));
}
using helpers::textOf;


// The agent list's paging block: page, take, total, prev, next and the
// page count.
Json agentPage(const Json &items, qint64 page, qint64 take)
{
    Json meta = paging::meta(page, take, qint64(items.size()));
    // Rounds up: 41 items at 20 a page give (41 + 19) / 20 = 3 pages. An empty list still counts
    // as one page, and the inner max keeps a `take` of 0 from dividing by zero.
    meta["pageCount"] = std::max<qint64>(1, (qint64(items.size()) + take - 1) / std::max<qint64>(take, 1));
    return {{"data", paging::slice(items, page, take)}, {"meta", meta}, {"status", true}};
}

// The chat route also gives this for a deleted agent, which the detail route still shows.
Response agentNotFound()
{
    return Response::error(404, QStringLiteral("Agent not found"));
}

// The caller's role on an agent ("myRole" of the agent as listed).
bool mayEdit(const Json &agent)
{
    // An agent without "myRole" reads as "" and is refused.
    const std::string role = agent.value("myRole", "");
    return role == "owner" || role == "editor";
}

// Narrower than mayEdit: an editor may change an agent but not delete it.
bool mayDelete(const Json &agent)
{
    return agent.value("myRole", "") == "owner";
}

Response notAllowed()
{
    return Response::error(403, QStringLiteral("You do not have permission for this agent"));
}

// A new sharing entry as the service lists it: the user's, group's or
// workspace's name, the user's e-mail, picture and role in the workspace.
Json sharingEntry(Server &server, const account::Caller &caller, const Json &body, const std::string &id)
{
    const std::string type = textOf(body, "entityType");
    const std::string entity = textOf(body, "entityId");
    // Every key is present from the start, null where nothing is known yet, so an entity that is
    // not found still gives a complete entry. A body with type "group" and no role gives the role
    // "viewer", the name of the group if there is one, and a null e-mail.
    Json member{{"id", id},
                {"name", nullptr},
                {"type", type},
                {"entityId", entity},
                {"role", textOf(body, "role").empty() ? "viewer" : textOf(body, "role")},
                {"avatar", nullptr},
                {"email", nullptr},
                {"grantedAt", nowIso()},
                {"orgRole", nullptr}};
    if (type == "user") {
        if (const Json *user = account::userById(server, entity)) {
            member["name"] = user->value("name", "");
            member["email"] = user->value("email", "");
            // Read through a const Json, where an absent key is not allowed: a stored user needs
            // an "avatar" key, even if it is null.
            member["avatar"] = (*user)["avatar"];
        }
        // "orgRole" stays null for a user outside the caller's workspace, and is "member" for a
        // membership that carries no role.
        if (caller.workspace) {
            if (const Json *membership = account::membershipOf(*caller.workspace, entity))
                member["orgRole"] = membership->value("role", "member");
        }
    } else if (type == "group") {
        for (const Json &group : drive::groups(server)) {
            if (group.value("id", "") == entity)
                member["name"] = group.value("name", "");
        }
    } else if (type == "organization" && caller.workspace) {
        member["name"] = caller.workspace->value("name", "");
    }
    return member;
}

} // namespace

// Agents: the streamed agent chat, the agent list (by scope, and paged),
// agent detail, creation, update and deletion, members, the share link,
// stored agent conversations and adding an exported document to knowledge.
// Streamed answers are shaped by the document agent.streamOptions (see
// answerStream).
static void registerAgentRoutes(Server &server)
{
    // All refusals come before the first message or conversation is stored, so a refused request
    // leaves no trace in the history. The order decides which answer a request with several
    // problems gets: the agent is checked first, then the message, then the conversation.
    serve(server, "POST", QStringLiteral("/v1/agent/:id/chat"), Access::Member,
          [&server](const Request &request) {
        Json &agent = server.data()[QStringLiteral("agent")];
        const Json *found = findById(agent["agents"], request.param(QStringLiteral("id")).toStdString());
        // A live agent has a null "deletedAt"; the key itself must exist, because it is read
        // through a const Json.
        if (!found || !(*found)["deletedAt"].is_null())
            return agentNotFound();
        if ((*found).value("status", "") != "active")
            return Response::error(403, QStringLiteral("Agent is inactive"));
        const Json body = request.json();
        if (!body.is_object() || textOf(body, "message").empty())
            return Response::error(400, QStringLiteral("message should not be empty"));

        Json &conversations = agent["conversations"];
        // An empty id starts a new conversation, while an id that is given must already be stored:
        // a client cannot choose its own.
        std::string id = textOf(body, "conversationId");
        if (!id.empty() && !conversations.contains(id))
            return Response::error(404, QStringLiteral("Conversation not found"));
        // This list belongs to another document and may be absent, which leaves a null here, so
        // both uses below test is_array first.
        Json &listed = server.data()[QStringLiteral("chat")]["conversations"];
        if (id.empty()) {
            // With two conversations stored the new one is "aconv-3". These routes remove none, so
            // the count only grows.
            id = "aconv-" + std::to_string(conversations.size() + 1);
            // The null title marks the conversation as untitled, which lets the title event of its
            // first answer through further down.
            conversations[id] = {{"id", id},
                                 {"title", nullptr},
                                 {"createdAt", nowIso()},
                                 {"updatedAt", nowIso()},
                                 {"agentId", (*found)["id"]},
                                 {"messages", Json::array()}};
            // The workspace's conversation list shows agent conversations too.
            if (listed.is_array()) {
                // Goes to the front, ahead of the older entries. Its title is taken from the
                // prompt for the time being and is replaced when the answer brings a title; the
                // stored conversation itself stays untitled until then.
                listed.insert(listed.begin(), Json{{"id", id},
                                                   {"title", textOf(body, "message").substr(0, 60)},
                                                   {"userId", "u-1"},
                                                   {"orgId", request.header("x-org-id").toStdString()},
                                                   {"isActive", true},
                                                   {"createdAt", nowIso()},
                                                   {"updatedAt", nowIso()},
                                                   {"deletedAt", nullptr},
                                                   {"metadata", nullptr},
                                                   {"agent", nullptr},
                                                   {"agentId", (*found)["id"]}});
            }
        }
        Json &messages = conversations[id]["messages"];
        // Each message is stored after the one before, the answer after its
        // prompt, as it ends after it.
        QDateTime asked = QDateTime::currentDateTimeUtc();
        // The previous answer is dated 1 ms after its prompt, so a quick next prompt can carry the
        // same time or an earlier one. If that answer has .501 and the clock also says .501, this
        // prompt gets .502 and its answer .503. A missing or unreadable time leaves the clock's
        // value as it is.
        if (!messages.empty() && messages.back().contains("createdAt") && messages.back()["createdAt"].is_string()) {
            const QDateTime last = QDateTime::fromString(QString::fromStdString(messages.back()["createdAt"].get<std::string>()), Qt::ISODateWithMs);
            if (last.isValid() && asked <= last)
                asked = last.addMSecs(1);
        }
        // The number is taken before the message is added: in a new conversation the prompt ends
        // in "-m1" and its answer in "-m2".
        messages.push_back({{"id", id + "-m" + std::to_string(messages.size() + 1)},
                            {"role", "user"},
                            {"content", body["message"]},
                            {"metadata", stored_messages::agentPromptMetadata(server, body)},
                            {"model", nullptr},
                            {"createdAt", asked.toString(Qt::ISODateWithMs).toStdString()}});
        // `events` is what gets streamed, while `answerText` joins the content of the text events
        // into the one string that is stored: "Hel" and "lo" become "Hello".
        QList<Json> events;
        std::string answerText;
        // The service titles a conversation once, with its first answer: a
        // later answer keeps the title it has, a person's own included.
        const Json &title = conversations[id]["title"];
        // Decided once before the loop. `title` refers to the stored value, which the loop
        // overwrites, so a test inside the loop would change its result halfway through an answer.
        const bool untitled = !title.is_string() || title.get<std::string>().empty();
        for (const Json &event : agentAnswerFor(server, QString::fromStdString(textOf(body, "message")))) {
            const std::string type = event.value("type", "");
            // A dropped title event is neither streamed nor passed to the stored metadata, as both
            // are made from `events`.
            if (type == "conversation_title" && !untitled)
                continue;
            events.append(event);
            if (type == "text" && event.contains("content") && event["content"].is_string())
                answerText += event["content"].get<std::string>();
            if (type == "conversation_title" && event.contains("content") && event["content"].is_string()) {
                // The title is kept in two places, and both must change together or the list and
                // the conversation would show different names.
                conversations[id]["title"] = event["content"];
                if (Json *entry = listed.is_array() ? findById(listed, id) : nullptr)
                    (*entry)["title"] = event["content"];
            }
        }
        // The answer is kept as it will have ended, so the history shows it.
        const std::string model = textOf(body, "model").empty() ? found->value("model", "") : textOf(body, "model");
        // The model named in the request wins over the agent's own, and null is stored when
        // neither is set. The time is 1 ms after the prompt, which keeps the pair in order when
        // sorted by time.
        messages.push_back({{"id", id + "-m" + std::to_string(messages.size() + 1)},
                            {"role", "assistant"},
                            {"content", answerText},
                            {"metadata", stored_messages::agentAnswerMetadata(events)},
                            {"model", model.empty() ? Json() : Json(model)},
                            {"createdAt", asked.addMSecs(1).toString(Qt::ISODateWithMs).toStdString()}});
        conversations[id]["updatedAt"] = nowIso();
        // The header tells a client that sent no "conversationId" which id its new conversation
        // was given, so that it can send it with the next prompt.
        return answerStream(server, events, agent["streamOptions"]).withHeader("x-conversation-id", QByteArray::fromStdString(id));
    });

    // An agent must pass every filter that is given; an empty one lets all agents through. Paging
    // comes last, so the totals count the matches and not all stored agents.
    serve(server, "GET", QStringLiteral("/v1/agent"), Access::Member,
          [&server](const Request &request) {
        const Json &agents = server.data()[QStringLiteral("agent")]["agents"];
        const QString scope = request.queryValue(QStringLiteral("scope"));
        const bool withDeleted = request.queryValue(QStringLiteral("withDeleted")) == QLatin1String("true");
        const QString keyword = request.queryValue(QStringLiteral("keyword"));
        const QString status = request.queryValue(QStringLiteral("status"));
        Json matching = Json::array();
        for (const Json &item : agents) {
            // Deleted agents stay in the array, and "withDeleted" brings them back only when it is
            // exactly "true".
            if (!item["deletedAt"].is_null() && !withDeleted)
                continue;
            // An agent without a "scope" counts as "user".
            if (!scope.isEmpty() && item.value("scope", "user") != scope.toStdString())
                continue;
            // A service agent marked so is listed only under its scope.
            if (scope.isEmpty() && !item.value("workspaceList", true))
                continue;
            if (!status.isEmpty() && item.value("status", "") != status.toStdString())
                continue;
            // Matches any part of the name without regard to case, so "port" finds "Report".
            if (!keyword.isEmpty()
                && !QString::fromStdString(item.value("name", "")).contains(keyword, Qt::CaseInsensitive))
                continue;
            matching.push_back(item);
        }
        return servedJson(server, agentPage(matching, paging::number(request, QStringLiteral("page"), 1),
                                            paging::number(request, QStringLiteral("take"), 100)));
    });

    serve(server, "POST", QStringLiteral("/v1/agent"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json &agents = server.data()[QStringLiteral("agent")]["agents"];
        const Json body = request.json();
        if (!body.is_object() || textOf(body, "name").empty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        // The body is copied first and the fields the server decides are written over it, so an
        // "id", "status" or "createdBy" sent by the client does not survive. Other keys are kept
        // as sent.
        Json created = body;
        // Deleting an agent only marks it, so the array never shrinks here and the next number
        // stays free: three agents stored, deleted ones included, give "agent-4".
        created["id"] = "agent-" + std::to_string(agents.size() + 1);
        // Not empty at this point, since the access check has already matched this header to a
        // workspace.
        created["orgId"] = request.header("x-org-id").toStdString();
        created["status"] = "active";
        created["scope"] = "user";
        created["sharedMemberCount"] = 0;
        created["isShared"] = false;
        // The creator is the caller, so "my agents" holds what one made.
        const std::string creator = caller.userId();
        // The fixed id is used only when the user's record has no id of its own.
        created["createdBy"] = creator.empty() ? "u-1" : creator;
        created["createdAt"] = created["updatedAt"] = nowIso();
        created["deletedAt"] = nullptr;
        created["myRole"] = "owner";
        created["orgRole"] = "owner";
        agents.push_back(created);
        return Response::json({{"data", created}, {"status", true}}, 201);
    });

    // "deletedAt" is not looked at, so a deleted agent can still be opened by its id.
    serve(server, "GET", QStringLiteral("/v1/agent/:id"), Access::Member,
          [&server](const Request &request) {
        Json &agents = server.data()[QStringLiteral("agent")]["agents"];
        const Json *found = findById(agents, request.param(QStringLiteral("id")).toStdString());
        if (!found)
            return agentNotFound();
        return servedJson(server, {{"data", *found}, {"status", true}});
    });

    serve(server, "PATCH", QStringLiteral("/v1/agent/:id"), Access::Member,
          [&server](const Request &request) {
        Json &agents = server.data()[QStringLiteral("agent")]["agents"];
        Json *found = findById(agents, request.param(QStringLiteral("id")).toStdString());
        if (!found)
            return agentNotFound();
        if (!mayEdit(*found))
            return notAllowed();
        const Json body = request.json();
        if (!body.is_object())
            return Response::error(400, QStringLiteral("body must be an object"));
        // Replaces whole values key by key: {"name": "B"} changes the name and leaves the rest, a
        // nested object is replaced and not merged, and a null is stored as null. "updatedAt" is
        // set after the loop so that a value in the body cannot override it.
        for (const auto &[key, value] : body.items())
            (*found)[key] = value;
        (*found)["updatedAt"] = nowIso();
        return servedJson(server, {{"data", *found}, {"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/agent/:id"), Access::Member,
          [&server](const Request &request) {
        Json &agents = server.data()[QStringLiteral("agent")]["agents"];
        Json *found = findById(agents, request.param(QStringLiteral("id")).toStdString());
        if (!found)
            return agentNotFound();
        // Deletion is a time stamp, not a removal: the list then hides the agent unless
        // "withDeleted" is set, and chat answers 404. The numbering of new agents relies on the
        // record staying in the array.
        if (!mayDelete(*found))
            return notAllowed();
        (*found)["deletedAt"] = nowIso();
        return Response::json({{"data", {{"success", true}}}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/agent/:id/members"), Access::Member,
          [&server](const Request &request) {
        Json &agent = server.data()[QStringLiteral("agent")];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        if (!findById(agent["agents"], id))
            return agentNotFound();
        // An agent that was never shared has no entry here and gives an empty page, not a 404.
        // Testing with contains first keeps this read from adding a null entry for it.
        const Json members = agent["members"].contains(id) ? agent["members"][id] : Json::array();
        Json page = agentPage(members, paging::number(request, QStringLiteral("page"), 1),
                              paging::number(request, QStringLiteral("take"), 20));
        // agentPage sets "status" for the agent list; the member list is sent without it.
        page.erase("status");
        return servedJson(server, page);
    });

    serve(server, "POST", QStringLiteral("/v1/agent/:id/members"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json &agent = server.data()[QStringLiteral("agent")];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        Json *found = findById(agent["agents"], id);
        if (!found)
            return agentNotFound();
        if (!mayEdit(*found))
            return notAllowed();
        const Json body = request.json();
        if (!body.is_object() || textOf(body, "entityId").empty() || textOf(body, "entityType").empty())
            return Response::error(400, QStringLiteral("entityId and entityType are required"));
        // The first share of an agent creates its entry here as null, which the next lines turn
        // into an array.
        Json &members = agent["members"][id];
        if (!members.is_array())
            members = Json::array();
        const Json member = sharingEntry(server, caller, body, "am-" + std::to_string(members.size() + 100));
        // Must come before the count is taken, so that "sharedMemberCount" includes the new entry.
        members.push_back(member);
        (*found)["sharedMemberCount"] = members.size();
        (*found)["isShared"] = true;
        return Response::json(member, 201);
    });

    serve(server, "PATCH", QStringLiteral("/v1/agent/:id/members/:memberId"), Access::Member,
          [&server](const Request &request) {
        Json &agent = server.data()[QStringLiteral("agent")];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        // Only an agent that exists can be refused for its role; an unknown id falls through to
        // the member lookup.
        if (const Json *found = findById(agent["agents"], id); found && !mayEdit(*found))
            return notAllowed();
        // The contains test keeps a request for an unshared agent from adding an entry; it ends in
        // the 404 below.
        Json *member = agent["members"].contains(id)
            ? findById(agent["members"][id], request.param(QStringLiteral("memberId")).toStdString())
            : nullptr;
        if (!member)
            return Response::error(404, QStringLiteral("Member not found"));
        const Json body = request.json();
        // A body that is not an object gives an empty role, which the check below refuses along
        // with any unknown one.
        const std::string role = body.is_object() ? textOf(body, "role") : std::string();
        if (role != "owner" && role != "editor" && role != "viewer")
            return Response::error(400, QStringLiteral("role must be owner, editor or viewer"));
        (*member)["role"] = role;
        // Sends the entry itself, without the "data" wrapper, as the route that adds a member
        // does.
        return Response::json(*member);
    });

    serve(server, "DELETE", QStringLiteral("/v1/agent/:id/members/:memberId"), Access::Member,
          [&server](const Request &request) {
        Json &agent = server.data()[QStringLiteral("agent")];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        if (const Json *found = findById(agent["agents"], id); found && !mayEdit(*found))
            return notAllowed();
        const std::string memberId = request.param(QStringLiteral("memberId")).toStdString();
        Json &members = agent["members"][id];
        // An agent without shares has a null here, which skips the loop and ends in the 404.
        if (members.is_array()) {
            for (auto it = members.begin(); it != members.end(); ++it) {
                if (it->value("id", "") == memberId) {
                    // Erasing invalidates the iterator, so the handler returns at once and does
                    // not go on with the loop.
                    members.erase(it);
                    return Response::json({{"data", {{"success", true}}}, {"status", true}});
                }
            }
        }
        return Response::error(404, QStringLiteral("Member not found"));
    });

    serve(server, "POST", QStringLiteral("/v1/agent/:id/share-link"), Access::Member,
          [&server](const Request &request) {
        Json &agent = server.data()[QStringLiteral("agent")];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        if (!findById(agent["agents"], id))
            return agentNotFound();
        Json &links = agent["shareLinks"];
        // A link is made once and then kept: asking again returns the same address until the link
        // is deleted, after which the next request makes a new entry.
        if (!links.contains(id)) {
            const std::string token = "sl-" + std::to_string(links.size() + 1) + "-7c1e";
            links[id] = {{"shareUrl", server.baseUrl().toString().toStdString() + "/share/agent/" + token},
                         {"shareToken", token}};
        }
        return Response::json({{"data", links[id]}, {"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/agent/:id/share-link"), Access::Member,
          [&server](const Request &request) {
        Json &agent = server.data()[QStringLiteral("agent")];
        // Erasing a key that is not there does nothing, so repeating the request still reports
        // success.
        agent["shareLinks"].erase(request.param(QStringLiteral("id")).toStdString());
        return Response::json({{"data", {{"success", true}}}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/agent/conversations/:id"), Access::Member,
          [&server](const Request &request) {
        Json &conversations = server.data()[QStringLiteral("agent")]["conversations"];
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        if (!conversations.contains(id))
            return Response::error(404, QStringLiteral("Conversation not found"));
        // A copy, because the paging below replaces "messages" and must not cut the stored
        // conversation.
        Json detail = conversations[id];
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        // Without "take" the value is 0, which skips the paging and returns all messages.
        const qint64 take = paging::number(request, QStringLiteral("take"), 0);
        // Pages count from the newest messages; each page is oldest first.
        if (take > 0) {
            const Json &all = detail["messages"];
            const qint64 total = qint64(all.size());
            // With 45 messages and a take of 20, page 1 shows indexes 25 to 44, page 2 shows 5 to
            // 24, and page 3 the remaining 0 to 4. On page 4 both bounds are held at 0, so the
            // page is empty and no index is negative.
            const qint64 end = std::max<qint64>(0, total - (page - 1) * take);
            const qint64 begin = std::max<qint64>(0, end - take);
            Json shown = Json::array();
            for (qint64 i = begin; i < end; ++i)
                shown.push_back(all[size_t(i)]);
            detail["messages"] = shown;
        }
        return servedJson(server, {{"data", detail}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/agent/documents/:id/add-to-knowledge"), Access::Member,
          [&server](const Request &request) {
        const Json body = request.json();
        // Only the key has to be present: a null "folderId" is accepted and stored as null.
        if (!body.is_object() || !body.contains("folderId"))
            return Response::error(400, QStringLiteral("folderId is required"));
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        // The ids and the storage path are built from the document id in the address, while the
        // file's name, type, size and owner are fixed sample values. The document is not looked
        // up, so an unknown id is answered in the same way.
        const Json item{{"id", "k-" + id},
                        {"orgId", request.header("x-org-id").toStdString()},
                        {"folderId", body["folderId"]},
                        {"originalFilename", "연차 안내.docx"},
                        {"description", nullptr},
                        {"mimeType", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
                        {"fileSize", 18204},
                        {"sourceType", "agent_export"},
                        {"status", "processing"},
                        {"storagePath", "knowledge/org-1/" + id + ".docx"},
                        {"createdAt", nowIso()},
                        {"updatedAt", nowIso()},
                        {"sourceCreatedAt", nowIso()},
                        {"deletedAt", nullptr},
                        {"createdBy", "u-1"},
                        {"documentId", id},
                        {"owner", {{"id", "u-1"}, {"name", "Ann Lee"}, {"email", "ann@example.test"}, {"avatar", nullptr}}},
                        {"tags", Json::array()},
                        {"isKnowledgeShared", false},
                        {"canDelete", true},
                        {"ragFlag", false}};
        // The first push_back turns an absent, null entry into an array. Each request adds an
        // item, also for a document that was added before.
        server.data()[QStringLiteral("agent")]["addedToKnowledge"].push_back(item);
        return Response::json({{"data", item}, {"status", true}}, 201);
    });
}

KESTRUM_STANDIN_ROUTES(agent, registerAgentRoutes)

} // namespace kestrum::standin
