/*
 * Keeps a model's rows in step with one of the provider's three lists. Each state change of the
 * provider leads to follow, which compares the list's revision with the one last followed and then
 * either appends a page or matches the whole list by item id. Switching the source or resetting
 * puts the remembered revision back to -1, so that the next follow takes the list in full.
 */
#include "pages/knowledge/knowledge_item_rows.h"

#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/knowledge_status_chip.h"

namespace kestrum {

KnowledgeItemRows::KnowledgeItemRows(KnowledgeProvider &provider, Source source, QObject *parent)
    : core::ListModel<models::KnowledgeDataResponse>(core::Scope::Workspace, parent)
    , m_provider(&provider)
    , m_source(source)
{
    connect(&provider, &KnowledgeProvider::stateChanged, this, &KnowledgeItemRows::follow);
    // A list loaded before these rows were made shows at once instead of waiting for the next
    // state change.
    follow();
}

void KnowledgeItemRows::setSource(Source source)
{
    if (source == m_source)
        return;
    m_source = source;
    // The number remembered belongs to the former list; if the new list happened to stand at the
    // same one, follow would return early and keep the wrong rows.
    m_revision = -1;
    follow();
}

QHash<int, QByteArray> KnowledgeItemRows::roleNames() const
{
    return {{ItemRole, "item"}, {IdRole, "itemId"}, {NameRole, "name"}, {IsFolderRole, "isFolder"},
            {StatusChipRole, "statusChip"}, {LookRole, "look"}};
}

QVariant KnowledgeItemRows::roleData(const models::KnowledgeDataResponse &row, int role) const
{
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(row);
    case IdRole:
        return row.id;
    case NameRole:
        return row.originalFilename;
    case IsFolderRole:
        return row.isFolder();
    case StatusChipRole:
        // The third argument is true just for a folder that has a status.
        return QVariant::fromValue(KnowledgeStatusChip::of(document_status::fromByString(row.status), true,
                                                           row.isFolder() && !row.status.isEmpty(), row.isFolder(),
                                                           row.ragFlag));
    case LookRole:
        return m_lookOf ? m_lookOf(row) : QVariant();
    default:
        return {};
    }
}

namespace {

// The key applyRows matches old and new rows by, so a renamed item keeps its row.
const QString &knowledgeIdOf(const models::KnowledgeDataResponse &item)
{
    return item.id;
}

} // namespace

void KnowledgeItemRows::resetState()
{
    m_revision = -1;
    applyRows(QList<models::KnowledgeDataResponse>(), &knowledgeIdOf);
}

void KnowledgeItemRows::follow()
{
    // The QPointer turns null when the provider is destroyed; the rows then stay as they are.
    if (!m_provider)
        return;
    const FileListScreenUIModel &state = m_provider->state();
    const QList<models::KnowledgeDataResponse> &list = m_source == Source::root     ? state.fileData
                                                       : m_source == Source::folder ? state.fileDataInFolder
                                                                                    : state.fileDataFilter;
    const ListChange &change = m_source == Source::root     ? state.fileDataChange
                               : m_source == Source::folder ? state.fileDataInFolderChange
                                                            : state.fileDataFilterChange;
    // Most changes of the state leave this list alone (a flag, another list).
    if (change.revision == m_revision)
        return;
    // With 30 rows followed at revision 4, revision 5 appended from 30 only inserts the new rows.
    // Revision 6 would mean a change was missed, so the whole list is compared.
    if (change.revision == m_revision + 1 && change.appendedFrom >= 0 && change.appendedFrom == rowCount()) {
        // A page appended: its rows go in at the end, the others are untouched.
        replaceRows(rowCount(), 0, list.mid(change.appendedFrom));
    } else {
        applyRows(list, &knowledgeIdOf);
    }
    m_revision = change.revision;
}

} // namespace kestrum
