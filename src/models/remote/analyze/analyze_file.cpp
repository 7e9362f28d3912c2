#include "models/remote/analyze/analyze_file.h"

#include "core/json_date_time.h"
#include "models/remote/analyze/analyze_json.h"
#include "models/domain/source_helpers.h"

#include <QLocale>

namespace kestrum::models {

namespace {

// Folder names from "location": an array gives one name per element (a text
// as it is, an object its "name" or else its "title", anything else its
// text), empty names left out; a non-empty text gives itself; anything else
// gives no names.
QStringList locationOf(const json::Json &object)
{
    const json::Json *value = json::find(object, "location");
    QStringList out;
    if (value == nullptr)
        return out;
    if (value->is_string()) {
        const QString text = json::textFormOf(*value);
        if (!text.isEmpty())
            out.append(text);
        return out;
    }
    if (!value->is_array())
        return out;
    for (const json::Json &element : *value) {
        QString name;
        if (element.is_object()) {
            const json::Json *named = json::find(element, "name");
            if (named == nullptr || named->is_null())
                named = json::find(element, "title");
            if (named != nullptr)
                name = json::textFormOf(*named);
        } else {
            name = json::textFormOf(element);
        }
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

} // namespace

AnalyzeFile AnalyzeFile::fromJson(const json::Json &object, const json::Path &at)
{
    using namespace analyze;
    requireObject(object, at);
    AnalyzeFile out;
    out.id = identifierText(object, "id");
    out.name = identifierText(object, "name");
    out.originalFilename = optionalText(object, "originalFilename", at);
    out.title = optionalText(object, "title", at);
    out.fileSize = optionalCount(object, "fileSize", at);
    out.mimeType = optionalText(object, "mimeType", at);
    out.location = locationOf(object);
    out.suggestion = optionalEnum<DuplicateSuggestion>(object, "suggestion", at);
    out.reviewStatus = optionalEnum<ReviewStatus>(object, "reviewStatus", at);
    out.pendingHash = optionalFlag(object, "pendingHash", at);
    out.sourceType = optionalText(object, "sourceType", at);
    out.status = optionalText(object, "status", at);
    const json::Json *ragFlag = json::find(object, "ragFlag");
    out.ragFlag = ragFlag == nullptr || !ragFlag->is_boolean() || ragFlag->get<bool>();
    out.memo = optionalText(object, "memo", at);
    out.extUpdatedAt = textForm(object, "extUpdatedAt");
    out.updatedAt = textForm(object, "updatedAt");
    out.createdAt = textForm(object, "createdAt");
    out.fileUrl = optionalText(object, "fileUrl", at);
    // Not kept, but checked: these must be texts when present.
    optionalText(object, "activeClusterId", at);
    optionalText(object, "storagePath", at);
    return out;
}

QString AnalyzeFile::displayName() const
{
    for (const std::optional<QString> *candidate : {&originalFilename, &title}) {
        if (*candidate && !(*candidate)->isEmpty())
            return **candidate;
    }
    return name;
}

QString AnalyzeFile::formatUpdatedAt() const
{
    for (const std::optional<QString> *candidate : {&extUpdatedAt, &updatedAt, &createdAt}) {
        if (!*candidate || (*candidate)->isEmpty())
            continue;
        const std::optional<json::DateTime> parsed = json::DateTime::parse(**candidate);
        if (parsed)
            return QLocale().toString(parsed->date(), QStringLiteral("MMM d, yyyy"));
    }
    return QStringLiteral("\u2014");
}

bool AnalyzeFile::isPreviewable() const
{
    if (sourceType == u"canvas")
        return false;
    const QString fileName = originalFilename && !originalFilename->isEmpty() ? *originalFilename : name;
    return SourceHelpers::canPreview(mimeType, fileName);
}

bool AnalyzeFile::needsReview() const
{
    if (reviewStatus)
        return *reviewStatus == ReviewStatus::needsReview;
    return suggestion == DuplicateSuggestion::review;
}

} // namespace kestrum::models
