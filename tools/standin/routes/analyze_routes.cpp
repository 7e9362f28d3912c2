/*
 * Answers duplicate-analysis requests from one shared JSON document that holds the runs, the
 * groups and the two number counters. Starting a run only records it; the status read that reaches
 * the poll limit does the comparing and stores the group identifiers on the run, and later reads
 * build the report from the groups as they then stand. Drive and folder runs link files by shared
 * words, while batch runs set each upload against the drive's files. Resolving changes a group's
 * status, which both the list and the reports then show. Runs and groups are looked up by
 * workspace as well as by identifier.
 */
#include "account_data.h"
#include "paging.h"
#include "routes/access.h"
#include "routes/drive_data.h"
#include "routes/knowledge_trash.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace kestrum::standin {

namespace duplicates {

// The analysis state: settings and contents from fixtures/analyze.json,
// runs and groups added as they are made.
Json &store(Server &server)
{
    // Handlers and helpers call this again while they hold references into the same document. That
    // works because a repeated call finds the keys in place and changes nothing.
    Json &document = server.data()[QStringLiteral("analyze")];
    // Every key is there before anyone holds a reference into the document:
    // adding a key later would move the others.
    for (const char *key : {"runs", "clusters", "pendingDocuments"}) {
        // A key of the wrong type is replaced by an empty list, so the loops and push_back calls
        // elsewhere need no type checks of their own.
        if (!document.contains(key) || !document[key].is_array())
            document[key] = Json::array();
    }
    if (!document.contains("contents") || !document["contents"].is_object())
        document["contents"] = Json::object();
    // The counters start at 1 and only grow, so an identifier such as "cl-1" is not handed out
    // twice from the same document.
    for (const char *key : {"nextRun", "nextCluster"}) {
        if (!document.contains(key))
            document[key] = 1;
    }
    return document;
}

// Only the space character separates words, and punctuation stays attached: "Plan, plan plan"
// gives {"plan", "plan,"}. Repeats and letter case vanish, and the set's sorted order is what
// similarity relies on.
std::set<std::string> wordsOf(const std::string &text)
{
    std::set<std::string> out;
    for (const QString &word : QString::fromStdString(text).toLower().split(u' ', Qt::SkipEmptyParts))
        out.insert(word.toStdString());
    return out;
}

// Divides the number of shared words by the number of distinct words in both sets. {a, b, c} and
// {b, c, d} share 2 of 4 words, which gives 0.5 and stays below the default threshold of 0.6.
double similarity(const std::set<std::string> &a, const std::set<std::string> &b)
{
    // Two empty sets would otherwise divide zero by zero. A text without words is thus alike to
    // nothing, not even to another empty text.
    if (a.empty() || b.empty())
        return 0;
    std::vector<std::string> common;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
    return double(common.size()) / double(a.size() + b.size() - common.size());
}

// "Plan.PDF" gives "pdf" and "a.tar.gz" gives "gz". A name without a dot gives the empty string,
// so two such names count as having the same extension.
std::string extensionOf(const Json &item)
{
    const QString name = QString::fromStdString(item.value("originalFilename", ""));
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? std::string() : name.mid(dot + 1).toLower().toStdString();
}

// A size that is missing, null or not a number counts as 0, so the sums of wasted bytes can go on
// without it.
qint64 sizeOf(const Json &item)
{
    const Json size = item.value("fileSize", Json());
    return size.is_number() ? size.get<qint64>() : 0;
}

// A file of a group as the answers write it, from its drive entry.
Json fileJson(Server &server, const account::Caller &caller, const Json &item)
{
    // A file without a parent folder keeps this empty list as its location.
    Json location = Json::array();
    const std::string parent = drive::parentOf(item);
    if (!parent.empty()) {
        for (const Json *folder : drive::chainOf(server, caller, parent))
            location.push_back(folder->value("originalFilename", ""));
    }
    // The memo stays null unless the entry has a document object; value() may only be called on an
    // object, hence the type check first.
    Json memo = Json();
    if (item.contains("document") && item["document"].is_object())
        memo = item["document"].value("memo", Json());
    // Here "id" is the document identifier and "knowledgeId" the identifier of the drive entry.
    // Groups are compared, shown and resolved by "id", so the two must not be swapped.
    return Json{{"id", item.value("documentId", "")},
                {"knowledgeId", item.value("id", "")},
                {"name", item.value("originalFilename", "")},
                {"originalFilename", item.value("originalFilename", "")},
                {"fileSize", item.value("fileSize", Json())},
                {"mimeType", item.value("mimeType", Json())},
                {"location", location},
                {"sourceType", item.value("sourceType", Json())},
                {"status", item.value("status", Json())},
                {"ragFlag", item.value("ragFlag", true)},
                {"memo", memo},
                {"updatedAt", item.value("updatedAt", Json())},
                {"createdAt", item.value("createdAt", Json())}};
}

// The suggested keeper: the oldest copy of identical files, else the most
// recently changed file.
std::string keeperOf(const std::vector<const Json *> &files, bool exact)
{
    // The list must hold at least one file, since front() has no meaning on an empty vector. Dates
    // are compared as text, which gives the right order only while all are written in one sortable
    // format. The comparison is strict, so on equal dates the earlier file in the list stays the
    // keeper.
    const Json *best = files.front();
    for (const Json *file : files) {
        const std::string created = file->value("createdAt", "");
        const std::string updated = file->value("updatedAt", "");
        if (exact ? created < best->value("createdAt", "") : updated > best->value("updatedAt", ""))
            best = file;
    }
    return best->value("id", "");
}

// Whether a document's content hash is still being computed
// ("pendingDocuments" of the analysis state).
bool pendingOf(const Json &settings, const std::string &documentId)
{
    for (const Json &id : settings.value("pendingDocuments", Json::array())) {
        if (id == documentId)
            return true;
    }
    return false;
}

// Whether a document is a confirmed upload of the caller's workspace (a
// file of a checked batch that the drive lists do not hold).
bool isUploaded(Server &server, const account::Caller &caller, const std::string &documentId)
{
    // value() returns a copy, which the const reference keeps alive until the function ends; a
    // missing list reads as empty.
    const Json &documents = server.data()[QStringLiteral("upload")].value("documents", Json::object());
    const auto found = documents.find(documentId);
    // The slash after the workspace matters: without it the prefix "ws1" would also accept keys
    // that begin with "ws10/".
    return found != documents.end() && found->value("state", "") == "confirmed"
        && QString::fromStdString(found->value("key", "")).startsWith(QString::fromStdString(drive::workspaceOf(caller) + "/"));
}

// The group with its files as they stand now: files that left the drive
// are dropped from an open group; a settled group keeps its files and
// counts the ones still there.
Json present(Server &server, const account::Caller &caller, const Json &cluster)
{
    const Json &settings = store(server);
    // Caps only the files written out, 10 unless the settings say otherwise; the counts go on past
    // it.
    const size_t listed = settings.value("maxListedFiles", 10);
    const bool open = cluster.value("status", "") == "open";
    const std::string keeper = cluster.value("keeperId", "");
    Json files = Json::array();
    qint64 live = 0;
    bool pending = false;
    qint64 wasted = 0;
    qint64 total = 0;
    for (const Json &file : cluster["files"]) {
        const std::string id = file.value("id", "");
        // A file counts as present when the drive has it or when it is a confirmed upload, because
        // groups from a batch run also hold the upload itself.
        const bool present = drive::documentById(server, caller, id) != nullptr || isUploaded(server, caller, id);
        live += present ? 1 : 0;
        // The live count is taken before this skip and the total after it. An open group of three
        // files with one gone therefore has a total of 2, while a settled group in the same state
        // has a total of 3 and a live count of 2.
        if (open && !present)
            continue;
        ++total;
        // Wasted bytes are what removing all but the keeper would free. With sizes 100, 100 and
        // 100 and one of them the keeper, that is 200.
        if (present && id != keeper)
            wasted += sizeOf(file);
        if (files.size() >= listed)
            continue;
        // The changes below go to a copy, so the stored group keeps its knowledgeId and gains none
        // of the display fields.
        Json out = file;
        out.erase("knowledgeId");
        if (pendingOf(settings, id)) {
            out["pendingHash"] = true;
            pending = true;
        }
        out["suggestion"] = id == keeper ? "keep" : "review";
        if (open && id != keeper)
            out["reviewStatus"] = "needs_review";
        files.push_back(out);
    }
    // For an open group of 12 present files and a cap of 10, fileCount is 12 and truncatedCount 2.
    // A settled group reports no wasted bytes. isStale compares against the stored list, so it
    // turns true as soon as one file of the group has gone, in open and settled groups alike.
    return Json{{"id", cluster.value("id", "")},
                {"kind", cluster.value("kind", "")},
                {"status", cluster.value("status", "")},
                {"files", files},
                {"keeperId", keeper},
                {"wastedBytes", open ? wasted : 0},
                {"fileCount", total},
                {"truncatedCount", std::max<qint64>(0, total - qint64(files.size()))},
                {"liveFileCount", live},
                {"isStale", live < qint64(cluster["files"].size())},
                {"hasPendingHashes", pending}};
}

// Sorted because callers compare two lists with == and std::includes, and both depend on the
// order.
std::vector<std::string> idsOf(const Json &cluster)
{
    std::vector<std::string> out;
    for (const Json &file : cluster["files"])
        out.push_back(file.value("id", ""));
    std::sort(out.begin(), out.end());
    return out;
}

// Finds the groups among the files: identical contents are exact copies;
// contents alike by the share of words they have in common are versions
// (same extension) or the same document in another format.
std::vector<std::string> analyseFiles(Server &server, const account::Caller &caller,
                                      const std::vector<const Json *> &files, bool forReview)
{
    Json &settings = store(server);
    const Json &contents = settings["contents"];
    const double threshold = settings.value("nearSimilarity", 0.6);
    std::vector<const Json *> known;
    // A file without an entry in the contents has nothing to be compared by, so it is left out and
    // can join no group here.
    for (const Json *file : files) {
        if (contents.contains(file->value("documentId", "")))
            known.push_back(file);
    }
    // Each file starts as the root of its own set, and files found alike have their sets merged.
    // Position i means the same file in known, parent and words, so the three must stay in step.
    std::vector<size_t> parent(known.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](size_t at) {
        // Follows the links up to a root and shortens the path on the way by pointing entries at
        // their grandparent, which keeps later lookups short.
        while (parent[at] != at)
            at = parent[at] = parent[parent[at]];
        return at;
    };
    std::vector<std::set<std::string>> words;
    for (const Json *file : known)
        words.push_back(wordsOf(contents[file->value("documentId", "")].get<std::string>()));
    // Every pair is compared once, so the work grows with the square of the count: 500 files make
    // 124,750 comparisons. The caller's cap on the files keeps this bounded. Likeness passes
    // along: if A is like B and B like C, all three land in one group even when A and C alone fall
    // below the threshold.
    for (size_t a = 0; a < known.size(); ++a) {
        for (size_t b = a + 1; b < known.size(); ++b) {
            if (similarity(words[a], words[b]) >= threshold)
                parent[root(a)] = root(b);
        }
    }
    // The map is ordered by root position, so the same files in the same order always yield their
    // groups, and thus new group numbers, in the same order.
    std::map<size_t, std::vector<size_t>> groups;
    for (size_t at = 0; at < known.size(); ++at)
        groups[root(at)].push_back(at);

    std::vector<std::string> found;
    const std::string workspace = drive::workspaceOf(caller);
    Json &clusters = settings["clusters"];
    for (const auto &[rootIndex, members] : groups) {
        // A file alike to no other forms a set of one, which is no duplicate.
        if (members.size() < 2)
            continue;
        bool identical = true;
        bool sameExtension = true;
        for (const size_t at : members) {
            // Equal word sets do not suffice for an exact copy: "a b" and "b a" have the same
            // words but different contents. The cheaper set comparison runs first and the full
            // contents decide.
            identical = identical && words[at] == words[members.front()]
                        && contents[known[at]->value("documentId", "")] == contents[known[members.front()]->value("documentId", "")];
            sameExtension = sameExtension && extensionOf(*known[at]) == extensionOf(*known[members.front()]);
        }
        Json groupFiles = Json::array();
        std::vector<std::string> ids;
        for (const size_t at : members) {
            groupFiles.push_back(fileJson(server, caller, *known[at]));
            ids.push_back(known[at]->value("documentId", ""));
        }
        // Both std::includes and the comparison with idsOf below need this order.
        std::sort(ids.begin(), ids.end());
        // A group decided before over these files stays as it was; an open
        // one over the same files keeps its identifier.
        Json *same = nullptr;
        for (Json &cluster : clusters) {
            if (cluster.value("orgId", "") != workspace)
                continue;
            const std::vector<std::string> had = idsOf(cluster);
            // A resolved group over a, b and c covers a newly found pair a and b, so that pair is
            // not raised again. An open group over a, b and c does not match the pair, which then
            // gets a group of its own.
            const bool covers = std::includes(had.begin(), had.end(), ids.begin(), ids.end());
            if ((cluster.value("status", "") != "open" && covers) || had == ids) {
                same = &cluster;
                break;
            }
        }
        if (!same) {
            // The number is taken and the counter advanced before the group is stored. Both keys
            // exist since store(), so writing the counter does not disturb the reference held in
            // clusters.
            const qint64 number = settings.value("nextCluster", 1);
            settings["nextCluster"] = number + 1;
            // The keeper is chosen among the files as written for the answer, so keeperId holds a
            // document identifier like the "id" of each file.
            std::vector<const Json *> fileList;
            for (const Json &file : groupFiles)
                fileList.push_back(&file);
            // Exact wins over the extension: identical contents under different extensions are
            // still "exact". Contents that are only alike are a "version" with one extension and a
            // "format" with several.
            const std::string kind = identical ? "exact" : (sameExtension ? "version" : "format");
            clusters.push_back(Json{{"id", "cl-" + std::to_string(number)},
                                    {"orgId", workspace},
                                    {"kind", kind},
                                    {"status", "open"},
                                    {"keeperId", keeperOf(fileList, identical)},
                                    {"files", groupFiles},
                                    {"inReview", false}});
            // Points into the array and would be invalid after another push_back, so it is used
            // only until the end of this round.
            same = &clusters.back();
        }
        // The flag is only ever raised here. A folder run that meets a group of the review list
        // leaves it there.
        if (forReview)
            (*same)["inReview"] = true;
        found.push_back(same->value("id", ""));
    }
    return found;
}

// The drive files of a scope the caller may see.
std::vector<const Json *> filesOf(Server &server, const account::Caller &caller, const Json &scope)
{
    const std::string type = scope.value("type", "");
    const std::string folderId = scope.value("folderId", "");
    const std::string batchId = scope.value("batchId", "");
    std::vector<const Json *> out;
    for (const Json *item : drive::visible(server, caller)) {
        if (drive::isFolder(*item))
            continue;
        if (type == "folder") {
            // A file at the top of the drive has no parent and so belongs to no folder scope.
            const std::string parent = drive::parentOf(*item);
            if (parent.empty() || !drive::isSelfOrInside(server, caller, parent, folderId))
                continue;
        } else if (type == "batch" && item->value("batchId", "") != batchId) {
            continue;
        }
        out.push_back(item);
    }
    return out;
}

// The files of an upload batch, checked against what the drive already
// holds: each confirmed upload of the batch whose stored text is alike to
// drive files (by the same measure as the drive's own groups) makes a group
// with them. Answers the groups and the uploads they flag.
struct BatchFindings {
    std::vector<std::string> clusterIds;
    // Document identifiers of the uploads that got a group. Each is added together with its entry
    // in clusterIds, so the two lists run in step.
    Json flagged = Json::array();
    // Counts the confirmed uploads of the batch in this workspace, whether or not they got a
    // group.
    size_t uploads = 0;
};

BatchFindings analyseBatch(Server &server, const account::Caller &caller, const std::string &batchId)
{
    BatchFindings out;
    Json &settings = store(server);
    const Json &contents = settings["contents"];
    const double threshold = settings.value("nearSimilarity", 0.6);
    const std::string workspace = drive::workspaceOf(caller);
    const Json &documents = server.data()[QStringLiteral("upload")].value("documents", Json::object());
    // What the drive held before the batch: every file, the batch's own
    // uploads (in the drive since their confirmation) left out.
    std::vector<const Json *> driveFiles;
    for (const Json *item : drive::visible(server, caller)) {
        // Without leaving these out, an upload would be found to be a copy of its own drive entry.
        // Files uploaded in other batches stay in, and so do entries with no upload record.
        const auto upload = documents.find(item->value("documentId", ""));
        if (!drive::isFolder(*item)
            && (upload == documents.end() || upload->value("uploadBatchId", Json()) != Json(batchId)))
            driveFiles.push_back(item);
    }
    for (const auto &[docId, document] : documents.items()) {
        // An upload takes part only when it belongs to this batch, is confirmed and is stored
        // under the caller's workspace. A record without a batch yields null, which equals no
        // batch identifier.
        if (document.value("uploadBatchId", Json()) != Json(batchId) || document.value("state", "") != "confirmed"
            || !QString::fromStdString(document.value("key", "")).startsWith(QString::fromStdString(workspace + "/")))
            continue;
        ++out.uploads;
        const auto stored = server.storage().object(QString::fromStdString(document.value("key", "")));
        // When the stored object is missing the text is empty. The upload is still counted, but it
        // matches no drive file, since both the byte comparison and the similarity need text.
        const std::string text = stored ? stored->bytes.toStdString() : std::string();
        const std::set<std::string> words = wordsOf(text);
        Json groupFiles = Json::array();
        std::vector<const Json *> alike;
        bool identical = true;
        bool sameExtension = true;
        // A minimal entry with just the name, so that extensionOf can treat the upload like a
        // drive file.
        const Json upload{{"originalFilename", document.value("filename", "")}};
        for (const Json *file : driveFiles) {
            // A drive file of the same name whose stored bytes are the
            // upload's is a copy of it, whatever its kind (a file uploaded
            // before, one downloaded and uploaded back); otherwise texts of
            // the fixture's contents are compared by the words they share.
            const bool sameName = QString::fromStdString(file->value("originalFilename", ""))
                                      .compare(QString::fromStdString(document.value("filename", "")), Qt::CaseInsensitive) == 0;
            // The stored bytes are fetched only for a matching name, which spares a storage read
            // for every other drive file.
            const auto bytes = sameName ? server.storage().object(QString::fromStdString(file->value("storagePath", "")))
                                        : std::nullopt;
            const bool same = bytes && !text.empty() && bytes->bytes.toStdString() == text;
            const std::string documentId = file->value("documentId", "");
            const bool described = contents.contains(documentId);
            const std::string known = described ? contents[documentId].get<std::string>() : std::string();
            // A byte-for-byte copy passes even without an entry in the contents. Any other file
            // needs one, and enough words in common with the upload.
            if (!same && (!described || similarity(words, wordsOf(known)) < threshold))
                continue;
            alike.push_back(file);
            // One file that is merely alike ends the exact kind for the whole group, even if the
            // others are copies.
            identical = identical && (same || known == text);
            sameExtension = sameExtension && extensionOf(*file) == extensionOf(upload);
            groupFiles.push_back(fileJson(server, caller, *file));
        }
        if (alike.empty())
            continue;
        // The upload itself closes the list. Its knowledgeId swaps the part up to the first
        // underscore for "kn_": "doc_12" gives "kn_12". Without an underscore find() returns npos,
        // adding 1 wraps to 0, and the whole identifier is used.
        groupFiles.push_back(Json{{"id", docId},
                                  {"knowledgeId", "kn_" + docId.substr(docId.find('_') + 1)},
                                  {"name", document.value("filename", "")},
                                  {"originalFilename", document.value("filename", "")},
                                  {"fileSize", document.value("fileSize", Json())},
                                  {"mimeType", document.value("mimeType", Json())},
                                  {"location", Json::array()},
                                  {"status", "uploaded"},
                                  {"ragFlag", false}});
        // A later run over the same files finds the same group, decided or not.
        std::vector<std::string> ids;
        for (const Json &file : groupFiles)
            ids.push_back(file.value("id", ""));
        std::sort(ids.begin(), ids.end());
        std::string id;
        for (const Json &cluster : settings["clusters"]) {
            // Asks for exactly the same files, unlike a drive run, where a settled group that
            // merely covers the files is enough. The search does not stop early, so the last match
            // would win.
            if (cluster.value("orgId", "") == workspace && idsOf(cluster) == ids)
                id = cluster.value("id", "");
        }
        if (!id.empty()) {
            out.clusterIds.push_back(id);
            out.flagged.push_back(docId);
            continue;
        }
        const qint64 number = settings.value("nextCluster", 1);
        settings["nextCluster"] = number + 1;
        id = "cl-" + std::to_string(number);
        // Stays out of the review list; the group is reached through the report of its batch run.
        settings["clusters"].push_back(Json{{"id", id},
                                            {"orgId", workspace},
                                            {"kind", identical ? "exact" : (sameExtension ? "version" : "format")},
                                            {"status", "open"},
                                            {"keeperId", keeperOf(alike, identical)},
                                            {"files", groupFiles},
                                            {"inReview", false}});
        out.clusterIds.push_back(id);
        out.flagged.push_back(docId);
    }
    return out;
}

// Gives a pointer into the stored array, so changes through it last, but it must not be kept
// across the adding of a group. A group of another workspace answers null, just like one that does
// not exist.
Json *clusterById(Server &server, const account::Caller &caller, const std::string &id)
{
    for (Json &cluster : store(server)["clusters"]) {
        if (cluster.value("id", "") == id && cluster.value("orgId", "") == drive::workspaceOf(caller))
            return &cluster;
    }
    return nullptr;
}

// Resolves a group keeping `keep`: the other files still in the drive go to
// the trash. Answers how many went.
qint64 resolveKeeping(Server &server, const account::Caller &caller, Json &cluster, const std::set<std::string> &keep)
{
    // The files are gathered first and trashed in one call. Groups hold document identifiers while
    // the trash takes those of drive entries, hence the lookup. Files that have already left the
    // drive are skipped and not counted, so the answer can be 0 although the group becomes
    // resolved.
    std::vector<std::string> leaving;
    for (const Json &file : cluster["files"]) {
        const std::string id = file.value("id", "");
        if (keep.count(id))
            continue;
        if (const Json *item = drive::documentById(server, caller, id))
            leaving.push_back(item->value("id", ""));
    }
    knowledge::trashEntries(server, caller, leaving);
    cluster["status"] = "resolved";
    return qint64(leaving.size());
}

// The common shape of the successful answers: a true status with the payload under "data".
Json envelope(Json payload)
{
    return Json{{"status", true}, {"data", std::move(payload)}};
}

} // namespace duplicates

