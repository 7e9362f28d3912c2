#pragma once

// The knowledge drive of the stand-in: the entries of every workspace's
// knowledge base (fixtures/knowledge.json) and a generated drive for one
// workspace (fixtures/drive.json), with the rules the knowledge routes share:
// who sees an entry and with which permission, where it lives in the folder
// tree, what kind of file it is, and how it is written for a caller.
//
// The generated drive is made on first use from the seed in drive.json: the
// same seed always gives the same folders, files, owners, permissions, tags
// and statuses. Its times are counted back from the day the stand-in
// started, so the "today" and "last 7 days" filters always find entries.

#include "routes/account_data.h"
#include "standin/request.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestrum::standin {

class Server;

namespace drive {

// Every knowledge entry of every workspace (documents and folders), the
// generated drive included.
Json &items(Server &server);
// The member groups and tags of every workspace ("orgId" on each).
Json &groups(Server &server);
Json &tags(Server &server);
// The generation parameters (drive.json).
Json &settings(Server &server);

bool isFolder(const Json &item);
// A folder's own identifier ("folderId"; its "id" is the knowledge entry).
std::string folderIdOf(const Json &item);
// The folder identifier of the folder holding an entry; empty at the root.
std::string parentOf(const Json &item);
std::string workspaceOf(const account::Caller &caller);

// The group identifiers of the caller's groups in the caller's workspace.
std::set<std::string> groupsOf(Server &server, const std::string &workspace, const std::string &userId);

// The caller's permission on an entry: "owner", "editor", "viewer", or empty
// when the caller may not see it. Only the entries for the caller, the
// caller's groups and the workspace count; an entry without any permission
// list (the older fixture entries) is open to every member, as an owner
// for its owner and an editor for the others. An entry the caller removed
// from their list ("removedFor") is hidden from them.
std::string accessOf(Server &server, const Json &item, const account::Caller &caller);
bool canEdit(const std::string &access);

// The entries of the caller's workspace the caller may see.
std::vector<Json *> visible(Server &server, const account::Caller &caller);
// An entry by its knowledge id, a folder by its folder id, a file by its
// document id, within the caller's workspace; nullptr when none.
Json *byKnowledgeId(Server &server, const account::Caller &caller, const std::string &id);
Json *folderById(Server &server, const account::Caller &caller, const std::string &folderId);
Json *documentById(Server &server, const account::Caller &caller, const std::string &documentId);
// The folder chain from the top level down to `folderId`, outermost first.
std::vector<Json *> chainOf(Server &server, const account::Caller &caller, const std::string &folderId);
// Whether `folderId` is `ancestorId` or lies inside it.
bool isSelfOrInside(Server &server, const account::Caller &caller, const std::string &folderId,
                    const std::string &ancestorId);

// Puts a file into the queue of the AI build ("in_queue", updated now); it
// then moves on by the storage's clock as a fresh upload does: processing
// after "processingSecondsPerState" (fixtures/upload.json), ready after as
// many again.
void queueForProcessing(Server &server, Json &item);

// The file-type group of an entry, as the list filter names them: "folder",
// "pdf", "docx", "pptx", "xlsx", "image", "txt", "md", "csv", "video",
// "audio", "compressed", "code" or "others".
std::string fileTypeGroupOf(const Json &item);
// Whether an entry is in one of the processing statuses of the list filter
// ("ai_ready", "in_queue", "chunking", "chunk_failed", "rag_unsupported",
// "not_ai_ready").
bool hasRagStatus(const Json &item, const std::string &status);

// The entry as the list answers it to the caller: "canDelete" by the
// caller's permission.
Json present(Server &server, const Json &item, const account::Caller &caller);
// A fresh permission entry.
Json permission(Server &server, const std::string &type, const std::string &entityType, const std::string &entityId);
// The permission list of an entry (of its document or of its folder part),
// made when missing.
Json &permissionsOf(Json &item);
// A user as the records name an owner: id, name, email, avatar.
Json ownerJson(Server &server, const std::string &userId);

// A splittable list query value: "a,b" and "a, b" give {"a", "b"}.
std::vector<std::string> splitList(const QString &value);
// A date-time text with its offset, as the filters send it; none when it does
// not read.
std::optional<qint64> epochMsOf(const std::string &text);

} // namespace drive
} // namespace kestrum::standin
