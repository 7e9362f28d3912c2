/*
 * Serves maps of named values to a view, giving each name its own role number by its place in the
 * list passed at construction.
 */
#include "pages/knowledge/share_row_model.h"

namespace kestrum {

ShareRowModel::ShareRowModel(QList<QByteArray> roles, QObject *parent)
    : core::ListModel<QVariantMap>(core::Scope::App, parent)
    , m_roles(std::move(roles))
{
}

void ShareRowModel::show(QList<QVariantMap> rows)
{
    // A row without "key" gets an empty string as its key.
    applyRows(std::move(rows), [](const QVariantMap &row) { return row.value(QStringLiteral("key")).toString(); });
}

QHash<int, QByteArray> ShareRowModel::roleNames() const
{
    QHash<int, QByteArray> out;
    for (int i = 0; i < m_roles.size(); ++i)
        out.insert(Qt::UserRole + 1 + i, m_roles.at(i));
    return out;
}

QVariant ShareRowModel::roleData(const QVariantMap &row, int role) const
{
    // Undoes the numbering of roleNames(): Qt::UserRole + 1 is index 0, the first name. Roles
    // below that, such as Qt::DisplayRole, give an invalid QVariant.
    const int index = role - Qt::UserRole - 1;
    if (index < 0 || index >= m_roles.size())
        return QVariant();
    return row.value(QString::fromLatin1(m_roles.at(index)));
}

} // namespace kestrum
