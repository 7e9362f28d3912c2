#pragma once

#include "core/list_model.h"

#include <QByteArrayList>
#include <QHash>
#include <QVariantMap>

namespace kestrum {

// The rows of a simple list (agent cards, members, search results, tags),
// each a map whose keys are the roles QML reads. Rows are matched by their
// "key" entry and change by differences, so a delegate keeps its state
// while its row stays.
class KeyedRowListModel : public core::ListModel<QVariantMap> {
    Q_OBJECT
public:
    explicit KeyedRowListModel(QByteArrayList roles, QObject *parent = nullptr)
        : core::ListModel<QVariantMap>(core::Scope::Workspace, parent)
    {
        int role = Qt::UserRole + 1;
        for (const QByteArray &name : roles)
            m_roles.insert(role++, name);
    }

    QHash<int, QByteArray> roleNames() const override { return m_roles; }
    void show(QList<QVariantMap> rows)
    {
        applyRows(std::move(rows), [](const QVariantMap &row) { return row.value(QStringLiteral("key")).toString(); });
    }

protected:
    QVariant roleData(const QVariantMap &row, int role) const override
    {
        return row.value(QString::fromLatin1(m_roles.value(role)));
    }

private:
    QHash<int, QByteArray> m_roles;
};

} // namespace kestrum
