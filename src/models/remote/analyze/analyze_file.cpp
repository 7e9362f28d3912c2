#include "models/remote/analyze/analyze_file.h"

#include "core/json_date_time.h"
#include "core/json_record.h"
#include "models/remote/analyze/analyze_json.h"
#include "models/domain/source_helpers.h"

#include <QLocale>

namespace kestrum::models {

namespace {

// Folder names from "location": an array gives one name per element (a text
// as it is, an object its "name" or else its "title", anything else its
// text), empty names left out; a non-empty text gives itself; anything else
// gives no names.
QStringList locationOf(const json::Value &object)
{
    const std::optional<json::Value> value = json::find(object, "location");
    QStringList out;
    if (!value)
        return out;
    if (value->is_string()) {
        const QString text = json::textFormOf(*value);
        if (!text.isEmpty())
            out.append(text);
        return out;
    }
    if (!value->is_array())
        return out;
    for (const json::Value element : *value) {
        QString name;
        if (element.is_object()) {
            std::optional<json::Value> named = json::find(element, "name");
            if (!named || named->is_null())
                named = json::find(element, "title");
            if (named)
                name = json::textFormOf(*named);
        } else {
            name = json::textFormOf(element);
        }
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

// The members read as the common kinds are. The rest (counts that take
// reals, enumerations that give none for an unknown text, the folder names
// and the flag that is true unless sent as false) are read by hand below.
// storagePath and activeClusterId are not kept, but must be texts when present.
struct CheckedKeys {
    std::optional<QString> activeClusterId;
    std::optional<QString> storagePath;
};

const json::FieldTable &fileFields()
{
    using Self = AnalyzeFile;
    using namespace json;
    static const FieldTable table{field("id", &Self::id, json::textForm),
                                  field("name", &Self::name, json::textForm),
                                  field("originalFilename", &Self::originalFilename),
                                  field("title", &Self::title),
                                  field("mimeType", &Self::mimeType),
                                  field("pendingHash", &Self::pendingHash),
                                  field("sourceType", &Self::sourceType),
                                  field("status", &Self::status),
                                  field("memo", &Self::memo),
                                  field("extUpdatedAt", &Self::extUpdatedAt, json::textForm),
                                  field("updatedAt", &Self::updatedAt, json::textForm),
                                  field("createdAt", &Self::createdAt, json::textForm),
                                  field("fileUrl", &Self::fileUrl)};
    return table;
}

const json::FieldTable &checkedFields()
{
    using Self = CheckedKeys;
    using namespace json;
    static const FieldTable table{field("activeClusterId", &Self::activeClusterId),
                                  field("storagePath", &Self::storagePath)};
    return table;
}

} // namespace

AnalyzeFile AnalyzeFile::fromJson(const json::Value &object, const json::Path &at)
{
    using namespace analyze;
    AnalyzeFile out = json::decodeFields<AnalyzeFile>(object, at, fileFields());
    out.fileSize = optionalCount(object, "fileSize", at);
    out.location = locationOf(object);
    out.suggestion = optionalEnum<DuplicateSuggestion>(object, "suggestion", at);
    out.reviewStatus = optionalEnum<ReviewStatus>(object, "reviewStatus", at);
    const std::optional<json::Value> ragFlag = json::find(object, "ragFlag");
    out.ragFlag = !ragFlag || !ragFlag->is_boolean() || ragFlag->boolean();
    json::decodeFields<CheckedKeys>(object, at, checkedFields());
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
