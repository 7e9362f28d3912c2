#include "models/remote/enriched_source.h"

#include "core/json_record.h"

#include <QRegularExpression>

namespace kestrum::models {

#define KESTRUM_SOURCE_FIELDS                                                                              \
    field("doc_id", &Self::docId), field("mime_type", &Self::mimeType),                                    \
        field("file_name", &Self::fileName), field("source_type", &Self::sourceType),                      \
        field("file_description", &Self::fileDescription), field("file_date", &Self::fileDate),            \
        field("file_src", &Self::fileSrc), field("snippet", &Self::snippet), field("content", &Self::content)

KESTRUM_JSON_FIELDS(Source, KESTRUM_SOURCE_FIELDS)

KESTRUM_JSON_FIELDS(EnrichedSource,
    KESTRUM_SOURCE_FIELDS,
    field("original_filename", &Self::originalFilename),
    field("created_at", &Self::createdAt),
    field("storage_path", &Self::storagePath),
    field("access_status", &Self::accessStatus),
    field("status", &Self::status))

#undef KESTRUM_SOURCE_FIELDS

std::optional<QString> Source::displayDescription() const
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (const std::optional<QString> *candidate : {&snippet, &content, &fileDescription}) {
        if (!*candidate)
            continue;
        const QString text = QString(**candidate).replace(whiteSpace, QStringLiteral(" ")).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

} // namespace kestrum::models
