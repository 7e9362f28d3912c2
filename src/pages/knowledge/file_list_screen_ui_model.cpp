/*
 * Writes one upload row as a JSON object, with an absent optional text written as null rather than
 * left out, so every row carries the same keys.
 */
#include "pages/knowledge/file_list_screen_ui_model.h"

#include "core/json.h"

namespace kestrum {

namespace {

const char *uploadStatusText(UploadStatus status)
{
    switch (status) {
    case UploadStatus::progress:
        return "progress";
    case UploadStatus::done:
        return "done";
    case UploadStatus::failed:
        return "failed";
    case UploadStatus::rejected:
        return "rejected";
    }
    // Reached when the value matches no case, so the function still returns a valid, empty string
    // rather than running off its end.
    return "";
}

json::Json uploadOptionalText(const std::optional<QString> &text)
{
    return text ? json::Json(json::toStd(*text)) : json::Json(nullptr);
}

} // namespace

json::Json FileUploadItem::toJson() const
{
    json::Json out = json::Json::object();
    out["id"] = id;
    out["fileName"] = json::toStd(fileName);
    // The file type is stored by name, not as its enum number, so reordering the enumerators
    // leaves the written text unchanged.
    out["fileType"] = json::toStd(FileTypeKnowledgeX::name(fileType));
    out["fileSize"] = fileSize;
    out["progress"] = progress;
    out["status"] = uploadStatusText(status);
    out["errorMessage"] = uploadOptionalText(errorMessage);
    out["docId"] = uploadOptionalText(docId);
    out["knowledgeId"] = uploadOptionalText(knowledgeId);
    return out;
}

} // namespace kestrum
