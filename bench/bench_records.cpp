// Decoding speed of service answers: a 1,000-item knowledge list (the largest
// record shape of the service, with dates, owner, tags, folder and document
// parts) and a 1,000-member list, from answer text to records.
//
// On the same bytes, in one run: the old path (nlohmann parses into a tree,
// the records read the tree), the new path (simdjson parses, the records read
// its tape in place: json::decodeBody) and, as the reference a Qt program
// would use, QJsonDocument parsing alone. Each reports items/s and bytes/s.
//
//   ./build/dev/bin/bench_records

#include "core/json_record.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/paged_response.h"
#include "models/remote/paged_response_fields.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>
#include <QList>

using namespace kestrum;
using json::DateTime;
using json::Json;

namespace {

// A knowledge entry as the knowledge list sends it, declared with the record
// helpers the way the knowledge records are.
struct Owner {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(Owner)
};
// Each entry ties a JSON key to the member it fills, so a new member needs an entry here as well
// as a declaration above. Only avatar goes without required, and as an optional it can hold the
// absence of a value.
KESTRUM_JSON_FIELDS(Owner,
    field("id", &Self::id, required),
    field("name", &Self::name, required),
    field("email", &Self::email, required),
    field("avatar", &Self::avatar))

struct Tag {
    QString id;
    QString name;
    QString colorCode;
    KESTRUM_JSON_RECORD(Tag)
};
KESTRUM_JSON_FIELDS(Tag, field("id", &Self::id), field("name", &Self::name), field("colorCode", &Self::colorCode))

struct Permission {
    QString id;
    QString permissionType;
    QString entityType;
    QString entityId;
    KESTRUM_JSON_RECORD(Permission)
};
// All four keys are required, and permission() below writes all four as strings. A key dropped
// there would leave a required field unfilled in the folder and document parts alike.
KESTRUM_JSON_FIELDS(Permission,
    field("id", &Self::id, required),
    field("permissionType", &Self::permissionType, required),
    field("entityType", &Self::entityType, required),
    field("entityId", &Self::entityId, required))

struct FolderCount {
    // The zero initialisers matter because a plain integer member would otherwise hold an
    // indeterminate value in a default-initialised record.
    qint64 folderPermissions = 0;
    qint64 children = 0;
    KESTRUM_JSON_RECORD(FolderCount)
};
KESTRUM_JSON_FIELDS(FolderCount, field("folderPermissions", &Self::folderPermissions), field("children", &Self::children))

struct Folder {
    QString id;
    FolderCount count;
    QList<Permission> folderPermissions;
    KESTRUM_JSON_RECORD(Folder)
};
// The member count is read from the key "_count", the one name in this record that differs from
// its key. The generated body has to use the underscore too.
KESTRUM_JSON_FIELDS(Folder,
    field("id", &Self::id),
    field("_count", &Self::count),
    field("folderPermissions", &Self::folderPermissions))

struct Document {
    std::optional<QString> description;
    QList<Permission> documentPermissions;
    std::optional<QString> memo;
    KESTRUM_JSON_RECORD(Document)
};
KESTRUM_JSON_FIELDS(Document,
    field("description", &Self::description),
    field("documentPermissions", &Self::documentPermissions),
    field("memo", &Self::memo))

struct KnowledgeItem {
    // A key that the generated body can send as null maps to an optional member here: folderId,
    // description, fileSize, document, folder and reviewStatus. The exception is deletedAt, which
    // is null in every entry but lands in a plain DateTime.
    QString id;
    QString orgId;
    std::optional<QString> folderId;
    QString originalFilename;
    std::optional<QString> description;
    QString mimeType;
    std::optional<qint64> fileSize;
    QString storagePath;
    QString status;
    DateTime createdAt;
    DateTime updatedAt;
    DateTime deletedAt;
    QString createdBy;
    std::optional<QString> ownerId;
    QString sourceType;
    std::optional<qint64> level;
    DateTime sourceCreatedAt;
    std::optional<QString> path;
    QString documentId;
    // In the generated body either document or folder is filled for an entry, and the other is
    // null. Each entry therefore decodes one nested record that holds two permissions.
    std::optional<Document> document;
    Owner owner;
    QList<Tag> tags;
    bool isKnowledgeShared = false;
    std::optional<Folder> folder;
    bool canDelete = false;
    bool ragFlag = false;
    std::optional<QString> reviewStatus;
    KESTRUM_JSON_RECORD(KnowledgeItem)
};
KESTRUM_JSON_FIELDS(KnowledgeItem,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("folderId", &Self::folderId),
    field("originalFilename", &Self::originalFilename),
    field("description", &Self::description),
    field("mimeType", &Self::mimeType),
    field("fileSize", &Self::fileSize),
    field("storagePath", &Self::storagePath),
    field("status", &Self::status),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("ownerId", &Self::ownerId),
    field("sourceType", &Self::sourceType),
    field("level", &Self::level),
    field("sourceCreatedAt", &Self::sourceCreatedAt),
    field("path", &Self::path),
    field("documentId", &Self::documentId),
    field("document", &Self::document),
    field("owner", &Self::owner),
    field("tags", &Self::tags),
    field("isKnowledgeShared", &Self::isKnowledgeShared),
    field("folder", &Self::folder),
    field("canDelete", &Self::canDelete),
    field("ragFlag", &Self::ragFlag),
    field("reviewStatus", &Self::reviewStatus))

using KnowledgeList = models::PagedResponse<KnowledgeItem>;

// Both body builders loop to this count and reportItems() multiplies by it, so the reported
// items/s is right only while each body holds exactly this many entries.
constexpr int kItems = 1000;

// The index j picks the role: 0 gives an owner that is a user, any other value a viewer that is a
// group. For example, permission(4, 1) has the id "perm-4-1", type "viewer", entity type "group"
// and entity id "entity-1".
Json permission(int i, int j)
{
    // nlohmann turns a brace list into an object when every entry is a pair that starts with a
    // string, and into an array otherwise. These four pairs make an object, while a list of two
    // permission() results makes an array.
    return {{"id", "perm-" + std::to_string(i) + "-" + std::to_string(j)},
            {"permissionType", j == 0 ? "owner" : "viewer"},
            {"entityType", j == 0 ? "user" : "group"},
            {"entityId", "entity-" + std::to_string(j)}};
}

// Every fourth entry a folder, the others documents; realistic text lengths.
QByteArray knowledgeListBody()
{
    // Starting from an explicit array keeps "data" a JSON array even with no entries; a default
    // Json is null.
    Json items = Json::array();
    for (int i = 0; i < kItems; ++i) {
        // With 1,000 entries this gives 250 folders and 750 documents. The choice also decides
        // which of the fields below are null.
        const bool isFolder = i % 4 == 0;
        // Adding i to a twelve-digit base keeps the last group at twelve digits, so all ids have
        // the same length: i = 7 ends in 100000000007.
        const std::string id = "3f2b9c1e-8d4a-4c6b-9e7f-" + std::to_string(100000000000 + i);
        // The null patterns run on different divisors, so entries differ in shape. Entry 0 is a
        // folder with null folderId, description, fileSize and document, and reviewStatus
        // "needs_review"; entry 1 is a document with a folderId, a description and a fileSize of
        // 104857 + 37 = 104894. The dates come in three forms, with milliseconds, with
        // microseconds and with a +09:00 offset, so decoding meets each of them. Json() stands for
        // null, and the other branch is wrapped in Json(...) because both sides of the conditional
        // need a common type.
        Json item = {
            {"id", id},
            {"orgId", "0c9d8e7f-6a5b-4c3d-2e1f-0a9b8c7d6e5f"},
            {"folderId", i % 3 == 0 ? Json() : Json("7a6b5c4d-3e2f-1a0b-9c8d-7e6f5a4b3c2d")},
            {"originalFilename", isFolder ? "Quarterly planning " + std::to_string(i)
                                          : "Quarterly business review FY24 draft v" + std::to_string(i) + ".pdf"},
            {"description", i % 2 ? Json("Summary of the quarter's figures and the plan for the next one") : Json()},
            {"mimeType", isFolder ? "folder" : "application/pdf"},
            {"fileSize", isFolder ? Json() : Json(104857 + i * 37)},
            {"storagePath", "org/0c9d8e7f/knowledge/" + id + ".pdf"},
            {"status", "completed"},
            {"createdAt", "2024-03-05T07:08:09.123Z"},
            {"updatedAt", "2024-03-06T10:11:12.456789Z"},
            {"deletedAt", nullptr},
            {"createdBy", "5e4d3c2b-1a0f-9e8d-7c6b-5a4f3e2d1c0b"},
            {"ownerId", "5e4d3c2b-1a0f-9e8d-7c6b-5a4f3e2d1c0b"},
            {"sourceType", isFolder ? "folder" : "upload"},
            {"level", i % 5},
            {"sourceCreatedAt", "2024-03-05T07:08:09+09:00"},
            {"path", "/Planning/2024/Q" + std::to_string(i % 4 + 1)},
            {"documentId", isFolder ? "" : "doc-" + id},
            {"document", isFolder ? Json()
                                  : Json{{"description", "Board pack"},
                                         {"documentPermissions", {permission(i, 0), permission(i, 1)}},
                                         {"memo", nullptr}}},
            {"owner", {{"id", "5e4d3c2b-1a0f-9e8d-7c6b-5a4f3e2d1c0b"}, {"name", "Ann Lee"},
                       {"email", "ann.lee@example.test"}, {"avatar", "https://cdn.example.test/avatars/ann.png"}}},
            {"tags", {{{"id", "tag-1"}, {"name", "Finance"}, {"colorCode", "#2F80ED"}},
                      {{"id", "tag-2"}, {"name", "Board"}, {"colorCode", "#EB5757"}}}},
            {"isKnowledgeShared", i % 2 == 0},
            {"folder", isFolder ? Json{{"id", id},
                                       {"_count", {{"folderPermissions", 2}, {"children", 14}}},
                                       {"folderPermissions", {permission(i, 0), permission(i, 1)}}}
                                : Json()},
            {"canDelete", true},
            {"ragFlag", !isFolder},
            {"reviewStatus", i % 10 == 0 ? Json("needs_review") : Json()},
        };
        // The entry is moved because it is a whole tree that would otherwise be copied; it is not
        // used again in this pass.
        items.push_back(std::move(item));
    }
    // The total of 5230 is larger than the 1,000 entries sent, as on the first page of a longer
    // list, so it must not be taken for the entry count.
    const Json body = {{"data", std::move(items)},
                       {"meta", {{"page", 1}, {"take", kItems}, {"total", 5230}, {"prev", nullptr}, {"next", 2}}}};
    return json::dump(body);
}

// Members vary less than knowledge entries: entry 0 is the owner and may update the organisation,
// and the avatar is null for every third entry, starting with 0. The empty otps list is written as
// Json::array() because empty braces would not give an array.
QByteArray memberListBody()
{
    Json items = Json::array();
    for (int i = 0; i < kItems; ++i) {
        const std::string n = std::to_string(i);
        items.push_back({
            {"id", "5e4d3c2b-1a0f-9e8d-7c6b-" + std::to_string(100000000000 + i)},
            {"name", "Member " + n},
            {"email", "member" + n + "@example.test"},
            {"avatar", i % 3 ? Json("https://cdn.example.test/avatars/" + n + ".png") : Json()},
            {"language", "ko"},
            {"status", "active"},
            {"groupMemberships", {{{"group", {{"name", "Design"}, {"description", "Product design"}, {"id", "g-1"}}}}}},
            {"emailVerifiedAt", "2024-01-02T03:04:05.678Z"},
            {"lastLoginAt", "2024-03-05T07:08:09.123Z"},
            {"roles", {{{"usingAi", i % 2 == 0}, {"role", {{"name", "member"}}}}}},
            {"otps", Json::array()},
            {"userRole", i == 0 ? "owner" : "member"},
            {"canUpdateOrg", i == 0},
            {"isTemporary", false},
            {"organizations", {{{"status", "active"}}}},
            {"membershipStatus", "active"},
        });
    }
    return json::dump(Json{{"data", std::move(items)}, {"meta", {{"page", 1}, {"take", kItems}, {"total", kItems}}}});
}

// Call this after the timing loop, when state.iterations() holds the full count. The bytes are
// those of the JSON text, whatever the benchmark produces, so rates taken over the same body can
// be compared directly.
void reportItems(benchmark::State &state, const QByteArray &body)
{
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(state.iterations() * body.size());
}

// Times the nlohmann tree alone, the first half of the old path. The body is built before the loop
// and so stays out of the measurement, as in the benchmarks below.
void BM_ParseKnowledgeListText(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::parse(body));
    reportItems(state, body);
}
BENCHMARK(BM_ParseKnowledgeListText)->Unit(benchmark::kMillisecond);

