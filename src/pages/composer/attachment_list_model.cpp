/*
 * Keeps a filtered copy of an attachment list as rows for QML. The owner hands its whole list to
 * sync(), which matches it with the rows by key and reports removals, moves, insertions and
 * changes row by row, so the chips of untouched rows stay as they are. data() and stripHeight()
 * read that copy alone, so a view sees nothing new until the next sync().
 */
#include "pages/composer/attachment_list_model.h"

#include "app/assets/file_type_knowledge.h"

#include <QUrl>

namespace kestrum::composer {

AttachmentListModel::AttachmentListModel(Filter filter, QObject *parent)
    : QAbstractListModel(parent)
    , m_filter(std::move(filter))
{
}

int AttachmentListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AttachmentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ComposerAttachment &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        // The 64-bit key goes out as text because a QML number is a double, exact only up to 2^53;
        // ComposerState::removeAttachment() parses it back.
        return QString::number(row.key);
    case NameRole:
        return row.name;
    case DisplayNameRole:
        return displayFileName(row.name, extensionOf(row.name));
    case ExtensionRole:
        return extensionOf(row.name).value_or(QString());
    case IsImageRole:
        return row.isImage;
    case IsUploadingRole:
        return row.isUploading;
    case UploadFailedRole:
        return row.uploadFailed;
    case BlurhashRole:
        return row.blurhash;
    case ImageSourceRole:
        // The local file while there is one; the stored copy otherwise.
        if (!row.file.isEmpty())
            return QUrl::fromLocalFile(row.file).toString();
        return row.url;
    case KindIconRole:
        return FileTypeKnowledgeX::icon(FileTypeKnowledgeX::fromFileName(row.name, row.sourceType)).path;
    default:
        return {};
    }
}

QHash<int, QByteArray> AttachmentListModel::roleNames() const
{
    return {{KeyRole, "key"},
            {NameRole, "name"},
            {DisplayNameRole, "displayName"},
            {ExtensionRole, "extension"},
            {IsImageRole, "isImage"},
            {IsUploadingRole, "isUploading"},
            {UploadFailedRole, "uploadFailed"},
            {BlurhashRole, "blurhash"},
            {ImageSourceRole, "imageSource"},
            {KindIconRole, "kindIcon"}};
}

int AttachmentListModel::stripHeight() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const auto &row) { return row.isImage; }) ? 60 : 50;
}

void AttachmentListModel::sync(const QList<ComposerAttachment> &attachments)
{
    QList<ComposerAttachment> wanted;
    for (const auto &attachment : attachments)
        if (m_filter(attachment))
            wanted.append(attachment);
    const int before = int(m_rows.size());

    // Rows whose attachment left go first, then new ones are inserted at
    // their place and changed ones updated in place.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        // Walking from the back keeps the indexes still to be visited valid after a removal.
        const quint64 key = m_rows.at(i).key;
        if (std::none_of(wanted.cbegin(), wanted.cend(), [key](const auto &a) { return a.key == key; })) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    // After step i, rows 0 to i match the wanted ones. Rows A B C with A C D wanted: B is already
    // gone, A and C match in place, D is inserted at 2.
    for (int i = 0; i < wanted.size(); ++i) {
        if (i < m_rows.size() && m_rows.at(i).key == wanted.at(i).key) {
            if (!(m_rows.at(i) == wanted.at(i))) {
                m_rows[i] = wanted.at(i);
                Q_EMIT dataChanged(index(i), index(i));
            }
            continue;
        }
        const quint64 key = wanted.at(i).key;
        // Rows before i are settled, so the search starts at i.
        const auto found = std::find_if(m_rows.cbegin() + i, m_rows.cend(), [key](const auto &a) { return a.key == key; });
        if (found != m_rows.cend()) {
            // The owner reordered: move the row to its place.
            const int from = int(found - m_rows.cbegin());
            // The row found lies behind i, so it moves up. beginMoveRows() refuses a destination
            // of `from` or `from + 1`, which therefore cannot occur here.
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            endMoveRows();
            // A moved row may have changed as well, so its content is taken over without
            // comparing.
            m_rows[i] = wanted.at(i);
            Q_EMIT dataChanged(index(i), index(i));
        } else {
            beginInsertRows({}, i, i);
            m_rows.insert(i, wanted.at(i));
            endInsertRows();
        }
    }
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

} // namespace kestrum::composer
