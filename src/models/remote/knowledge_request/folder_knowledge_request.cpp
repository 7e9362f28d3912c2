#include "models/remote/knowledge_request/folder_knowledge_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ListFolderKnowledgeRequest,
    field("page", &Self::page),
    field("take", &Self::take),
    field("parentFolderId", &Self::parentFolderId, omitUnset),
    field("knowledgeId", &Self::knowledgeId, omitUnset))

KESTRUM_JSON_FIELDS(CreateFolderRequest,
    field("name", &Self::name),
    field("parentFolderId", &Self::parentFolderId, omitUnset),
    field("inheritParent", &Self::inheritParent, omitUnset))

KESTRUM_JSON_FIELDS(RenameFolderRequest,
    field("name", &Self::name))

KESTRUM_JSON_FIELDS(MoveFileKnowledgeRequest,
    field("documentIds", &Self::documentIds),
    field("folderIds", &Self::folderIds),
    field("targetFolderId", &Self::targetFolderId, omitEmpty))

json::Json FolderBatchRequest::toJson() const
{
    json::Json folderList = json::Json::array();
    for (const QString &path : folders)
        folderList.push_back(json::Json{{"path", json::toStd(path)}});
    json::Json out = json::Json::object();
    out["rootFolderName"] = json::toStd(rootFolderName);
    out["folders"] = std::move(folderList);
    if (parentFolderId)
        out["parentFolderId"] = json::toStd(*parentFolderId);
    if (inheritParent)
        out["inheritParent"] = *inheritParent;
    return out;
}

} // namespace kestrum::models