// The reference: what a Qt program pays to parse the answer, no records.
void BM_QJsonDocumentParseKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    reportItems(state, body);
}
BENCHMARK(BM_QJsonDocumentParseKnowledgeList)->Unit(benchmark::kMillisecond);

// Times the simdjson parse without records, to set beside the nlohmann and QJsonDocument parses of
// the same text.
void BM_SimdjsonParseKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::Document::parse(body));
    reportItems(state, body);
}
BENCHMARK(BM_SimdjsonParseKnowledgeList)->Unit(benchmark::kMillisecond);

// The old path end to end: a nlohmann tree, then the records read from it.
void BM_OldPathDecodeKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    for (auto _ : state) {
        // The tree is a temporary and the list is local to the loop body, so each iteration also
        // pays for freeing both.
        const KnowledgeList list = KnowledgeList::fromJson(json::parseObject(body));
        // Passing the data pointer keeps the compiler from dropping the decode as unused, and
        // constData() reads it without detaching the list.
        benchmark::DoNotOptimize(list.data.constData());
    }
    reportItems(state, body);
}
BENCHMARK(BM_OldPathDecodeKnowledgeList)->Unit(benchmark::kMillisecond);

// The new path end to end (what every service call does).
void BM_DecodeKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    for (auto _ : state) {
        // Parsing and record reading are one call here, so this time compares with the old path's
        // parseObject() and fromJson() together.
        const KnowledgeList list = json::decodeBody<KnowledgeList>(body);
        benchmark::DoNotOptimize(list.data.constData());
    }
    reportItems(state, body);
}
BENCHMARK(BM_DecodeKnowledgeList)->Unit(benchmark::kMillisecond);

