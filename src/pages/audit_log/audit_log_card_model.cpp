/*
 * Serves rows of maps to a view by giving each configured key its own role number, so that a role
 * leads back to a key and the key to the row's value.
 */
#include "pages/audit_log/audit_log_card_model.h"

namespace kestrum {

AuditLogCardModel::AuditLogCardModel(QList<QByteArray> keys, QObject *parent)
    : core::ListModel<QVariantMap>(core::Scope::App, parent)
    , m_keys(std::move(keys))
{
}

QHash<int, QByteArray> AuditLogCardModel::roleNames() const
{
    QHash<int, QByteArray> names;
    // Roles follow the order of the keys from Qt::UserRole + 1; roleData() undoes the same sum, so
    // both must change together.
    for (int i = 0; i < m_keys.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_keys.at(i));
    return names;
}

QVariant AuditLogCardModel::valueAt(int row, const QByteArray &key) const
{
    if (row < 0 || row >= rows().size())
        return QVariant();
    return rows().at(row).value(QString::fromLatin1(key));
}

void AuditLogCardModel::show(QList<QVariantMap> rows)
{
    // Rows are told apart by this text, so callers need to give each row a distinct "key".
    applyRows(std::move(rows), [](const QVariantMap &row) { return row.value(QStringLiteral("key")).toString(); });
}

QVariant AuditLogCardModel::roleData(const QVariantMap &row, int role) const
{
    const int at = role - Qt::UserRole - 1;
    if (at < 0 || at >= m_keys.size())
        return QVariant();
    return row.value(QString::fromLatin1(m_keys.at(at)));
}

} // namespace kestrum
