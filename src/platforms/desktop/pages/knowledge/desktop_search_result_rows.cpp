/*
 * Keeps the rows of a search-result table in step with the provider's hits. follow() runs at
 * construction, at each provider change and on reset; it converts the hits to rows and then either
 * adds the new ones below or replaces the whole list. Views read the rows through roleData, which
 * takes most values from the hit and gets the look from a function set from outside. lookOf builds
 * such a look from the common file-row look, with the icon and size worked out from the hit.
 */
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "pages/knowledge/knowledge_status_chip.h"
#include "pages/knowledge/search_result_provider.h"

namespace kestrum {

QString DesktopSearchResultRow::locationText() const
{
    if (hit.location.isEmpty())
        return QStringLiteral("All files");
    // The names keep the order of the location list: folders Projects and then Plans give
    // "Projects > Plans", and locationTarget returns Plans, the last one.
    QStringList names;
    for (const auto &folder : hit.location)
        names.append(folder.name);
    return names.join(QStringLiteral(" > "));
}

std::optional<models::LocationBreadcrumb> DesktopSearchResultRow::locationTarget() const
{
    if (hit.location.isEmpty())
        return std::nullopt;
    return hit.location.constLast();
}

DesktopFileRowLook desktop_search_result_row::lookOf(const models::SearchResultKnowledgeDataResponse &hit,
                                                     const QString &currentUserId, const QDateTime &now)
{
    // The common look is taken as the base and only the fields that differ for a search hit are
    // overwritten below; a folder keeps its base icon and size.
    const models::KnowledgeDataResponse item = hit.toKnowledgeDataResponse();
    DesktopFileRowLook look = DesktopFileRowLook::of(item, currentUserId, now);
    if (!hit.isFolder()) {
        const FileTypeKnowledge kind = FileTypeKnowledgeX::fromFileName(hit.originalFilename);
        const AppAssets &assets = AppAssets::init();
        if (kind == FileTypeKnowledge::md)
            look.iconPath = hit.sourceType == u"canvas" ? assets.fileIcon().path : assets.markdownIcon().path;
        else
            look.iconPath = FileTypeKnowledgeX::getIconWidget(kind).path();
        // A missing status is read as an empty string, so it goes through the same mapping as a
        // known one.
        const DocumentStatus status = document_status::fromByString(hit.status.value_or(QString()));
        const bool unsized = status == DocumentStatus::failed || status == DocumentStatus::temporary
                          || status == DocumentStatus::processing;
        // A size that is absent in the other states is formatted as 0 bytes.
        look.sizeText = unsized ? QStringLiteral("—") : formatFileSize(hit.fileSize.value_or(0));
    }
    // Cleared outside the file branch, so the flags are off for folders as well.
    look.needsReview = false;
    look.canRetry = false;
    return look;
}

DesktopSearchResultRows::DesktopSearchResultRows(SearchResultProvider &provider, QObject *parent)
    : core::ListModel<DesktopSearchResultRow>(core::Scope::Workspace, parent)
    , m_provider(&provider)
{
    // The signal reports only later changes, so follow() is also called directly to take over hits
    // the provider already has.
    connect(&provider, &SearchResultProvider::stateChanged, this, &DesktopSearchResultRows::follow);
    follow();
}

QHash<int, QByteArray> DesktopSearchResultRows::roleNames() const
{
    return {{ItemRole, "item"},
            {IdRole, "itemId"},
            {NameRole, "name"},
            {IsFolderRole, "isFolder"},
            {StatusChipRole, "statusChip"},
            {LocationTextRole, "locationText"},
            {LocationFolderIdRole, "locationFolderId"},
            {LocationFolderNameRole, "locationFolderName"},
            {HasLocationRole, "hasLocation"},
            {LookRole, "look"}};
}

// The pointer leads into the model's own rows, so use it before the next follow(), which may
// replace them. An unknown id gives null.
const models::SearchResultKnowledgeDataResponse *DesktopSearchResultRows::hitById(const QString &id) const
{
    for (const auto &row : rows()) {
        if (row.hit.id == id)
            return &row.hit;
    }
    return nullptr;
}

void DesktopSearchResultRows::follow()
{
    // The provider is not owned and may be gone; the rows then stay as they were.
    if (!m_provider)
        return;
    const QList<models::SearchResultKnowledgeDataResponse> &hits = m_provider->state().searchResultData;
    QList<DesktopSearchResultRow> next;
    next.reserve(hits.size());
    for (const auto &hit : hits)
        next.append(DesktopSearchResultRow{hit, hit.toKnowledgeDataResponse()});
    const QList<DesktopSearchResultRow> &now = rows();
    // A further page: the rows shown stay, the new ones are added below.
    bool appended = next.size() > now.size() && !now.isEmpty();
    // Ids are compared position by position. With hits a, b shown, a, b, c counts as a further
    // page, while b, a, c or a list of equal length replaces everything. The longer length checked
    // above keeps next.at(i) in range.
    for (qsizetype i = 0; appended && i < now.size(); ++i)
        appended = now.at(i).hit.id == next.at(i).hit.id;
    // The plain item list is rebuilt before the rows change, so code that reacts to the model's
    // signals and reads items() finds the new hits.
    m_items.clear();
    for (const auto &row : next)
        m_items.append(row.item);
    if (appended) {
        // The count is taken before the change because now refers to the live rows. Zero rows are
        // removed at that position and the remainder of next is inserted there, which leaves the
        // shown rows untouched.
        const int first = int(now.size());
        replaceRows(first, 0, next.mid(first));
    } else {
        setRows(std::move(next));
    }
}

QVariant DesktopSearchResultRows::roleData(const DesktopSearchResultRow &row, int role) const
{
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(row.item);
    case IdRole:
        return row.hit.id;
    case NameRole:
        return row.hit.originalFilename;
    case IsFolderRole:
        return row.hit.isFolder();
    case StatusChipRole:
        // A folder result never shows a status, even while it is unpacked.
        return QVariant::fromValue(row.hit.isFolder()
                                       ? KnowledgeStatusChip()
                                       : KnowledgeStatusChip::of(document_status::fromByString(row.hit.status.value_or(QString())),
                                                                 true, false, false, row.hit.ragFlag));
    case LocationTextRole:
        return row.locationText();
    case LocationFolderIdRole:
        // A hit at the top level has no target; id and name are then empty strings, and the
        // hasLocation role tells that case apart.
        return row.locationTarget() ? row.locationTarget()->id : QString();
    case LocationFolderNameRole:
        return row.locationTarget() ? row.locationTarget()->name : QString();
    case HasLocationRole:
        return row.locationTarget().has_value();
    case LookRole:
        // Until setLookOf has been called the role gives an invalid value.
        return m_lookOf ? QVariant::fromValue(m_lookOf(row.hit)) : QVariant();
    default:
        return {};
    }
}

} // namespace kestrum
