/*
 * Keeps the drive's folders and files as one flat JSON array and answers questions about them: who
 * may do what, what lies where, and how an item looks to a caller. items() is the way in: it
 * prepares the settings, generates the drive from its seed on the first call, and moves the AI
 * build of uploads on at each call. The tree exists just in identifiers, a folder's parentId and a
 * file's folderId. Lookups return pointers into the array, which hold until an item is added or
 * removed. Access is decided in accessOf(), on which visible() and present() build.
 */
#include "routes/drive_data.h"

#include "standin/server.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace kestrum::standin::drive {

namespace {

// One kind of file of the generated drive.
struct FileKind {
    const char *extension; // empty: a canvas
    const char *mimeType;
    // Copied to the item's ragFlag; it also decides whether a generated file draws a status other
    // than "active".
    bool processable; // the AI can be built from it
};

// addFile() picks a row by a random index, so adding, removing or moving a row changes what a
// given seed generates, from the first file on.
constexpr std::array kFileKinds{
    FileKind{"pdf", "application/pdf", true},
    FileKind{"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", true},
    FileKind{"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation", true},
    FileKind{"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", true},
    FileKind{"png", "image/png", true},
    FileKind{"jpg", "image/jpeg", true},
    FileKind{"txt", "text/plain", true},
    FileKind{"md", "text/markdown", true},
    FileKind{"", "text/markdown", true},
    FileKind{"csv", "text/csv", true},
    FileKind{"mp4", "video/mp4", false},
    FileKind{"mp3", "audio/mpeg", false},
    FileKind{"zip", "application/zip", false},
    FileKind{"py", "text/x-python", true},
    FileKind{"eml", "message/rfc822", false},
};

// Orders the permissions so that accessOf() can keep the strongest. An empty or unknown word ranks
// 0, below "viewer", and so can't win there.
int rankOf(const std::string &permission)
{
    if (permission == "owner")
        return 3;
    if (permission == "editor")
        return 2;
    if (permission == "viewer")
        return 1;
    return 0;
}

std::string isoOf(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

// Makes the generated drive from drive.json's seed, once.
class DriveGenerator {
public:
    // The settings come first in this list because the seed and the workspace are read from them.
    // Without a "seed" value the random numbers start from 1, though items() runs the generator
    // only when the key is there.
    DriveGenerator(Server &server, Json &items)
        : m_server(server)
        , m_items(items)
        , m_settings(settings(server))
        , m_random(m_settings.value("seed", 1u))
        , m_workspace(m_settings.value("workspace", ""))
        , m_now(QDateTime::currentDateTimeUtc())
    {
        for (const Json &owner : m_settings.value("owners", Json::array()))
            m_owners.push_back(owner.get<std::string>());
        for (const Json &tag : tags(server)) {
            if (tag.value("orgId", "") == m_workspace)
                m_tags.push_back(Json{{"id", tag["id"]}, {"name", tag["name"]}, {"colorCode", tag["colorCode"]}});
        }
        // The first group of the workspace that has an identifier stands for all group shares;
        // later groups are passed over.
        for (const Json &group : groups(server)) {
            if (group.value("orgId", "") == m_workspace && m_group.empty())
                m_group = group.value("id", "");
        }
    }

    // The steps draw from one random sequence, so their order is part of the result: the same seed
    // and settings give the same tree, names and sizes, while the times move with the clock.
    // Folders have to come before files, which are placed into them by index.
    void run()
    {
        // other() reads the second owner and addFile() picks between the first two, so fewer than
        // two would read past the list.
        if (m_workspace.empty() || m_owners.size() < 2)
            return;
        std::vector<Folder> folders;
        int bulk = -1;
        for (const Json &top : m_settings.value("topFolders", Json::array())) {
            // The modulo wraps an owner number that is too large: with two owners, 2 means the
            // first again.
            const std::string owner = m_owners[top.value("owner", 0) % m_owners.size()];
            const int index = addFolder(folders, top.value("name", ""), -1, owner, shares(top.value("share", ""), owner));
            // A bulk folder gets no subfolders. Its index is kept aside so that the ordinary files
            // below stay out of it.
            if (top.value("bulk", false)) {
                bulk = index;
                continue;
            }
            growTree(folders, index, 2);
            if (top.value("deep", false))
                growChain(folders, index);
        }
        // One folder the service is still unpacking.
        if (folders.size() > 3)
            m_items[size_t(folders[3].item)]["status"] = "processing";
        // Indexes of the folders that ordinary files may land in, at whatever depth.
        std::vector<int> places;
        for (int i = 0; i < int(folders.size()); ++i) {
            if (i != bulk)
                places.push_back(i);
        }
        const int files = m_settings.value("files", 0);
        for (int n = 0; n < files; ++n) {
            // About one file in six at the top level.
            const int place = pick(6) == 0 ? -1 : places[size_t(pick(int(places.size())))];
            // The first six files get a time within the last eight hours, so that the drive has
            // something recent to show.
            addFile(folders, place, n < 6);
        }
        // Without a bulk folder the loop does not start. File numbers simply go on from the
        // ordinary files.
        for (int n = 0, bulkFiles = m_settings.value("bulkFiles", 0); n < bulkFiles && bulk >= 0; ++n)
            addFile(folders, bulk, false);
    }

private:
    struct Folder {
        std::string folderId;
        std::string path; // names from the top, joined by "/"
        int level = 1;
        // An index stays right while m_items grows; a pointer to the item could dangle after the
        // next push_back.
        int item = 0; // index into m_items
        std::string owner;
        // Holds what was inherited from the folders above as well as this folder's own, so a child
        // needs to look at its direct parent only.
        Json shares; // the permission entries besides the owner's
    };

    // Gives 0 to bound - 1. A bound of 1 or less returns 0 without drawing, so the random sequence
    // does not advance in that case.
    int pick(int bound) { return bound <= 1 ? 0 : int(m_random() % unsigned(bound)); }

    // With more than two owners, the third and later ones are paired with the first.
    std::string other(const std::string &owner) const { return owner == m_owners[0] ? m_owners[1] : m_owners[0]; }

    // Turns a word from the settings into permission entries. "private", an empty or unknown word,
    // and a group share when the workspace has no group all give an empty list. Each entry made
    // takes a number from the permission counter.
    Json shares(const std::string &kind, const std::string &owner)
    {
        Json out = Json::array();
        if (kind == "user-editor" || kind == "user-viewer")
            out.push_back(permission(m_server, kind == "user-editor" ? "editor" : "viewer", "user", other(owner)));
        else if ((kind == "group-editor" || kind == "group-viewer") && !m_group.empty())
            out.push_back(permission(m_server, kind == "group-editor" ? "editor" : "viewer", "group", m_group));
        else if (kind == "workspace-viewer")
            out.push_back(permission(m_server, "viewer", "organization", m_workspace));
        return out;
    }

    // A time within the last 150 days, counted back from now.
    QDateTime when(bool recent)
    {
        // Recent means 0 to 479 minutes ago, otherwise 0 to 215999 minutes.
        const qint64 minutes = recent ? pick(8 * 60) : pick(150 * 24 * 60);
        return m_now.addSecs(-60 * minutes);
    }

    // The fields that folders and files have in common. The three times share one stamp, so a
    // generated item looks as if it was never changed; addFolder() and addFile() fill in the rest.
    Json baseItem(const std::string &id, const std::string &name, const std::string &owner, const QDateTime &time)
    {
        const std::string stamp = isoOf(time);
        return Json{{"id", id},
                    {"orgId", m_workspace},
                    {"originalFilename", name},
                    {"description", nullptr},
                    {"createdAt", stamp},
                    {"updatedAt", stamp},
                    {"createdBy", owner},
                    {"ownerId", owner},
                    {"sourceCreatedAt", stamp},
                    {"owner", ownerJson(m_server, owner)}};
    }

    // Builds the list an item starts with: its owner, then the holding folder's owner if that is
    // someone else, then the folder's shares. The shares are made anew, so each gets a permission
    // identifier of its own. A file of one owner in another's folder with one group share gets
    // three entries.
    Json entriesFor(const std::string &owner, const Folder *holder)
    {
        Json entries = Json::array({permission(m_server, "owner", "user", owner)});
        if (holder) {
            if (holder->owner != owner)
                entries.push_back(permission(m_server, "owner", "user", holder->owner));
            for (const Json &share : holder->shares)
                entries.push_back(permission(m_server, share.value("permissionType", ""), share.value("entityType", ""),
                                              share.value("entityId", "")));
        }
        return entries;
    }

    // Adds the folder both to m_items and to the generator's own list, and returns its index in
    // the latter. A parent of -1 means the top level.
    int addFolder(std::vector<Folder> &folders, const std::string &name, int parent, const std::string &owner,
                  Json extraShares)
    {
        // The number comes from the list's size before the folder is added, so the first one is
        // "kn-f001" as an item and "fo-001" as a folder.
        const int number = int(folders.size()) + 1;
        char ids[2][16];
        std::snprintf(ids[0], sizeof ids[0], "kn-f%03d", number);
        std::snprintf(ids[1], sizeof ids[1], "fo-%03d", number);
        // Points into the vector that grows at the end of this method, so it must not be used
        // after that push_back.
        const Folder *holder = parent >= 0 ? &folders[size_t(parent)] : nullptr;
        // The item's index is the array's size now, which is right because nothing else is added
        // to m_items before this folder's item.
        Folder folder{ids[1], holder ? holder->path + "/" + name : name, holder ? holder->level + 1 : 1,
                      int(m_items.size()), owner, holder ? holder->shares : Json::array()};
        // Added to the inherited shares, so that whatever is later put into this folder gets them
        // too.
        for (const Json &share : extraShares)
            folder.shares.push_back(share);
        Json item = baseItem(ids[0], name, owner, when(false));
        item["folderId"] = folder.folderId;
        item["parentId"] = holder ? Json(holder->folderId) : Json();
        item["mimeType"] = "folder";
        item["fileSize"] = nullptr;
        item["storagePath"] = "";
        item["status"] = "";
        item["sourceType"] = "folder";
        item["documentId"] = "";
        item["path"] = "/" + folder.path;
        item["level"] = folder.level;
        item["tags"] = Json::array();
        Json entries = entriesFor(owner, holder);
        for (const Json &share : extraShares)
            entries.push_back(share);
        // The owner's entry is there in any case, so a second entry is what makes the folder
        // shared.
        item["isKnowledgeShared"] = entries.size() > 1;
        item["folder"] = Json{{"id", folder.folderId}, {"folderPermissions", entries}};
        item["canDelete"] = true;
        item["ragFlag"] = false;
        m_items.push_back(std::move(item));
        folders.push_back(std::move(folder));
        return int(folders.size()) - 1;
    }

    // Adds subfolders below the parent and calls itself for each of them; they take over the
    // parent's owner and bring no shares of their own.
    void growTree(std::vector<Folder> &folders, int parent, int level)
    {
        if (level > 4)
            return;
        const Json &names = m_settings["subFolders"];
        // Level 2 gets one to three folders and level 3 none or one. At level 4 the bound is 3 - 2
        // = 1, for which pick() gives 0, so this tree ends at level 3.
        const int count = level == 2 ? 1 + pick(3) : pick(3 - (level - 2));
        // Siblings take names in a row from a random start, wrapping at the end of the list, so
        // they differ as long as the list has at least as many names as there are siblings.
        const int start = pick(int(names.size()));
        for (int i = 0; i < count; ++i) {
            const std::string name = names[size_t(start + i) % names.size()].get<std::string>();
            // A copy, since addFolder() may move the vector's elements.
            const std::string owner = folders[size_t(parent)].owner;
            const int child = addFolder(folders, name, parent, owner, Json::array());
            growTree(folders, child, level + 1);
        }
    }

    // A chain of folders down to the tenth level.
    void growChain(std::vector<Folder> &folders, int top)
    {
        // Each name becomes a folder inside the one before it, so the list's length sets the
        // depth: nine names under a top folder reach level 10.
        int parent = top;
        for (const Json &name : m_settings.value("deepChain", Json::array())) {
            const int child = addFolder(folders, name.get<std::string>(), parent, folders[size_t(parent)].owner,
                                        Json::array());
            parent = child;
        }
    }

    void addFile(const std::vector<Folder> &folders, int place, bool recent)
    {
        const Folder *holder = place >= 0 ? &folders[size_t(place)] : nullptr;
        // In a folder without shares the file belongs to the folder's owner. In a shared one it
        // does so at least four times in five, and otherwise one of the first two owners is drawn,
        // as for a file at the top level.
        const std::string owner = holder && (holder->shares.empty() || pick(5) != 0) ? holder->owner
                                                                                      : m_owners[size_t(pick(2))];
        const FileKind &kind = kFileKinds[size_t(pick(int(kFileKinds.size())))];
        const Json &words = m_settings["words"];
        const int number = ++m_fileNumber;
        // The running number keeps names apart when the same word is drawn again. A canvas has an
        // empty extension and so ends with its number.
        std::string name = words[size_t(pick(int(words.size())))].get<std::string>() + " " + std::to_string(number);
        if (*kind.extension)
            name += std::string(".") + kind.extension;
        char ids[2][16];
        std::snprintf(ids[0], sizeof ids[0], "kn-d%04d", number);
        std::snprintf(ids[1], sizeof ids[1], "doc-%04d", number);
        const QDateTime time = when(recent);
        Json item = baseItem(ids[0], name, owner, time);
        item["folderId"] = holder ? Json(holder->folderId) : Json();
        item["mimeType"] = kind.mimeType;
        // Mostly small files, some past the 50 MiB limit of the AI build, one
        // exactly at it.
        const int sizeRoll = pick(40);
        // One roll in forty gives 60000000 to 68999999 bytes, the others 2048 to 8002047. The
        // seventh file gets 50 * 1024 * 1024 = 52428800 whatever the roll was.
        item["fileSize"] = number == 7 ? 52428800 : sizeRoll == 0 ? 60000000 + pick(9000000) : 2048 + pick(8000000);
        item["storagePath"] = m_workspace + "/knowledge/" + ids[0];
        item["sourceType"] = *kind.extension ? "upload" : "canvas";
        item["documentId"] = ids[1];
        // Names the holding folder without the file itself, whereas a folder's path ends with its
        // own name. The level is the holder's too, and 0 at the top.
        item["path"] = holder ? "/" + holder->path : "/";
        item["level"] = holder ? holder->level : 0;
        Json fileTags = Json::array();
        // About half of the files get a tag, and a third of those also get the next one in the
        // list, wrapping at its end.
        if (!m_tags.empty() && pick(2) == 0) {
            const int first = pick(int(m_tags.size()));
            fileTags.push_back(m_tags[size_t(first)]);
            if (pick(3) == 0)
                fileTags.push_back(m_tags[size_t(first + 1) % m_tags.size()]);
        }
        item["tags"] = fileTags;
        Json entries = entriesFor(owner, holder);
        // A top-level file has no folder to inherit from, so it draws its own kind of share; one
        // of the five kinds is private.
        if (!holder) {
            static const std::array kinds{"private", "user-editor", "user-viewer", "group-editor", "workspace-viewer"};
            for (const Json &share : shares(kinds[size_t(pick(int(kinds.size())))], owner))
                entries.push_back(share);
        }
        item["isKnowledgeShared"] = entries.size() > 1;
        Json document{{"description", nullptr}, {"documentPermissions", entries}, {"memo", nullptr}};
        std::string status = "active";
        if (kind.processable) {
            const int roll = pick(100);
            // Out of 100 rolls, 70 are active, 8 processing, 8 in the queue, 7 failed and 7
            // temporary. These items carry no "processing" member, so advanceProcessing() passes
            // them over and a generated file stays in its state.
            status = roll < 70 ? "active" : roll < 78 ? "processing" : roll < 86 ? "in_queue" : roll < 93 ? "failed" : "temporary";
            if (status == "failed")
                document["memo"] = "The file could not be read.";
        }
        item["status"] = status;
        item["document"] = std::move(document);
        item["canDelete"] = true;
        item["ragFlag"] = kind.processable;
        m_items.push_back(std::move(item));
    }

    Server &m_server;
    Json &m_items;
    // Has to stay declared before m_random and m_workspace: members are set up in the order of
    // declaration, and both read from it.
    Json &m_settings;
    std::mt19937 m_random;
    std::string m_workspace;
    // Taken once, so that all generated times count back from the same moment.
    QDateTime m_now;
    std::vector<std::string> m_owners;
    Json m_tags = Json::array();
    std::string m_group;
    int m_fileNumber = 0;
};

} // namespace

Json &settings(Server &server)
{
    // Every key the drive writes exists before anyone holds a reference into
    // the document: a new key may move the others.
    Json &drive = server.data()[QStringLiteral("drive")];
    if (!drive.is_object())
        drive = Json::object();
    // Runs once for the data, after which the flag skips it. Lists and a counter that the data
    // already brings are kept, but "generated" starts as false whatever it was.
    if (!drive.contains("prepared")) {
        for (const char *list : {"groups", "tags"}) {
            if (!drive.contains(list) || !drive[list].is_array())
                drive[list] = Json::array();
        }
        if (!drive.contains("trashed") || !drive["trashed"].is_object())
            drive["trashed"] = Json::object();
        if (!drive.contains("nextPermission"))
            drive["nextPermission"] = 1;
        drive["generated"] = false;
        drive["prepared"] = true;
    }
    return drive;
}

// Moves the AI build of fresh uploads on by the storage's clock: each state
// ("in_queue", then "processing") lasts its "secondsPerState", then the file
// is ready ("active"). A status set otherwise meanwhile (failed) stays.
static void advanceProcessing(Server &server, Json &all)
{
    // There is no timer: the state is worked out from the clock whenever items() is called, so a
    // file moves on when somebody next looks.
    const qint64 now = server.storage().now();
    for (Json &item : all) {
        const auto processing = item.find("processing");
        if (processing == item.end())
            continue;
        const std::string status = item.value("status", "");
        // Something else has set the status, so the leftover timer is dropped and can't overwrite
        // it later.
        if (status != "in_queue" && status != "processing") {
            item.erase(processing);
            continue;
        }
        // A negative setting counts as 0, which makes the file ready at the next look.
        const qint64 step = std::max<qint64>(0, processing->value("secondsPerState", qint64(3)));
        const qint64 elapsed = now - processing->value("since", now);
        // With 3 seconds per state, a file is in the queue at 0 to 2, processing at 3 to 5 and
        // active from 6. The later state is tested first, so after a long pause the file goes
        // straight to active.
        if (elapsed >= 2 * step) {
            item["status"] = "active";
            item["updatedAt"] = account::nowText();
            item.erase("processing");
        } else if (elapsed >= step && status != "processing") {
            item["status"] = "processing";
            item["updatedAt"] = account::nowText();
        }
    }
}

// Starts the clock that advanceProcessing() reads. The length of a state is stored with the item,
// so a later change of the setting does not touch files already queued.
void queueForProcessing(Server &server, Json &item)
{
    item["status"] = "in_queue";
    item["updatedAt"] = account::nowText();
    item["processing"] = Json{
        {"since", server.storage().now()},
        {"secondsPerState", server.data()[QStringLiteral("upload")].value("processingSecondsPerState", qint64(3))}};
}

Json &items(Server &server)
{
    Json &knowledge = server.data()[QStringLiteral("knowledge")];
    if (!knowledge.contains("items") || !knowledge["items"].is_array())
        knowledge["items"] = Json::array();
    Json &all = knowledge["items"];
    Json &drive = settings(server);
    // Without a seed the drive is just the items the data brings; with one, the generated items
    // are added behind them. The flag is set before the run, so a call of items() from within it
    // could not start a second one.
    if (drive.contains("seed") && !drive.value("generated", false)) {
        drive["generated"] = true;
        DriveGenerator(server, all).run();
    }
    advanceProcessing(server, all);
    return all;
}

// Goes through settings() and not items(), so the generator can use it, like tags(), while the
// drive is still being made.
Json &groups(Server &server)
{
    return settings(server)["groups"];
}

Json &tags(Server &server)
{
    return settings(server)["tags"];
}

bool isFolder(const Json &item)
{
    return item.value("mimeType", "") == "folder";
}

// Meant for folders: a file's folderId names the folder that holds it. A folder without one
// answers to its item identifier instead.
std::string folderIdOf(const Json &item)
{
    const auto folder = item.find("folderId");
    if (folder != item.end() && folder->is_string() && !folder->get<std::string>().empty())
        return folder->get<std::string>();
    return item.value("id", "");
}

// An empty result means the top level. A folder's own folderId is not its parent, so just files
// fall back to that field: a file with folderId "fo-002" and no parentId lies in "fo-002".
std::string parentOf(const Json &item)
{
    const auto parent = item.find("parentId");
    if (parent != item.end() && parent->is_string())
        return parent->get<std::string>();
    if (!isFolder(item) && item.contains("folderId") && item["folderId"].is_string())
        return item["folderId"].get<std::string>();
    return {};
}

std::string workspaceOf(const account::Caller &caller)
{
    return caller.workspace ? caller.workspace->value("id", "") : std::string();
}

std::set<std::string> groupsOf(Server &server, const std::string &workspace, const std::string &userId)
{
    std::set<std::string> out;
    for (const Json &group : groups(server)) {
        if (group.value("orgId", "") != workspace)
            continue;
        for (const Json &member : group.value("memberIds", Json::array())) {
            if (member.is_string() && member.get<std::string>() == userId)
                out.insert(group.value("id", ""));
        }
    }
    return out;
}

// Creates the list when it is missing, and that changes who gets in: an item without a list is
// open to its whole workspace in accessOf(), while an empty list leaves access to the owner alone.
Json &permissionsOf(Json &item)
{
    const char *side = isFolder(item) ? "folder" : "document";
    const char *key = isFolder(item) ? "folderPermissions" : "documentPermissions";
    if (!item.contains(side) || !item[side].is_object())
        item[side] = Json::object();
    if (!item[side].contains(key) || !item[side][key].is_array())
        item[side][key] = Json::array();
    return item[side][key];
}

// Gives "owner", "editor", "viewer" or empty for no access. The workspace is tested first, then
// the removal from the person's list, which outweighs even ownership, and last the permissions.
std::string accessOf(Server &server, const Json &item, const account::Caller &caller)
{
    const std::string workspace = workspaceOf(caller);
    if (item.value("orgId", "") != workspace)
        return {};
    const std::string user = caller.userId();
    // Removed from this person's list: they see it no more.
    if (const auto removed = item.find("removedFor"); removed != item.end() && removed->is_array()
        && std::find(removed->begin(), removed->end(), Json(user)) != removed->end())
        return {};
    const char *side = isFolder(item) ? "folder" : "document";
    const char *key = isFolder(item) ? "folderPermissions" : "documentPermissions";
    const auto part = item.find(side);
    // An item without a permission list is shared by the workspace: its owner is "owner" and
    // everyone else there "editor".
    if (part == item.end() || !part->is_object() || !part->contains(key))
        return item.value("ownerId", "") == user ? "owner" : "editor";
    // ownerId counts on its own, even if the list has no entry for that person.
    std::string best = item.value("ownerId", "") == user ? "owner" : "";
    const std::set<std::string> memberOf = groupsOf(server, workspace, user);
    for (const Json &entry : (*part)[key]) {
        const std::string type = entry.value("entityType", "");
        const std::string id = entry.value("entityId", "");
        const bool applies = (type == "user" && id == user) || (type == "group" && memberOf.count(id))
            || (type == "organization" && id == workspace);
        const std::string permission = entry.value("permissionType", "");
        // The strongest entry that applies wins, wherever it stands: a viewer through the
        // workspace who is an editor through a group ends as "editor".
        if (applies && rankOf(permission) > rankOf(best))
            best = permission;
    }
    return best;
}

bool canEdit(const std::string &access)
{
    return access == "owner" || access == "editor";
}

std::vector<Json *> visible(Server &server, const account::Caller &caller)
{
    std::vector<Json *> out;
    for (Json &item : items(server)) {
        if (!accessOf(server, item, caller).empty())
            out.push_back(&item);
    }
    return out;
}

// Checks the workspace but not the person's permissions, as do the two lookups below; accessOf()
// answers that question.
Json *byKnowledgeId(Server &server, const account::Caller &caller, const std::string &id)
{
    const std::string workspace = workspaceOf(caller);
    for (Json &item : items(server)) {
        if (item.value("id", "") == id && item.value("orgId", "") == workspace)
            return &item;
    }
    return nullptr;
}

Json *folderById(Server &server, const account::Caller &caller, const std::string &folderId)
{
    const std::string workspace = workspaceOf(caller);
    for (Json &item : items(server)) {
        if (isFolder(item) && folderIdOf(item) == folderId && item.value("orgId", "") == workspace)
            return &item;
    }
    return nullptr;
}

Json *documentById(Server &server, const account::Caller &caller, const std::string &documentId)
{
    const std::string workspace = workspaceOf(caller);
    for (Json &item : items(server)) {
        if (!isFolder(item) && item.value("documentId", "") == documentId && item.value("orgId", "") == workspace)
            return &item;
    }
    return nullptr;
}

// Walks up from the folder and puts each parent in front, so the top folder comes first and the
// given one last. A parent that is not found ends the walk and keeps what was gathered.
std::vector<Json *> chainOf(Server &server, const account::Caller &caller, const std::string &folderId)
{
    std::vector<Json *> chain;
    std::string next = folderId;
    // The limit of 64 ends the walk should the parents form a loop.
    while (!next.empty() && chain.size() < 64) {
        Json *folder = folderById(server, caller, next);
        if (!folder)
            break;
        chain.insert(chain.begin(), folder);
        next = parentOf(*folder);
    }
    return chain;
}

// True also for the folder itself, as its chain includes it. In that case making folderId the
// parent of ancestorId would close a loop. An unknown folder has an empty chain and gives false.
bool isSelfOrInside(Server &server, const account::Caller &caller, const std::string &folderId,
                    const std::string &ancestorId)
{
    for (const Json *folder : chainOf(server, caller, folderId)) {
        if (folderIdOf(*folder) == ancestorId)
            return true;
    }
    return false;
}

std::string fileTypeGroupOf(const Json &item)
{
    if (isFolder(item))
        return "folder";
    // A canvas has no extension in the generated drive, so it is told by its source before the
    // name is looked at.
    if (item.value("sourceType", "") == "canvas")
        return "md";
    const QString name = QString::fromStdString(item.value("originalFilename", "")).toLower();
    // The last dot counts, and the name is in lower case by now: "Plan.v2.PDF" gives "pdf". A name
    // without a dot ends as "others".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? name.mid(dot + 1) : QString();
    // The 24 has to match the number of rows: with fewer rows the rest would be null pointers,
    // which the loop below would read.
    static const std::array<std::pair<const char *, const char *>, 24> groupsByExtension{{
        {"pdf", "pdf"}, {"doc", "docx"}, {"docx", "docx"}, {"ppt", "pptx"}, {"pptx", "pptx"}, {"xls", "xlsx"},
        {"xlsx", "xlsx"}, {"png", "image"}, {"jpg", "image"}, {"jpeg", "image"}, {"gif", "image"}, {"webp", "image"},
        {"txt", "txt"}, {"md", "md"}, {"csv", "csv"}, {"mp4", "video"}, {"mov", "video"}, {"mp3", "audio"},
        {"wav", "audio"}, {"zip", "compressed"}, {"7z", "compressed"}, {"py", "code"}, {"js", "code"}, {"cpp", "code"},
    }};
    for (const auto &[ext, group] : groupsByExtension) {
        if (extension == QLatin1String(ext))
            return group;
    }
    return "others";
}

// Translates the names used for filtering into the stored status, such as "chunking" for
// "processing". A processable file matches exactly one of them; a folder or an unknown name
// matches none.
bool hasRagStatus(const Json &item, const std::string &status)
{
    if (isFolder(item))
        return false;
    const std::string own = item.value("status", "");
    const bool processable = item.value("ragFlag", false);
    if (status == "ai_ready")
        return processable && own == "active";
    if (status == "in_queue")
        return own == "in_queue";
    if (status == "chunking")
        return own == "processing";
    if (status == "chunk_failed")
        return own == "failed";
    if (status == "rag_unsupported")
        return !processable;
    // What is left over, for example "temporary".
    if (status == "not_ai_ready")
        return processable && own != "active" && own != "in_queue" && own != "processing" && own != "failed";
    return false;
}

// Works on a copy, so what is computed for this caller does not reach the stored item.
Json present(Server &server, const Json &item, const account::Caller &caller)
{
    Json out = item;
    const std::string access = accessOf(server, item, caller);
    const auto part = item.find(isFolder(item) ? "folder" : "document");
    const bool hasPermissions = part != item.end() && part->is_object();
    // Replaces the stored value by what this caller may do; an item without a permissions part
    // keeps its own.
    if (hasPermissions)
        out["canDelete"] = canEdit(access);
    if (isFolder(item) && hasPermissions) {
        const std::string own = folderIdOf(item);
        qint64 children = 0;
        // Counts direct children, folders and files alike, and also those the caller has no access
        // to. Each folder presented goes through the whole array once.
        for (const Json &other : items(server)) {
            if (other.value("orgId", "") == item.value("orgId", "") && parentOf(other) == own)
                ++children;
        }
        out["folder"]["_count"] = Json{{"children", children},
                                       {"folderPermissions", qint64(out["folder"]["folderPermissions"].size())}};
    }
    // A file that an open group of the duplicate review would move to the
    // trash waits for review.
    if (!isFolder(item)) {
        const Json *analyze = server.data().find(QStringLiteral("analyze"));
        const std::string documentId = item.value("documentId", "");
        if (analyze && analyze->contains("clusters")) {
            // A group matters while it is open and in review. The file it would keep is skipped,
            // so the mark falls on the others.
            for (const Json &cluster : (*analyze)["clusters"]) {
                if (cluster.value("orgId", "") != item.value("orgId", "") || !cluster.value("inReview", false)
                    || cluster.value("status", "") != "open" || cluster.value("keeperId", "") == documentId)
                    continue;
                for (const Json &file : cluster.value("files", Json::array())) {
                    if (file.value("id", "") == documentId)
                        out["reviewStatus"] = "needs_review";
                }
            }
        }
    }
    return out;
}

// Takes the next number and stores the one after it, so identifiers do not repeat while the
// counter lasts. The key exists since settings(), so writing it moves nothing that others hold a
// reference to.
Json permission(Server &server, const std::string &type, const std::string &entityType, const std::string &entityId)
{
    Json &drive = settings(server);
    const qint64 number = drive.value("nextPermission", 1);
    drive["nextPermission"] = number + 1;
    return Json{{"id", "perm-" + std::to_string(number)},
                {"permissionType", type},
                {"entityType", entityType},
                {"entityId", entityId}};
}

Json ownerJson(Server &server, const std::string &userId)
{
    const Json *user = account::userById(server, userId);
    // An unknown user still gets all four fields, with the identifier as the name, so readers need
    // no special case.
    if (!user)
        return Json{{"id", userId}, {"name", userId}, {"email", ""}, {"avatar", nullptr}};
    return Json{{"id", userId},
                {"name", user->value("name", "")},
                {"email", user->value("email", "")},
                {"avatar", user->value("avatar", Json())}};
}

// Blank parts are dropped and the rest trimmed: "a, ,b " gives "a" and "b".
std::vector<std::string> splitList(const QString &value)
{
    std::vector<std::string> out;
    for (const QString &part : value.split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            out.push_back(trimmed.toStdString());
    }
    return out;
}

// Reads the form isoOf() writes. Text that is empty or no date gives no value, which a caller can
// tell from the time 0.
std::optional<qint64> epochMsOf(const std::string &text)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time.toMSecsSinceEpoch();
}

} // namespace kestrum::standin::drive
