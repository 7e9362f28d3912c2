#pragma once

// The shared vocabulary of the knowledge screens of both layouts: the values
// of the list filters (file type, update period, source, AI-processing
// status), the sort options, the MIME type sent with an uploaded file and the
// state of one upload row. Each value has its wire text where the service
// exchanges it and a label in the interface language; the list state keeps
// the filter choices as their wire texts.

#include "models/domain/app_asset_builder.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace kestrum {

enum class FilterFileType {
    folder,
    canvas,
    pdf,
    document, // "docx"
    presentation, // "pptx"
    spreadsheet, // "xlsx"
    image,
    text, // "txt"
    md,
    csv,
    video,
    audio,
    compressed,
    code,
    other, // "others"
};

enum class UpdatePeriod { today, yesterday, last7Days, last30Days, last90Days };

enum class KnowledgeSource {
    myKnowledge, // "my_knowledge"
    sharedFiles, // "shared_knowledge"
};

enum class RagStatusOption {
    aiReady, // "ai_ready"
    inQueue, // "in_queue"
    chunking, // "chunking", labelled "Processing"
    chunkFailed, // "chunk_failed", labelled "Failed"
    ragUnsupported, // "rag_unsupported"
    notAiReady, // "not_ai_ready", labelled "No Label"
};

// The sort menu of the handheld knowledge list.
enum class SortOption { nameAsc, nameDesc, updatedAsc, updatedDesc };

// The MIME type sent with an uploaded file, 43 values in this order.
enum class MimeType {
    jpg, svg, jpeg, png, gif, webp, pdf, doc, docx, ppt, pptx, xls, xlsx, txt, mp4, mp3, wav, m4a, mov, md,
    folder, csv, avi, wmv, aac, flac, js, py, java, cpp, html, css, json, xml, zip, rar, sevenZ, tar, gz, eml,
    ics, vcf, unknown,
};

// The state of one upload row. No operation sets `rejected`; views show it
// like `failed`.
enum class UploadStatus { progress, done, failed, rejected };

namespace filter_file_type {
inline constexpr std::array all{
    FilterFileType::folder, FilterFileType::canvas,     FilterFileType::pdf,   FilterFileType::document,
    FilterFileType::presentation, FilterFileType::spreadsheet, FilterFileType::image, FilterFileType::text,
    FilterFileType::md,     FilterFileType::csv,        FilterFileType::video, FilterFileType::audio,
    FilterFileType::compressed, FilterFileType::code,   FilterFileType::other,
};
// The list request's file-type group: "docx" for document, "others" for other.
QString value(FilterFileType type);
std::optional<FilterFileType> fromValue(QStringView text);
QString getLabel(FilterFileType type);
AppAssetBuilder icon(FilterFileType type);
// The icon's edge in points: 22 in the desktop type menu (`compact`), 18
// (scaled units) on a phone, 40 elsewhere; a folder 18, 18 or 32.
int iconSize(FilterFileType type, bool compact, bool phone);
} // namespace filter_file_type

namespace update_period {
inline constexpr std::array all{UpdatePeriod::today, UpdatePeriod::yesterday, UpdatePeriod::last7Days,
                                UpdatePeriod::last30Days, UpdatePeriod::last90Days};
// The period key: "today", "yesterday", "last_7_days", "last_30_days", "last_90_days".
QString value(UpdatePeriod period);
std::optional<UpdatePeriod> fromValue(QStringView text);
QString getLabel(UpdatePeriod period);
} // namespace update_period

namespace knowledge_source {
inline constexpr std::array all{KnowledgeSource::myKnowledge, KnowledgeSource::sharedFiles};
QString value(KnowledgeSource source);
std::optional<KnowledgeSource> fromValue(QStringView text);
QString getLabel(KnowledgeSource source);
} // namespace knowledge_source

namespace rag_status_option {
inline constexpr std::array all{RagStatusOption::aiReady,     RagStatusOption::inQueue,
                                RagStatusOption::chunking,    RagStatusOption::chunkFailed,
                                RagStatusOption::ragUnsupported, RagStatusOption::notAiReady};
QString value(RagStatusOption option);
std::optional<RagStatusOption> fromValue(QStringView text);
QString getLabel(RagStatusOption option);
} // namespace rag_status_option

namespace sort_option {
inline constexpr std::array all{SortOption::nameAsc, SortOption::nameDesc, SortOption::updatedAsc,
                                SortOption::updatedDesc};
struct SortParams {
    QString sort; // "name" or "sourceCreatedAt"
    QString order; // "asc" or "desc"
    bool operator==(const SortParams &) const = default;
};
// "name" or "sourceCreatedAt".
QString sortField(SortOption option);
// The English label the option carries ("Name (A-Z)"); views show the
// localized one.
QString storedLabel(SortOption option);
bool isAscending(SortOption option);
QString getLocalizedLabel(SortOption option);
SortParams getSortParams(SortOption option);
} // namespace sort_option

namespace mime_type {
// The MIME text sent for the type. Three differ from the registered types:
// svg "image/svg", csv "csv", folder "folder".
QString value(MimeType type);
// The type of a file name's extension (the text after the last "."; the
// whole name without one), in any letter case; "7z" gives sevenZ; unknown
// for an empty name and for an extension it does not know.
MimeType fromFileName(const QString &fileName);
} // namespace mime_type

} // namespace kestrum