// The record step alone: from an already parsed answer to records.
void BM_RecordsFromParsedKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    // Parsed once outside the loop, so that only fromJson() is timed; the same tree is read again
    // in every iteration.
    const Json parsed = json::parse(body);
    for (auto _ : state) {
        const KnowledgeList list = KnowledgeList::fromJson(parsed);
        benchmark::DoNotOptimize(list.data.constData());
    }
    reportItems(state, body);
}
BENCHMARK(BM_RecordsFromParsedKnowledgeList)->Unit(benchmark::kMillisecond);

void BM_RecordsFromSimdjsonKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    // The document has to outlive the loop, because the records are read in place from root()
    // rather than from a tree of their own.
    const json::Document parsed = json::Document::parse(body);
    for (auto _ : state) {
        // The same record type and field lists serve this source and the nlohmann tree, so the
        // difference from the benchmark above comes from the parsed form being read.
        const KnowledgeList list = KnowledgeList::fromJson(parsed.root());
        benchmark::DoNotOptimize(list.data.constData());
    }
    reportItems(state, body);
}
BENCHMARK(BM_RecordsFromSimdjsonKnowledgeList)->Unit(benchmark::kMillisecond);

void BM_EncodeKnowledgeList(benchmark::State &state)
{
    const QByteArray body = knowledgeListBody();
    // Decoding happens once, before timing. Each iteration then builds a Json tree from the
    // records and writes it as text, and the reported bytes are still those of the input body, not
    // of the text written.
    const KnowledgeList list = json::decodeBody<KnowledgeList>(body);
    for (auto _ : state)
        benchmark::DoNotOptimize(json::dump(list.toJson()));
    reportItems(state, body);
}
BENCHMARK(BM_EncodeKnowledgeList)->Unit(benchmark::kMillisecond);

void BM_DecodeMemberList(benchmark::State &state)
{
    const QByteArray body = memberListBody();
    for (auto _ : state) {
        // This takes the answer text itself, so the time covers parsing as well as filling the
        // member records.
        const models::ListMembersResponse list = models::listMembersResponseFromJson(body);
        benchmark::DoNotOptimize(list.data.constData());
    }
    reportItems(state, body);
}
BENCHMARK(BM_DecodeMemberList)->Unit(benchmark::kMillisecond);

} // namespace

// This expands to main(), so it has to stand outside the unnamed namespace. The BENCHMARK lines
// above register their functions during static initialisation, before main() runs them.
BENCHMARK_MAIN();
