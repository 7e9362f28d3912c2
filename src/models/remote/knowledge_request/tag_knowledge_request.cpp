#include "models/remote/knowledge_request/tag_knowledge_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ListTagsRequest,
    field("page", &Self::page),
    field("take", &Self::take),
    field("keyword", &Self::keyword, omitEmpty))

json::Json AddTagRequest::toJson() const
{
    json::Json out = json::Json::object();
    out["name"] = json::toStd(name.trimmed());
    return out;
}

json::Json UpdateTagRequest::toJson() const
{
    json::Json out = json::Json::object();
    out["name"] = json::toStd(name.trimmed());
    if (colorCode && !colorCode->isEmpty())
        out["colorCode"] = json::toStd(*colorCode);
    return out;
}

KESTRUM_JSON_FIELDS(AddTagToFileRequest,
    field("knowledgeIds", &Self::knowledgeIds),
    field("addTagsIds", &Self::addTagsIds),
    field("removeTagsIds", &Self::removeTagsIds))

} // namespace kestrum::models
