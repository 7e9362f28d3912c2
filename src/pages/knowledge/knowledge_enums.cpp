/*
 * Maps the enums of the knowledge screens to wire texts, labels and icons, and wire texts back to
 * enum values. The filter enums share two lookups over constant tables, so both directions read
 * the same rows and cannot drift apart. Labels come from switches that ask the language catalogue
 * at each call. MIME types work differently: their table is indexed by the enum's number, so its
 * row order is part of the contract. Unlisted enum values give empty strings, while unknown texts
 * give no value, or `unknown` for a MIME type.
 */
#include "pages/knowledge/knowledge_enums.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"

namespace kestrum {

namespace {

// The wire text of a value of `table`, a list of {value, text} in
// declaration order.
template <class Enum, std::size_t N>
QString knowledgeWireText(const std::array<std::pair<Enum, const char16_t *>, N> &table, Enum value)
{
    // Searches by enum value, not by position, so the rows of these tables may stand in another
    // order than the enum. The texts must end in a null character, since fromUtf16 gets no length.
    for (const auto &[entry, text] : table) {
        if (entry == value)
            return QString::fromUtf16(text);
    }
    return QString();
}

// The reverse lookup compares whole texts and heeds letter case: "pdf" gives FilterFileType::pdf,
// while "PDF" or "" gives none. Callers must decide what an unknown text means.
template <class Enum, std::size_t N>
std::optional<Enum> knowledgeWireValue(const std::array<std::pair<Enum, const char16_t *>, N> &table, QStringView text)
{
    for (const auto &[entry, wire] : table) {
        if (text == QStringView(wire))
            return entry;
    }
    return std::nullopt;
}

// The texts are not always the enumerator names: `document` travels as "docx" and `other` as
// "others". The stated size must follow the rows: one row too many does not compile, but one too
// few leaves a last row with a null text.
constexpr std::array<std::pair<FilterFileType, const char16_t *>, 15> kFileTypeValues{{
    {FilterFileType::folder, u"folder"},
    {FilterFileType::canvas, u"canvas"},
    {FilterFileType::pdf, u"pdf"},
    {FilterFileType::document, u"docx"},
    {FilterFileType::presentation, u"pptx"},
    {FilterFileType::spreadsheet, u"xlsx"},
    {FilterFileType::image, u"image"},
    {FilterFileType::text, u"txt"},
    {FilterFileType::md, u"md"},
    {FilterFileType::csv, u"csv"},
    {FilterFileType::video, u"video"},
    {FilterFileType::audio, u"audio"},
    {FilterFileType::compressed, u"compressed"},
    {FilterFileType::code, u"code"},
    {FilterFileType::other, u"others"},
}};

// These keys are also what KnowledgeFilter::updated stores, so a renamed key would no longer be
// recognised in a filter that holds the old one.
constexpr std::array<std::pair<UpdatePeriod, const char16_t *>, 5> kPeriodValues{{
    {UpdatePeriod::today, u"today"},
    {UpdatePeriod::yesterday, u"yesterday"},
    {UpdatePeriod::last7Days, u"last_7_days"},
    {UpdatePeriod::last30Days, u"last_30_days"},
    {UpdatePeriod::last90Days, u"last_90_days"},
}};

constexpr std::array<std::pair<KnowledgeSource, const char16_t *>, 2> kSourceValues{{
    {KnowledgeSource::myKnowledge, u"my_knowledge"},
    {KnowledgeSource::sharedFiles, u"shared_knowledge"},
}};

// knowledge_status_filter::value() spells the same six texts on its own, so a change here has to
// be made there too.
constexpr std::array<std::pair<RagStatusOption, const char16_t *>, 6> kRagStatusValues{{
    {RagStatusOption::aiReady, u"ai_ready"},
    {RagStatusOption::inQueue, u"in_queue"},
    {RagStatusOption::chunking, u"chunking"},
    {RagStatusOption::chunkFailed, u"chunk_failed"},
    {RagStatusOption::ragUnsupported, u"rag_unsupported"},
    {RagStatusOption::notAiReady, u"not_ai_ready"},
}};

// Name (the extension key) and MIME text, in declaration order.
struct MimeEntry {
    // Compared with the lower-cased extension in fromFileName(); it plays no part in value().
    const char16_t *name;
    const char16_t *text;
};
// Row i must describe MimeType(i), because value() indexes this table and fromFileName() casts the
// row number back. For example `pdf` is enumerator 6 and sits in row 6. Inserting a row or an
// enumerator on one side only would shift every later type to its neighbour's text. `unknown` is
// the last row, 42.
constexpr std::array<MimeEntry, 43> kMimeTypes{{
    {u"jpg", u"image/jpeg"},
    {u"svg", u"image/svg"},
    {u"jpeg", u"image/jpeg"},
    {u"png", u"image/png"},
    {u"gif", u"image/gif"},
    {u"webp", u"image/webp"},
    {u"pdf", u"application/pdf"},
    {u"doc", u"application/msword"},
    {u"docx", u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {u"ppt", u"application/vnd.ms-powerpoint"},
    {u"pptx", u"application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {u"xls", u"application/vnd.ms-excel"},
    {u"xlsx", u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {u"txt", u"text/plain"},
    {u"mp4", u"video/mp4"},
    {u"mp3", u"audio/mpeg"},
    {u"wav", u"audio/wav"},
    {u"m4a", u"audio/mp4"},
    {u"mov", u"video/quicktime"},
    {u"md", u"text/markdown"},
    {u"folder", u"folder"},
    {u"csv", u"csv"},
    {u"avi", u"video/x-msvideo"},
    {u"wmv", u"video/x-ms-wmv"},
    {u"aac", u"audio/aac"},
    {u"flac", u"audio/flac"},
    {u"js", u"text/javascript"},
    {u"py", u"text/x-python"},
    {u"java", u"text/x-java-source"},
    {u"cpp", u"text/x-c++src"},
    {u"html", u"text/html"},
    {u"css", u"text/css"},
    {u"json", u"application/json"},
    {u"xml", u"application/xml"},
    {u"zip", u"application/zip"},
    {u"rar", u"application/vnd.rar"},
    {u"sevenZ", u"application/x-7z-compressed"},
    {u"tar", u"application/x-tar"},
    {u"gz", u"application/gzip"},
    {u"eml", u"message/rfc822"},
    {u"ics", u"text/calendar"},
    {u"vcf", u"text/vcard"},
    {u"unknown", u"application/octet-stream"},
}};

} // namespace

namespace filter_file_type {

QString value(FilterFileType type)
{
    return knowledgeWireText(kFileTypeValues, type);
}

std::optional<FilterFileType> fromValue(QStringView text)
{
    return knowledgeWireValue(kFileTypeValues, text);
}

QString getLabel(FilterFileType type)
{
    const S &texts = S::current();
    // With no default branch, a compiler that checks enum switches can report a new enumerator
    // left out here. The return after the switch serves only values outside the listed cases.
    switch (type) {
    case FilterFileType::folder:
        return texts.file_type_folder();
    case FilterFileType::canvas:
        return texts.file_type_canvas();
    case FilterFileType::pdf:
        return texts.file_type_pdf();
    case FilterFileType::document:
        return texts.file_type_document();
    case FilterFileType::presentation:
        return texts.file_type_presentation();
    case FilterFileType::spreadsheet:
        return texts.file_type_spreadsheet();
    case FilterFileType::image:
        return texts.file_type_image();
    case FilterFileType::text:
        return texts.file_type_text();
    case FilterFileType::md:
        return texts.file_type_markdown();
    case FilterFileType::csv:
        return texts.file_type_csv();
    case FilterFileType::video:
        return texts.file_type_video();
    case FilterFileType::audio:
        return texts.file_type_audio();
    case FilterFileType::compressed:
        return texts.file_type_compressed();
    case FilterFileType::code:
        return texts.file_type_code();
    case FilterFileType::other:
        return texts.file_type_other();
    }
    return QString();
}

AppAssetBuilder icon(FilterFileType type)
{
    // The assets object is asked for at each call and nothing is cached here.
    const AppAssets &assets = AppAssets::init();
    switch (type) {
    case FilterFileType::folder:
        return assets.folderFilterIcon();
    case FilterFileType::canvas:
        return assets.fileIcon();
    case FilterFileType::pdf:
        return assets.pdfIcon();
    case FilterFileType::document:
        return assets.docxIcon();
    case FilterFileType::presentation:
        return assets.pptIcon();
    case FilterFileType::spreadsheet:
    // Spreadsheet and csv share one icon, although their wire texts and labels differ.
    case FilterFileType::csv:
        return assets.xlsxIcon();
    case FilterFileType::image:
        return assets.imageTypeIcon();
    case FilterFileType::text:
        return assets.txtIcon();
    case FilterFileType::md:
        return assets.markdownIcon();
    case FilterFileType::video:
        return assets.videoIcon();
    case FilterFileType::audio:
        return assets.audioIcon();
    case FilterFileType::compressed:
        return assets.compressedIcon();
    case FilterFileType::code:
        return assets.codeIcon();
    case FilterFileType::other:
        return assets.otherIcon();
    }
    // A default-built asset for a value outside the cases; typeOptions() reads the `path` of
    // whatever is returned here.
    return {};
}

int iconSize(FilterFileType type, bool compact, bool phone)
{
    // Folders are settled first because they have a size set of their own, in which compact and
    // phone agree.
    if (type == FilterFileType::folder)
        return compact || phone ? 18 : 32;
    // `compact` wins when both flags are set: a pdf gets 22 with compact and phone, 18 with phone
    // alone and 40 with neither.
    return compact ? 22 : phone ? 18 : 40;
}

} // namespace filter_file_type

namespace update_period {

QString value(UpdatePeriod period)
{
    return knowledgeWireText(kPeriodValues, period);
}

std::optional<UpdatePeriod> fromValue(QStringView text)
{
    return knowledgeWireValue(kPeriodValues, text);
}

QString getLabel(UpdatePeriod period)
{
    const S &texts = S::current();
    // The enum value selects the text, not the wire key, so a stored key has to pass through
    // fromValue() before it can be labelled.
    switch (period) {
    case UpdatePeriod::today:
        return texts.period_today();
    case UpdatePeriod::yesterday:
        return texts.period_yesterday();
    case UpdatePeriod::last7Days:
        return texts.period_last_7_days();
    case UpdatePeriod::last30Days:
        return texts.period_last_30_days();
    case UpdatePeriod::last90Days:
        return texts.period_last_90_days();
    }
    return QString();
}

} // namespace update_period

namespace knowledge_source {

QString value(KnowledgeSource source)
{
    return knowledgeWireText(kSourceValues, source);
}

std::optional<KnowledgeSource> fromValue(QStringView text)
{
    return knowledgeWireValue(kSourceValues, text);
}

QString getLabel(KnowledgeSource source)
{
    const S &texts = S::current();
    // A two-way choice: whatever is not `myKnowledge` gets the shared label. A third source would
    // silently be shown as shared until a branch is added here.
    return source == KnowledgeSource::myKnowledge ? texts.knowledge_source_my_knowledge()
                                                  : texts.knowledge_source_shared_files();
}

} // namespace knowledge_source

namespace rag_status_option {

QString value(RagStatusOption option)
{
    return knowledgeWireText(kRagStatusValues, option);
}

std::optional<RagStatusOption> fromValue(QStringView text)
{
    return knowledgeWireValue(kRagStatusValues, text);
}

QString getLabel(RagStatusOption option)
{
    const S &texts = S::current();
    // These labels follow the interface language, unlike those of
    // knowledge_status_filter::label(), which are fixed English texts for the same statuses.
    switch (option) {
    case RagStatusOption::aiReady:
        return texts.rag_status_ai_ready();
    case RagStatusOption::inQueue:
        return texts.rag_status_in_queue();
    case RagStatusOption::chunking:
        return texts.rag_status_processing();
    case RagStatusOption::chunkFailed:
        return texts.rag_status_failed();
    case RagStatusOption::ragUnsupported:
        return texts.rag_status_unsupported();
    case RagStatusOption::notAiReady:
        return texts.rag_status_no_label();
    }
    return QString();
}

} // namespace rag_status_option

namespace sort_option {

// Names the options explicitly, so this does not depend on the enum's order as getSortParams()
// does. Both must give the same field for an option.
QString sortField(SortOption option)
{
    return option == SortOption::nameAsc || option == SortOption::nameDesc ? QStringLiteral("name")
                                                                           : QStringLiteral("sourceCreatedAt");
}

// Fixed texts that do not change with the interface language; getLocalizedLabel() is the
// translated counterpart.
QString storedLabel(SortOption option)
{
    switch (option) {
    case SortOption::nameAsc:
        return QStringLiteral("Name (A-Z)");
    case SortOption::nameDesc:
        return QStringLiteral("Name (Z-A)");
    case SortOption::updatedAsc:
        return QStringLiteral("Updated Oldest");
    case SortOption::updatedDesc:
        return QStringLiteral("Updated Newest");
    }
    return QString();
}

// Also supplies the order in getSortParams(). Ascending means A to Z for names and oldest first
// for times.
bool isAscending(SortOption option)
{
    return option == SortOption::nameAsc || option == SortOption::updatedAsc;
}

QString getLocalizedLabel(SortOption option)
{
    const S &texts = S::current();
    switch (option) {
    case SortOption::nameAsc:
        return texts.sort_name_asc();
    case SortOption::nameDesc:
        return texts.sort_name_desc();
    case SortOption::updatedAsc:
        return texts.sort_updated_asc();
    case SortOption::updatedDesc:
        return texts.sort_updated_desc();
    }
    return QString();
}

// Builds the field and the direction separately: updatedAsc has number 2, which is above 1, so it
// gives "sourceCreatedAt" with "asc"; nameDesc has number 1 and gives "name" with "desc".
// Reordering SortOption or adding a name option after the second place would change the field
// without a compile error.
SortParams getSortParams(SortOption option)
{
    // Chosen by position: the last two sort by time.
    return {int(option) > 1 ? QStringLiteral("sourceCreatedAt") : QStringLiteral("name"),
            isAscending(option) ? QStringLiteral("asc") : QStringLiteral("desc")};
}

} // namespace sort_option

namespace mime_type {

QString value(MimeType type)
{
    const auto index = std::size_t(type);
    // The bound check keeps a number cast from elsewhere from reading past the table; it yields an
    // empty string. A negative number becomes a huge std::size_t and is caught by the same test.
    return index < kMimeTypes.size() ? QString::fromUtf16(kMimeTypes[index].text) : QString();
}

MimeType fromFileName(const QString &fileName)
{
    if (fileName.isEmpty())
        return MimeType::unknown;
    // Only the last dot counts: "backup.tar.gz" gives "gz", not "tar".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Without a dot, lastIndexOf() returns -1 and the whole name is tried, so a file called "PDF"
    // is typed as pdf, while "README" matches no row and ends as unknown. A name ending in a dot
    // leaves an empty extension, which also matches no row.
    const QString extension = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    // An enumerator cannot begin with a digit, so this extension has no row under its own spelling
    // and is handled before the search.
    if (extension == u"7z")
        return MimeType::sevenZ;
    for (std::size_t i = 0; i < kMimeTypes.size(); ++i) {
        const QStringView name(kMimeTypes[i].name);
        // "sevenZ" is only reached through "7z"; names are otherwise lower case.
        if (extension == name && name != u"sevenZ")
            return MimeType(i);
    }
    return MimeType::unknown;
}

} // namespace mime_type

} // namespace kestrum