// Duplicate analysis of the drive. A run finds groups of identical or alike
// files among the drive files of its scope, by the contents the fixture
// gives them (fixtures/analyze.json); it answers "running" to its first
// status reads and "done" with its report after "pollsUntilDone" of them.
// A run over the whole drive makes its groups those of the review list;
// groups of other scopes belong to their report only. Resolving a group
// moves the files it does not keep to the trash.
static void registerAnalyzeRoutes(Server &server)
{
    using namespace duplicates;

    // Only records the run and answers its identifier; no file is compared until the status is
    // read often enough.
    serve(server, "POST", QStringLiteral("/v1/knowledge/analyze"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const Json scope = body.value("scope", Json());
        // The type is read only from an object, because value() throws on any other kind of JSON
        // value. A missing scope thus ends in the 400 below.
        const std::string type = scope.is_object() ? scope.value("type", "") : std::string();
        if (type != "drive" && type != "folder" && type != "batch")
            return Response::error(400, QStringLiteral("scope.type must be drive, folder or batch"));
        // Only the folder is looked up beforehand. An unknown batch is accepted and later reports
        // no uploads.
        if (type == "folder" && !drive::folderById(server, caller, scope.value("folderId", "")))
            return Response::error(404, QStringLiteral("Folder not found"));
        Json &settings = store(server);
        const qint64 number = settings.value("nextRun", 1);
        settings["nextRun"] = number + 1;
        const std::string id = "an-" + std::to_string(number);
        settings["runs"].push_back(Json{{"id", id},
                                        {"orgId", drive::workspaceOf(caller)},
                                        {"scope", scope},
                                        {"polls", 0}});
        return Response::json(envelope(Json{{"analysisId", id}}), 201);
    });

    serve(server, "GET", QStringLiteral("/v1/knowledge/analyze/clusters"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string status = request.queryValue(QStringLiteral("status")).toStdString();
        const std::string kind = request.queryValue(QStringLiteral("kind")).toStdString();
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        // At least 1, because the page count below divides by it.
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 10));
        Json listed = Json::array();
        Json summary{{"openClusters", 0}, {"resolvedClusters", 0}, {"redundantCount", 0}, {"wastedBytes", 0},
                     {"openByKind", Json::object()}};
        qint64 closed = 0;
        for (Json &cluster : store(server)["clusters"]) {
            // Groups from folder and batch runs are passed over here until a run over the whole
            // drive finds them too.
            if (cluster.value("orgId", "") != drive::workspaceOf(caller) || !cluster.value("inReview", false))
                continue;
            Json shown = present(server, caller, cluster);
            // A group left with fewer than two files is closed on the way.
            if (cluster.value("status", "") == "open" && shown.value("liveFileCount", 0) < 2) {
                // Reading the list thus changes stored state. The group is presented again because
                // its new status alters the answer: all its files are listed and wastedBytes
                // becomes 0.
                cluster["status"] = "resolved";
                shown = present(server, caller, cluster);
                ++closed;
            }
            const std::string own = cluster.value("status", "");
            if (own == "open") {
                summary["openClusters"] = summary.value("openClusters", 0) + 1;
                // One file of each open group is worth keeping, so a group of three adds 2.
                summary["redundantCount"] = summary.value("redundantCount", 0) + shown.value("fileCount", 0) - 1;
                summary["wastedBytes"] = summary.value("wastedBytes", 0) + shown.value("wastedBytes", 0);
                Json &byKind = summary["openByKind"];
                byKind[cluster.value("kind", "")] = byKind.value(cluster.value("kind", ""), 0) + 1;
            } else if (own == "resolved" || own == "dismissed") {
                summary["resolvedClusters"] = summary.value("resolvedClusters", 0) + 1;
            }
            // The filters narrow only the listed groups. The summary above is counted before them
            // and therefore covers the whole review list whatever the query asks for.
            if ((status.empty() || own == status) && (kind.empty() || cluster.value("kind", "") == kind))
                listed.push_back(shown);
        }
        // The groups in review are those of the latest finished run over the drive.
        for (const Json &run : store(server)["runs"]) {
            // Runs are appended, so the last match is the newest. The clusterIds key appears only
            // once a run has done its work, which keeps runs still being polled out of this.
            if (run.value("orgId", "") == drive::workspaceOf(caller) && run.contains("clusterIds")
                && run.value("scope", Json()).value("type", "") == "drive")
                summary["analysisId"] = run.value("id", "");
        }
        // Counted after filtering. With 21 groups and a take of 10, (21 + 9) / 10 gives 3 pages;
        // page 2 has a next one since 20 < 21, and page 3 has none.
        const qint64 total = qint64(listed.size());
        Json meta = paging::meta(page, take, total);
        meta["totalPages"] = (total + take - 1) / take;
        meta["hasNextPage"] = page * take < total;
        return Response::json(envelope(Json{{"data", paging::slice(listed, page, take)},
                                            {"meta", meta},
                                            {"summary", summary},
                                            {"closedDegenerateCount", closed}}));
    });

    serve(server, "GET", QStringLiteral("/v1/knowledge/analyze/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json &settings = store(server);
        // The pointer stays valid throughout the handler, because nothing below adds a run.
        Json *run = nullptr;
        for (Json &each : settings["runs"]) {
            if (each.value("id", "") == request.param(QStringLiteral("id")).toStdString()
                && each.value("orgId", "") == drive::workspaceOf(caller))
                run = &each;
        }
        if (!run)
            return Response::error(404, QStringLiteral("Analysis not found"));
        // With the default of 2, the first read makes polls 1 and answers "running"; the second
        // makes it 2 and goes on to the analysis. Reads are counted on the run itself, so each run
        // has its own wait.
        const qint64 polls = run->value("polls", 0) + 1;
        (*run)["polls"] = polls;
        if (polls < settings.value("pollsUntilDone", 2))
            return Response::json(envelope(Json{{"status", "running"}, {"progress", 50}, {"result", nullptr}}));
        // The clusterIds key marks a finished run. A batch run sets it here and so skips the drive
        // analysis below, and later reads skip both and only build the report.
        if (!run->contains("clusterIds") && run->value("scope", Json()).value("type", "") == "batch") {
            const BatchFindings findings = analyseBatch(server, caller, (*run)["scope"].value("batchId", ""));
            (*run)["totalFiles"] = findings.uploads;
            (*run)["scannedFiles"] = findings.uploads;
            (*run)["isCapped"] = false;
            (*run)["clusterIds"] = findings.clusterIds;
            (*run)["focus"] = findings.flagged;
        }
        if (!run->contains("clusterIds")) {
            const Json scope = (*run)["scope"];
            std::vector<const Json *> files = filesOf(server, caller, scope);
            // With 620 files and a limit of 500, totalFiles is 620, scannedFiles 500 and isCapped
            // true. The total and the cap flag must be set before the list is cut.
            const size_t limit = settings.value("maxFiles", 500);
            (*run)["totalFiles"] = files.size();
            (*run)["isCapped"] = files.size() > limit;
            if (files.size() > limit)
                files.resize(limit);
            (*run)["scannedFiles"] = files.size();
            const bool forReview = scope.value("type", "") == "drive";
            // A new run over the whole drive supersedes the open groups it no longer finds.
            std::set<std::string> previous;
            if (forReview) {
                for (Json &cluster : settings["clusters"]) {
                    if (cluster.value("orgId", "") == drive::workspaceOf(caller) && cluster.value("inReview", false)
                        && cluster.value("status", "") == "open") {
                        previous.insert(cluster.value("id", ""));
                        // Cleared before the analysis so that analyseFiles can raise it again on
                        // the groups it still finds. The identifiers kept in previous tell
                        // afterwards which ones it did not.
                        cluster["inReview"] = false;
                    }
                }
            }
            const std::vector<std::string> found = analyseFiles(server, caller, files, forReview);
            for (Json &cluster : settings["clusters"]) {
                const std::string id = cluster.value("id", "");
                if (previous.count(id) && std::find(found.begin(), found.end(), id) == found.end()) {
                    // The group returns to the review list under its new status. It can be listed
                    // there, but it counts as neither open nor resolved in the summary.
                    cluster["status"] = "superseded";
                    cluster["inReview"] = true;
                }
            }
            // Groups decided since an earlier run over the same scope stay in its report.
            std::vector<std::string> listed = found;
            for (const Json &earlier : settings["runs"]) {
                // The address comparison leaves out the run itself. Scopes are compared as whole
                // JSON values, so two folder runs match only when they name the same folder.
                if (&earlier == run || earlier.value("orgId", "") != run->value("orgId", "")
                    || earlier.value("scope", Json()) != scope)
                    continue;
                for (const Json &id : earlier.value("clusterIds", Json::array())) {
                    // Open groups of other runs are not carried over: if they still hold, the
                    // analysis has just found them again.
                    const Json *cluster = clusterById(server, caller, id.get<std::string>());
                    if (cluster && cluster->value("status", "") != "open"
                        && std::find(listed.begin(), listed.end(), id.get<std::string>()) == listed.end())
                        listed.push_back(id.get<std::string>());
                }
            }
            (*run)["clusterIds"] = listed;
            Json focus = Json::array();
            if (scope.value("type", "") == "batch") {
                for (const Json *file : files)
                    focus.push_back(file->value("documentId", ""));
            }
            (*run)["focus"] = focus;
        }
        // The list of groups is fixed once the run is finished, but each group is presented afresh
        // on every read. A group resolved in between therefore shows its new status here.
        Json clusters = Json::array();
        qint64 redundant = 0;
        qint64 wasted = 0;
        for (const Json &id : (*run)["clusterIds"]) {
            if (const Json *cluster = clusterById(server, caller, id.get<std::string>())) {
                Json shown = present(server, caller, *cluster);
                // An open group whose files have all left the drive has a fileCount of 0, and the
                // lower bound stops it from subtracting 1 from the sum.
                redundant += std::max<qint64>(0, shown.value("fileCount", 0) - 1);
                wasted += shown.value("wastedBytes", 0);
                clusters.push_back(std::move(shown));
            }
        }
        const Json report{{"totalFiles", run->value("totalFiles", 0)},
                          {"clusters", clusters},
                          {"redundantCount", redundant},
                          {"wastedBytes", wasted}};
        return Response::json(envelope(Json{{"status", "done"},
                                            {"progress", 100},
                                            {"result",
                                             {{"report", report},
                                              {"scannedFiles", run->value("scannedFiles", 0)},
                                              {"isCapped", run->value("isCapped", false)},
                                              {"focusDocumentIds", (*run)["focus"]}}}}));
    });

    serve(server, "POST", QStringLiteral("/v1/knowledge/analyze/clusters/:id/resolve"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json *cluster = clusterById(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!cluster)
            return Response::error(404, QStringLiteral("Group not found"));
        // Any status but "open" is final, so a second decision gets a conflict and no file is
        // trashed twice.
        if (cluster->value("status", "") != "open")
            return Response::json(Json{{"statusCode", 409},
                                       {"code", "analyze_cluster_already_resolved"},
                                       {"message", "analyze_cluster_already_resolved"}},
                                  409);
        const Json body = request.json();
        const std::string mode = body.value("mode", "");
        std::set<std::string> members;
        for (const Json &file : (*cluster)["files"])
            members.insert(file.value("id", ""));
        std::set<std::string> keep;
        // Dismissing settles the group without touching its files, so it returns before the check
        // of the files to keep.
        if (mode == "dismiss") {
            (*cluster)["status"] = "dismissed";
            return Response::json(envelope(Json{{"status", "dismissed"}, {"deletedCount", 0}}));
        } else if (mode == "keep_suggestion") {
            keep.insert(cluster->value("keeperId", ""));
        } else if (mode == "keep") {
            // A missing keepFileId enters as an empty string, which the membership check below
            // then judges like any other identifier.
            keep.insert(body.value("keepFileId", ""));
        } else if (mode == "keep_multiple") {
            for (const Json &id : body.value("keepFileIds", Json::array())) {
                if (id.is_string())
                    keep.insert(id.get<std::string>());
            }
        } else {
            return Response::error(400, QStringLiteral("Unknown mode"));
        }
        // Everything not in keep goes to the trash, so an empty set would remove the whole group,
        // and a foreign identifier would do the same unnoticed. Both are refused before anything
        // changes. std::includes may be used because both sets are sorted.
        if (keep.empty() || !std::includes(members.begin(), members.end(), keep.begin(), keep.end()))
            return Response::error(400, QStringLiteral("The files to keep must belong to the group"));
        const qint64 deleted = resolveKeeping(server, caller, *cluster, keep);
        return Response::json(envelope(Json{{"status", "resolved"}, {"deletedCount", deleted}}));
    });

    serve(server, "POST", QStringLiteral("/v1/knowledge/analyze/:id/resolve"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        if (body.value("mode", "") != "approve_suggestions")
            return Response::error(400, QStringLiteral("Unknown mode"));
        // Left empty when no kinds are given, which further down means that groups of every kind
        // are taken.
        std::set<std::string> kinds;
        for (const Json &kind : body.value("kinds", Json::array())) {
            if (kind.is_string())
                kinds.insert(kind.get<std::string>());
        }
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        std::set<std::string> inRun;
        // The word "latest" stands for the open groups of the review list, so no run is looked up.
        // Any other value must name a run of the workspace.
        if (id != "latest") {
            bool known = false;
            for (const Json &run : store(server)["runs"]) {
                if (run.value("id", "") != id || run.value("orgId", "") != drive::workspaceOf(caller))
                    continue;
                known = true;
                // A run that has not finished has no clusterIds yet. It counts as known, but the
                // request then resolves nothing and answers zeros.
                for (const Json &clusterId : run.value("clusterIds", Json::array()))
                    inRun.insert(clusterId.get<std::string>());
            }
            if (!known)
                return Response::error(404, QStringLiteral("Analysis not found"));
        }
        qint64 resolved = 0;
        qint64 deleted = 0;
        for (Json &cluster : store(server)["clusters"]) {
            // Groups that are already settled are passed over silently, unlike the conflict for a
            // single group, so repeating the request is possible and simply finds fewer groups.
            if (cluster.value("orgId", "") != drive::workspaceOf(caller) || cluster.value("status", "") != "open")
                continue;
            if (id == "latest" ? !cluster.value("inReview", false) : !inRun.count(cluster.value("id", "")))
                continue;
            if (!kinds.empty() && !kinds.count(cluster.value("kind", "")))
                continue;
            // The count adds up the files actually sent to the trash. A group whose other files
            // had already gone adds 0 here but still counts as resolved.
            deleted += resolveKeeping(server, caller, cluster, {cluster.value("keeperId", "")});
            ++resolved;
        }
        return Response::json(envelope(Json{{"resolvedClusters", resolved}, {"deletedFiles", deleted}}));
    });
}

KESTRUM_STANDIN_ROUTES(analyze, registerAnalyzeRoutes)

} // namespace kestrum::standin
